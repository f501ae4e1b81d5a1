// A working folder's use, held in common by its stations or alone by a copy
// or another tool's write (see folder_use.h).
#include "platform/data/folder_use.h"

#include "platform/data/status.h"
#include "platform/files/file_modes.h"
#include "platform/log/log.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace platform::data {

namespace {

namespace fs = std::filesystem;

// In common, the first byte read-locked; alone, write-locked; a move
// write-locks the second byte too.
enum class HoldKind { InCommon, Changing, Moving };

constexpr int lockedBytes(HoldKind kind) { return kind == HoldKind::Moving ? 2 : 1; }

// Why a hold could not be asked for: the lock file did not open.
struct LockFileProblem {
    bool noDataFolder = false;
    std::string why;
};

#ifdef _WIN32

class WindowsFolderHold : public FolderHold {
public:
    WindowsFolderHold(HANDLE file, DWORD bytes) : file_(file), bytes_(bytes) {}
    ~WindowsFolderHold() override {
        OVERLAPPED at{};
        UnlockFileEx(file_, 0, bytes_, 0, &at);
        CloseHandle(file_);
    }

private:
    HANDLE file_;
    DWORD bytes_;
};

// The hold, or nullptr when another process's hold keeps it (`problem` left
// empty) or the lock file does not open (`problem` set).
std::unique_ptr<FolderHold> tryFolderHold(const fs::path& lockFile, HoldKind kind, LockFileProblem& problem) {
    SECURITY_ATTRIBUTES sa{sizeof(sa), nullptr, FALSE};  // never inherited by started programs
    HANDLE file = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &sa, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        problem.noDataFolder = error == ERROR_PATH_NOT_FOUND;
        problem.why = std::system_category().message(static_cast<int>(error));
        return nullptr;
    }
    OVERLAPPED at{};
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (kind != HoldKind::InCommon ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (!LockFileEx(file, flags, 0, lockedBytes(kind), 0, &at)) {
        CloseHandle(file);
        return nullptr;
    }
    return std::make_unique<WindowsFolderHold>(file, lockedBytes(kind));
}

// True when a move holds the folder: its second byte is locked alone.
bool moveHolds(const fs::path& lockFile) {
    SECURITY_ATTRIBUTES sa{sizeof(sa), nullptr, FALSE};
    HANDLE file = CreateFileW(lockFile.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              &sa, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    OVERLAPPED at{};
    at.Offset = 1;
    const bool free = LockFileEx(file, LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at);
    if (free) UnlockFileEx(file, 0, 1, 0, &at);
    CloseHandle(file);
    return !free;
}

#else

class OfdFolderHold : public FolderHold {
public:
    explicit OfdFolderHold(int fd) : fd_(fd) {}
    // Closing the last descriptor of the open file lets go of its lock.
    ~OfdFolderHold() override { ::close(fd_); }

private:
    int fd_;
};

int openLockFile(const fs::path& lockFile, HoldKind kind) {
    // Made for the stations only, as every lock file of theirs.
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, platform::files::kStationFileMode);
    if (fd >= 0) {
        platform::files::keepForStations(lockFile);
        return fd;
    }
    if (errno != EEXIST) return -1;
    fd = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC);
    // A hold in common reads the file only: a folder this user may only read
    // still takes it.
    if (fd < 0 && kind == HoldKind::InCommon && (errno == EACCES || errno == EROFS))
        fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    return fd;
}

// Why the lock file could not be taken, in the words and status of a data
// file's failure ("sin permiso sobre el archivo o su carpeta (94)"); the
// system's own words go to the log.
std::string lockFileCause(const fs::path& lockFile, int error) {
    platform::log::warning("archivo de uso " + lockFile.string() + ": " + std::strerror(error));
    const Status status = error == EROFS || error == EACCES || error == EPERM ? Status::PermissionDenied
                          : error == ENOSPC || error == EDQUOT               ? Status::DiskFull
                                                                             : Status::IoError;
    return std::string(statusText(status)) + " (" + std::string(statusCode(status)) + ")";
}

