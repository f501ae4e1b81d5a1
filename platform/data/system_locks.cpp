// Operating-system byte locks: open-file-description locks on Linux,
// LockFileEx on Windows, one close-on-exec descriptor per process and file.
#include "platform/data/record_locks.h"
#include "platform/files/file_modes.h"
#include "platform/log/log.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#endif

namespace platform::data {

namespace {

#ifdef _WIN32

class WindowsByteLocks : public ByteLocks {
public:
    explicit WindowsByteLocks(HANDLE file) : file_(file) {}
    ~WindowsByteLocks() override { CloseHandle(file_); }
    bool tryLock(std::int64_t offset) override {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset & 0xffffffff);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        return LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
    }
    void unlock(std::int64_t offset) override {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset & 0xffffffff);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        UnlockFileEx(file_, 0, 1, 0, &at);
    }
    bool tryShared(std::int64_t offset) override {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset & 0xffffffff);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        return LockFileEx(file_, LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
    }
    void unlockShared(std::int64_t offset) override { unlock(offset); }
    // Windows has no lock test: a lock and unlock pair stands for it.
    bool heldElsewhere(std::int64_t offset) override {
        if (!tryLock(offset)) return true;
        unlock(offset);
        return false;
    }

private:
    HANDLE file_;
};

std::unique_ptr<ByteLocks> openByteLocks(const std::filesystem::path& lockFile, std::error_code& why) {
    why.clear();
    SECURITY_ATTRIBUTES sa{sizeof(sa), nullptr, FALSE};  // never inherited by started programs
    HANDLE file = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &sa, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        why = std::error_code(static_cast<int>(GetLastError()), std::system_category());
        platform::log::error("No se pudo abrir el archivo de bloqueos " + lockFile.string());
        return nullptr;
    }
    return std::make_unique<WindowsByteLocks>(file);
}

#else

// The signal that ends a blocking lock wait at its deadline: delivered by a
// timer to the waiting thread only, its handler does nothing, and it is
// installed without SA_RESTART so that the wait returns EINTR.
int waitEndSignal() {
    static const int signal = [] {
        const int chosen = SIGRTMIN + 7;
        struct sigaction action {};
        action.sa_handler = [](int) {};
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        ::sigaction(chosen, &action, nullptr);
        return chosen;
    }();
    return signal;
}

timespec toTimespec(std::chrono::nanoseconds span) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span);
    return timespec{static_cast<time_t>(seconds.count()), static_cast<long>((span - seconds).count())};
}

// Waiters of a byte queue in the kernel in the order they came, but a byte
// let go is free for anyone until the first waiter has run again, so the
// station that let go, asking again at once, would take it back ahead of
// them, again and again. Every taker therefore first takes the byte's gate
// (a byte far above any record), which the first waiter keeps while it waits
// for the byte itself: whoever comes next, the station that let go included,
// waits for the gate behind the others. The gate is let go once the byte is
// taken (or the wait ends).
constexpr std::int64_t kGateBase = std::int64_t{1} << 40;

class OfdByteLocks : public ByteLocks {
public:
    explicit OfdByteLocks(int fd) : fd_(fd) {}
    ~OfdByteLocks() override { ::close(fd_); }
    // Refused while another station waits for the byte (it holds the gate).
    // A look at the gate is enough, no lock of it: a waiter that takes the
    // gate just after the look finds the byte taken and waits behind it, as
    // it would have behind the gate. Two system calls instead of three, with
    // a document issue's hundred-odd locks taken in its write turn.
    bool tryLock(std::int64_t offset) override {
        if (heldElsewhere(kGateBase + offset)) return false;
        return set(F_WRLCK, offset);
    }
    // A blocking wait (the kernel queues the waiters of a byte), ended at the
    // deadline by a timer signal. The timer repeats every few milliseconds
    // after the deadline, so a signal that came just before the wait started
    // only delays the end a little.
    bool lockWithin(std::int64_t offset, std::chrono::steady_clock::time_point deadline) override {
        if (tryLock(offset)) return true;
        sigevent event{};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = waitEndSignal();
        event._sigev_un._tid = ::gettid();
        timer_t timer{};
        if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) return ByteLocks::lockWithin(offset, deadline);
        bool got = false;
        if (waitFor(timer, kGateBase + offset, deadline)) {
            got = waitFor(timer, offset, deadline);
            set(F_UNLCK, kGateBase + offset);
        }
        ::timer_delete(timer);
        return got;
    }
    void unlock(std::int64_t offset) override { set(F_UNLCK, offset); }
    // A read lock of the byte, behind a waiter for it as tryLock() is.
    bool tryShared(std::int64_t offset) override {
        if (heldElsewhere(kGateBase + offset)) return false;
        return set(F_RDLCK, offset);
    }
    void unlockShared(std::int64_t offset) override { set(F_UNLCK, offset); }
    void unlockRange(std::int64_t offset, std::int64_t length) override {
        struct flock fl = region(F_UNLCK, offset);
        fl.l_len = static_cast<off_t>(length);
        ::fcntl(fd_, F_OFD_SETLK, &fl);
    }
    bool heldElsewhere(std::int64_t offset) override {
        struct flock fl = region(F_WRLCK, offset);
        if (::fcntl(fd_, F_OFD_GETLK, &fl) != 0) return false;
        return fl.l_type != F_UNLCK;
    }

