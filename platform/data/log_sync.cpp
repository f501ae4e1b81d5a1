#include "platform/data/log_sync.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace platform::data {

namespace {

thread_local std::vector<std::string> leftLogs;
thread_local std::vector<std::string> leftCheckpoints;

}  // namespace

void syncAfterTurn(const std::string& logPath) {
    for (const std::string& path : leftLogs)
        if (path == logPath) return;
    leftLogs.push_back(logPath);
}

bool syncLeftLogs(std::string& problem) {
    bool synced = true;
    for (const std::string& path : leftLogs) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // No log left means a checkpoint moved it into the database and synced it.
        if (fd < 0 && errno == ENOENT) continue;
        if (fd < 0 || ::fdatasync(fd) != 0) {
            problem = path + ": no se pudo asegurar en disco: " + std::strerror(errno);
            synced = false;
        }
        if (fd >= 0) ::close(fd);
    }
    leftLogs.clear();
    return synced;
}

void dropLeftLogs() {
    leftLogs.clear();
    leftCheckpoints.clear();
}

void checkpointAfterTurn(const std::string& databasePath) {
    for (const std::string& path : leftCheckpoints)
        if (path == databasePath) return;
    leftCheckpoints.push_back(databasePath);
}

void runLeftCheckpoints() {
    for (const std::string& path : std::exchange(leftCheckpoints, {})) {
        sqlite3* db = nullptr;
        // A first read opens the connection's log; a checkpoint before it finds none.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK)
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        sqlite3_close_v2(db);
    }
}

}  // namespace platform::data