std::unique_ptr<FolderHold> tryFolderHold(const fs::path& lockFile, HoldKind kind, LockFileProblem& problem) {
    const int fd = openLockFile(lockFile, kind);
    if (fd < 0) {
        const int error = errno;
        // A folder without DATA (a fresh one, before the demo or a load
        // makes it) has nothing to hold: no failure, nothing logged. A lock
        // file missing from a DATA folder that is there (a dangling link)
        // is one.
        std::error_code ec;
        problem.noDataFolder = error == ENOENT && !fs::is_directory(lockFile.parent_path(), ec);
        problem.why = problem.noDataFolder ? std::strerror(error) : lockFileCause(lockFile, error);
        return nullptr;
    }
    struct flock fl {};
    fl.l_type = kind == HoldKind::InCommon ? F_RDLCK : F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = lockedBytes(kind);
    fl.l_pid = 0;  // required by open-file-description locks
    if (::fcntl(fd, F_OFD_SETLK, &fl) != 0) {
        const int why = errno;
        ::close(fd);
        if (why != EAGAIN && why != EACCES) problem.why = lockFileCause(lockFile, why);
        return nullptr;
    }
    return std::make_unique<OfdFolderHold>(fd);
}

// True when a move holds the folder: its second byte is locked alone.
bool moveHolds(const fs::path& lockFile) {
    const int fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock fl {};
    fl.l_type = F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 1;
    fl.l_len = 1;
    fl.l_pid = 0;
    const bool held = ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

#endif

fs::path folderUseLock(const fs::path& workdir) { return workdir / "DATA" / std::string(kFolderUseLock); }

std::string quotedFolder(const fs::path& workdir) { return "la carpeta de trabajo \"" + workdir.string() + "\""; }

}  // namespace

std::unique_ptr<FolderHold> holdFolderInCommon(const fs::path& workdir, std::string& refusal) {
    refusal.clear();
    const fs::path lockFile = folderUseLock(workdir);
    LockFileProblem problem;
    auto hold = tryFolderHold(lockFile, HoldKind::InCommon, problem);
    if (hold) return hold;
    if (!problem.why.empty()) {
        if (!problem.noDataFolder)
            platform::log::error("no se pudo tomar el uso de " + quotedFolder(workdir) + " (" + lockFile.string() +
                                 "): " + problem.why);
        return nullptr;
    }
    if (moveHolds(lockFile))
        refusal = quotedFolder(workdir) +
                  " se está copiando a un servidor (ostrel-data copy): vuelva a intentarlo cuando la copia termine";
    else
        refusal = quotedFolder(workdir) +
                  " está ocupada: ostrel-data cambia sus archivos de datos (load, demo, convert o reopen). Vuelva "
                  "a intentarlo cuando termine";
    return nullptr;
}

std::unique_ptr<FolderHold> holdFolderAlone(const fs::path& workdir, std::string& refusal, AloneFor what) {
    refusal.clear();
    const fs::path lockFile = folderUseLock(workdir);
    LockFileProblem problem;
    auto hold = tryFolderHold(lockFile, what == AloneFor::Moving ? HoldKind::Moving : HoldKind::Changing, problem);
    if (hold) return hold;
    // A folder without its data folder has no station on it (none starts there).
    if (problem.noDataFolder) return std::make_unique<FolderHold>();
    if (!problem.why.empty())
        refusal = quotedFolder(workdir) + ": no se pudo saber si hay estaciones trabajando en ella (" +
                  lockFile.string() + ": " + problem.why + ")";
    else
        refusal = quotedFolder(workdir) +
                  " está en uso: una estación (u otra herramienta) trabaja sobre sus archivos de datos. Cierre "
                  "las estaciones de esa carpeta y " +
                  (what == AloneFor::Moving ? "vuelva a copiar" : "vuelva a intentarlo");
    return nullptr;
}

}  // namespace platform::data