private:
    bool waitFor(timer_t timer, std::int64_t offset, std::chrono::steady_clock::time_point deadline) {
        if (set(F_WRLCK, offset)) return true;
        for (;;) {
            const auto left = deadline - std::chrono::steady_clock::now();
            if (left <= std::chrono::nanoseconds::zero()) return false;
            itimerspec when{};
            when.it_value = toTimespec(std::max<std::chrono::nanoseconds>(left, std::chrono::microseconds(100)));
            when.it_interval = toTimespec(std::chrono::milliseconds(5));
            ::timer_settime(timer, 0, &when, nullptr);
            struct flock fl = region(F_WRLCK, offset);
            const bool got = ::fcntl(fd_, F_OFD_SETLKW, &fl) == 0;
            const int why = errno;
            // Disarmed, so that no signal of this wait ends a later one early.
            const itimerspec disarmed{};
            ::timer_settime(timer, 0, &disarmed, nullptr);
            if (got) return true;
            if (why != EINTR) return false;
        }
    }
    static struct flock region(short type, std::int64_t offset) {
        struct flock fl {};
        fl.l_type = type;
        fl.l_whence = SEEK_SET;
        fl.l_start = static_cast<off_t>(offset);
        fl.l_len = 1;
        fl.l_pid = 0;  // required by open-file-description locks
        return fl;
    }
    bool set(short type, std::int64_t offset) {
        struct flock fl = region(type, offset);
        return ::fcntl(fd_, F_OFD_SETLK, &fl) == 0;
    }
    int fd_;
};

std::unique_ptr<ByteLocks> openByteLocks(const std::filesystem::path& lockFile, std::error_code& why) {
    why.clear();
    // A lock file this station makes is for the stations only: another local
    // user able to read it could hold a table against every station.
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, platform::files::kStationFileMode);
    if (fd >= 0) platform::files::keepForStations(lockFile);
    else if (errno == EEXIST) fd = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        why = std::error_code(errno, std::generic_category());
        platform::log::error("No se pudo abrir el archivo de bloqueos " + lockFile.string() + ": " +
                             std::strerror(errno));
        return nullptr;
    }
    return std::make_unique<OfdByteLocks>(fd);
}

#endif

// One RecordLocks per lock file while any connection of the process uses it;
// the descriptor closes with the last connection (by then it holds no lock).
class SystemLockProvider : public LockProvider {
public:
    std::shared_ptr<RecordLocks> forFile(const std::filesystem::path& dataFile, std::error_code& why) override {
        why.clear();
        std::filesystem::path lockFile = dataFile;
        lockFile += ".lck";
        std::string key = lockFile.lexically_normal().string();
        std::lock_guard lock(mutex_);
        auto& weak = files_[key];
        if (auto locks = weak.lock()) return locks;
        auto bytes = openByteLocks(lockFile, why);
        if (!bytes) return nullptr;
        auto locks = std::make_shared<RecordLocks>(std::move(bytes));
        weak = locks;
        return locks;
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::weak_ptr<RecordLocks>> files_;
};

}  // namespace

std::shared_ptr<LockProvider> systemLocks() {
    static std::shared_ptr<LockProvider> provider = std::make_shared<SystemLockProvider>();
    return provider;
}

}  // namespace platform::data
