// The logs a unit's commits left to sync after its turn.
#include "platform/data/log_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/data/fault_seams.h"

namespace platform::data {

// Paths are compared as plain text, so two spellings of one file would count as two logs.
void AfterTurn::syncLog(const std::string& logPath) {
    for (const std::string& path : logs)
        if (path == logPath) return;
    logs.push_back(logPath);
}

void AfterTurn::checkpoint(const std::string& databasePath, bool waited) {
    for (LeftCheckpoint& left : checkpoints)
        if (left.databasePath == databasePath) {
            left.waited = left.waited || waited;
            return;
        }
    checkpoints.push_back({databasePath, waited});
}

// Merging through the two methods above keeps each path single. `other` ends empty, so it must not
// be this same object.
void AfterTurn::add(AfterTurn&& other) {
    for (std::string& path : other.logs) syncLog(path);
    for (LeftCheckpoint& left : other.checkpoints) checkpoint(left.databasePath, left.waited);
    other = AfterTurn{};
}

bool syncLogs(const AfterTurn& after, std::string& problem) {
    bool synced = true;
    for (const std::string& path : after.logs) {
        // Read-only is enough: fdatasync flushes the file's written data, whichever descriptor
        // wrote it.
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // No log left means a checkpoint moved it into the database and synced it.
        if (fd < 0 && errno == ENOENT) continue;
        if (fd >= 0 && syncFaultDue()) {
            ::close(fd);
            // With -1 the test below skips fdatasync, so EIO reaches the message, and the
            // descriptor is not closed twice.
            fd = -1;
            errno = EIO;
        }
        if (fd < 0 || ::fdatasync(fd) != 0) {
            // Built before the close below, which could change errno. After several failures,
            // `problem` names the last.
            problem = path + ": no se pudo asegurar en disco: " + std::strerror(errno);
            synced = false;
        }
        if (fd >= 0) ::close(fd);
    }
    return synced;
}

}  // namespace platform::data
