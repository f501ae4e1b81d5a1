// The embedded engine's checkpoint thread and the checkpoints units leave it.
#include "platform/data/sqlite_checkpointer.h"

#include <fcntl.h>
#include <pthread.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/data/sqlite_pool.h"

namespace platform::data {

namespace {

// A passive checkpoint on a connection of its own, closed after it.
void checkpointNow(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK)
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    sqlite3_close_v2(db);
}

// The process's checkpoint thread and its queue. Each checkpoint opens its
// own connection and closes it, so that no connection of it outlives the
// work (the last connection to close removes the log). A fork waits for a
// checkpoint under way, whose connection and the engine's record of the
// locks it holds would go to the child without the thread that closes them
// (the child's log then never started over).
class Checkpointer {
public:
    static Checkpointer& instance() {
        static Checkpointer* one = [] {
            auto* made = new Checkpointer;  // never destroyed: the thread may outlive main
            ::pthread_atfork([] { instance().beforeFork(); }, [] { instance().mutex_.unlock(); },
                             [] { instance().forked(); });
            return made;
        }();
        return *one;
    }

    void add(std::string path) {
        std::unique_lock lock(mutex_);
        if (std::find(queue_.begin(), queue_.end(), path) == queue_.end()) queue_.push_back(std::move(path));
        if (owner_ != ::getpid()) {
            owner_ = ::getpid();
            busy_ = false;
            std::thread([this] { work(); }).detach();
        }
        wake_.notify_one();
    }

    // Waits until every checkpoint handed over has run.
    void settle() {
        std::unique_lock lock(mutex_);
        if (owner_ != ::getpid()) return;
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

private:
    // Holds the thread between two checkpoints until the fork is made (the
    // lock is let go in the parent after it, and made anew in the child).
    void beforeFork() {
        std::unique_lock lock(mutex_);
        if (owner_ == ::getpid()) idle_.wait(lock, [this] { return !busy_; });
        lock.release();
    }

    // In a forked child only the forking thread goes on: what the parent's
    // checkpoint thread held or had queued is not the child's.
    void forked() {
        new (&mutex_) std::mutex;
        new (&wake_) std::condition_variable;
        new (&idle_) std::condition_variable;
        new (&queue_) std::vector<std::string>;
        owner_ = 0;
        busy_ = false;
    }

    void work() {
        const pid_t mine = ::getpid();
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return !queue_.empty(); });
            if (owner_ != mine) return;
            std::string path = std::move(queue_.front());
            queue_.erase(queue_.begin());
            busy_ = true;
            lock.unlock();
            checkpointNow(path);
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<std::string> queue_;
    pid_t owner_ = 0;
    bool busy_ = false;
};

}  // namespace

void runLeftCheckpoints(std::vector<LeftCheckpoint> left) {
    for (LeftCheckpoint& checkpoint : left) {
        if (!checkpoint.waited) {
            Checkpointer::instance().add(std::move(checkpoint.databasePath));
            continue;
        }
        // Only one checkpoint of a database runs at a time: the thread's first.
        Checkpointer::instance().settle();
        checkpointNow(checkpoint.databasePath);
    }
}

void settleCheckpoints() { Checkpointer::instance().settle(); }

bool settleSqliteDatabase(const std::filesystem::path& path, std::string& error) {
    drainSqlitePool();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) error = path.string() + ": " + (db ? sqlite3_errmsg(db) : "no se pudo abrir");
    // The last connection to close removes the log.
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!synced) error = path.string() + ": no se pudo asegurar en el disco: " + std::strerror(errno);
    return synced;
}

}  // namespace platform::data
