#include "platform/data/log_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/data/fault_seams.h"

namespace platform::data {

namespace {

thread_local std::vector<std::string> leftLogs;
thread_local std::vector<LeftCheckpoint> leftCheckpoints;

}  // namespace

void syncAfterTurn(const std::string& logPath) {
    for (const std::string& path : leftLogs)
        if (path == logPath) return;
    leftLogs.push_back(logPath);
}

bool syncLeftLogs(std::string& problem) {
    bool synced = true;
    for (const std::string& path : leftLogs) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // No log left means a checkpoint moved it into the database and synced it.
        if (fd < 0 && errno == ENOENT) continue;
        if (fd >= 0 && syncFaultDue()) {
            ::close(fd);
            fd = -1;
            errno = EIO;
        }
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

void checkpointAfterTurn(const std::string& databasePath, bool waited) {
    for (LeftCheckpoint& left : leftCheckpoints)
        if (left.databasePath == databasePath) {
            left.waited = left.waited || waited;
            return;
        }
    leftCheckpoints.push_back({databasePath, waited});
}

std::vector<LeftCheckpoint> takeLeftCheckpoints() { return std::exchange(leftCheckpoints, {}); }

}  // namespace platform::data
