// The watched file layer: every call goes to SQLite's own layer for this
// system; a failed read or write is remembered on the calling thread.
#include "platform/data/sqlite_vfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <utility>
#include <mutex>

namespace platform::data {

namespace {

// Wraps SQLite's default file layer so that a failed disk call leaves a mark on its thread.
// watchedVfsName() copies that layer's table, puts its own open in and registers the copy once; a
// handle opened under the returned name then gets files whose methods forward to the real file
// stored behind each of them. Answers that matter pass through watchedAnswer(), which sets the
// mark, and takeDiskError() reads and clears it, so it has to be asked on the thread that ran the
// SQLite call. A countdown shared by all threads can make one chosen read fail.
constexpr const char* kVfsName = "ostrel-vigilado";

sqlite3_vfs* systemVfs = nullptr;
thread_local bool diskFailed = false;
std::atomic<std::uint64_t> readFaultIn{0};

// SQLite allocates szOsFile bytes for a file and knows only the sqlite3_file at its start, so
// `base` must stay the first member for the casts here to hold.
struct WatchedFile {
    sqlite3_file base;
    sqlite3_file* real;  // the system layer's file, right after this struct
};

sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<WatchedFile*>(file)->real; }

// A short read is how SQLite learns a file's end: not a failure.
int watchedAnswer(int rc) {
    // The low byte is the primary code, so every extended I/O error matches: SQLITE_IOERR_READ is
    // 266, and 266 & 0xff is 10, SQLITE_IOERR. A success does not clear the mark; only
    // takeDiskError() does.
    if ((rc & 0xff) == SQLITE_IOERR && rc != SQLITE_IOERR_SHORT_READ) diskFailed = true;
    return rc;
}

bool readFaultNow() {
    std::uint64_t left = readFaultIn.load(std::memory_order_relaxed);
    // A failed exchange reloads `left`, so each read takes exactly one count even with several
    // threads reading. Armed with 3, the first two reads leave 2 and 1 and go on; the third swaps
    // 1 for 0 and fails, and later reads find 0.
    while (left != 0)
        if (readFaultIn.compare_exchange_weak(left, left - 1)) return left == 1;
    return false;
}

int watchedClose(sqlite3_file* f) { return realOf(f)->pMethods->xClose(realOf(f)); }
int watchedRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    if (readFaultNow()) {
        // What the system layer answers for a read that failed with EIO.
        errno = EIO;
        return watchedAnswer(SQLITE_IOERR_CORRUPTFS);
    }
    return watchedAnswer(realOf(f)->pMethods->xRead(realOf(f), buffer, amount, offset));
}
int watchedWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    return watchedAnswer(realOf(f)->pMethods->xWrite(realOf(f), buffer, amount, offset));
}
int watchedTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return watchedAnswer(realOf(f)->pMethods->xTruncate(realOf(f), size));
}
int watchedSync(sqlite3_file* f, int flags) { return watchedAnswer(realOf(f)->pMethods->xSync(realOf(f), flags)); }
int watchedFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return watchedAnswer(realOf(f)->pMethods->xFileSize(realOf(f), size));
}
// Lock answers are passed on without marking: SQLITE_BUSY is ordinary contention here, not a disk
// failure.
int watchedLock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xLock(realOf(f), level); }
int watchedUnlock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xUnlock(realOf(f), level); }
int watchedReservedLock(sqlite3_file* f, int* out) {
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int watchedControl(sqlite3_file* f, int op, void* arg) { return realOf(f)->pMethods->xFileControl(realOf(f), op, arg); }
int watchedSectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int watchedDevice(sqlite3_file* f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); }
int watchedShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return watchedAnswer(realOf(f)->pMethods->xShmMap(realOf(f), region, size, extend, out));
}
int watchedShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void watchedShmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int watchedShmUnmap(sqlite3_file* f, int remove) { return realOf(f)->pMethods->xShmUnmap(realOf(f), remove); }
// SQLITE_OK with a null page is a valid answer, on which SQLite turns to xRead. Pages it does get
// from the memory map never reach watchedRead, so they do not count towards an armed fault.
int watchedFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return watchedAnswer(realOf(f)->pMethods->xFetch(realOf(f), offset, amount, out));
}
int watchedUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return realOf(f)->pMethods->xUnfetch(realOf(f), offset, page);
}

// Version 3 with the wal-index and memory-map calls; a file whose own layer
// has fewer gets a copy that says so.
const sqlite3_io_methods kWatchedMethods = {
    3,           watchedClose,  watchedRead,    watchedWrite,   watchedTruncate,   watchedSync,
    watchedFileSize, watchedLock, watchedUnlock, watchedReservedLock, watchedControl, watchedSectorSize,
    watchedDevice, watchedShmMap, watchedShmLock, watchedShmBarrier, watchedShmUnmap, watchedFetch,
    watchedUnfetch};
// SQLite looks at iVersion before using the later members, so the null entries are not called.
const sqlite3_io_methods kWatchedMethodsV1 = {
    1,           watchedClose,  watchedRead,    watchedWrite,   watchedTruncate,   watchedSync,
    watchedFileSize, watchedLock, watchedUnlock, watchedReservedLock, watchedControl, watchedSectorSize,
    watchedDevice, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

int watchedOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* watched = reinterpret_cast<WatchedFile*>(file);
    // The system's file lies in the same allocation, straight after this struct; the room for it
    // comes from the szOsFile set at registration.
    watched->real = reinterpret_cast<sqlite3_file*>(watched + 1);
    // The system layer gets its own vfs, not the copy, and is the one that decides whether
    // pMethods is set, which is why it is read only after this call.
    const int rc = systemVfs->xOpen(systemVfs, name, watched->real, flags, outFlags);
    const sqlite3_io_methods* own = watched->real->pMethods;
    // Without methods the file is not open and SQLite will not close it.
    watched->base.pMethods = !own ? nullptr : own->iVersion >= 3 ? &kWatchedMethods : &kWatchedMethodsV1;
    return watchedAnswer(rc);
}

sqlite3_vfs watchedVfs;

}  // namespace

const char* watchedVfsName() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        // Looking up the default layer initialises SQLite, so any sqlite3_config() setting has to
        // be made before the first call.
        systemVfs = sqlite3_vfs_find(nullptr);
        // The copy keeps the system's functions for deleting, checking and naming files; those
        // calls go straight there and leave no mark.
        watchedVfs = *systemVfs;
        watchedVfs.zName = kVfsName;
        watchedVfs.szOsFile = static_cast<int>(sizeof(WatchedFile)) + systemVfs->szOsFile;
        watchedVfs.xOpen = watchedOpen;
        watchedVfs.pNext = nullptr;
        // Registered with 0, not as the default: only handles that ask for this name are watched.
        // SQLite keeps the pointer, hence the static watchedVfs.
        sqlite3_vfs_register(&watchedVfs, 0);
    });
    return kVfsName;
}

bool takeDiskError() { return std::exchange(diskFailed, false); }

void armDiskReadFault(std::uint64_t n) { readFaultIn.store(n); }

}  // namespace platform::data
