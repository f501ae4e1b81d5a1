// The wait cursor while work runs (see busy_cursor.h).
#include "platform/qt/busy_cursor.h"

#include <QApplication>

namespace platform::qt {

std::unique_lock<std::recursive_mutex> windowsTurn() {
    static std::recursive_mutex turn;
    return std::unique_lock<std::recursive_mutex>(turn);
}

BusyCursor::BusyCursor() : watch_([this] { watch(); }) {}

BusyCursor::~BusyCursor() {
    userTurn();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
    }
    changed_.notify_one();
    watch_.join();
}

void BusyCursor::workStarts() {
    if (!waitCursor_) waitCursor_.emplace(Qt::WaitCursor);
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        due_ = std::chrono::steady_clock::now() + kBusyAfter;
        ++work_;
    }
    changed_.notify_one();
}

void BusyCursor::longWait() {
    const auto turn = windowsTurn();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!due_) return;
    }
    show();
}

void BusyCursor::userTurn() {
    const auto turn = windowsTurn();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        due_.reset();
    }
    if (!shown_) return;
    shown_ = false;
    QApplication::restoreOverrideCursor();
}

bool BusyCursor::shown() const {
    const auto turn = windowsTurn();
    return shown_;
}

// Sleeps until the work under way is due for the sign, then puts it up if
// that same work still runs; the user's turn or new work in between starts
// the count again.
void BusyCursor::watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return ending_ || due_.has_value(); });
        if (ending_) return;
        const std::uint64_t work = work_;
        const auto changedSince = [this, work] { return ending_ || !due_ || work_ != work; };
        if (changed_.wait_until(lock, *due_, changedSince)) continue;
        lock.unlock();
        {
            // The turn first, then the state, as the windows' thread takes them.
            const auto turn = windowsTurn();
            lock.lock();
            const bool stillRunning = !changedSince();
            lock.unlock();
            if (stillRunning) show();
        }
        lock.lock();
        changed_.wait(lock, changedSince);
    }
}

void BusyCursor::show() {
    if (shown_) return;
    shown_ = true;
    QApplication::setOverrideCursor(*waitCursor_);
}

}  // namespace platform::qt
