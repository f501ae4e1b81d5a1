// The busy sign: Qt's wait cursor while a form's work runs longer than a
// moment (kBusyAfter), put back as soon as the runtime waits for the user
// again (the work ended, or it opened a form or a message box).
//
// The windows' loop does not run while a procedure runs, so no timer of the
// windows' thread can fire then, and work that computes without telling the
// windows anything (a cut over many documents) would keep the arrow. A watch
// thread of the sign's own therefore counts the moment from workStarts() and
// puts the sign up when it passes with the work still running. A command the
// work waits for puts it up at once: that wait is the long part. A short
// procedure costs a lock and a wake-up of the watch, nothing more.
//
// Qt is the windows' thread's: the watch touches it only under windowsTurn(),
// which the windows' thread holds whenever it touches Qt while work runs (the
// front end's news of the core). Outside work the watch is idle, so the
// windows' loop needs no lock.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include <QCursor>

namespace platform::qt {

// The turn to touch Qt while work runs (re-entrant on one thread).
[[nodiscard]] std::unique_lock<std::recursive_mutex> windowsTurn();

class BusyCursor {
public:
    static constexpr std::chrono::milliseconds kBusyAfter{200};

    // Starts the watch.
    BusyCursor();
    // Puts the sign back and ends the watch.
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // Work starts (or goes on after a nested form): the moment counts from
    // now. On the windows' thread, which makes the wait cursor the first time.
    void workStarts();
    // The work waits for a command to end (called under windowsTurn()).
    void longWait();
    // The runtime waits for the user: the sign goes, if it showed.
    void userTurn();
    bool shown() const;

private:
    void watch();
    // Under windowsTurn().
    void show();

    std::optional<QCursor> waitCursor_;  // made before the watch can see work
    bool shown_ = false;                 // under windowsTurn()

    // The watch's own state.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::chrono::steady_clock::time_point> due_;  // when the sign goes up; empty: no work
    std::uint64_t work_ = 0;                                    // counts workStarts()
    bool ending_ = false;
    std::thread watch_;
};

}  // namespace platform::qt
