// The embedded engine's connections: one SQLite connection to a database
// file with the statements it has prepared and the tables it has checked
// (StoreHandle), and the per-process pool of idle ones a store or a unit
// takes a connection from and gives it back to.
//
// A connection in the pool is idle: no transaction open, every statement
// reset, synced in full at each commit with the engine's own checkpoints.
// The pool keeps at most a bound of them, the newest first, and a store
// takes only one of its own kind (the same file, sync and access: poolKey)
// whose file is still the one at the path. drainSqlitePool() closes them all
// (a folder about to be removed or renamed, the process's end).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/data/idle_pool.h"
#include "platform/data/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform::data {

// A file by its device and inode: a file replaced at the same path is another file.
struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FileId&) const = default;
};

// False when nothing is at `path`.
bool statFile(const std::filesystem::path& path, FileId& id, bool& regular);

struct StoreHandle {
    sqlite3* db = nullptr;
    std::string key;
    FileId file;
    std::chrono::steady_clock::time_point busySince;  // the wait the busy handler is in
    std::unordered_map<std::string, sqlite3_stmt*> statements;
    std::set<std::string> checked;  // tables found of their layout (tableSignature)
    bool shareMarked = false;       // set by the write just run (markSequence, markShared)

    StoreHandle() = default;
    StoreHandle(const StoreHandle&) = delete;
    StoreHandle& operator=(const StoreHandle&) = delete;
    ~StoreHandle();

    // Prepared once per handle, kept for the handle's life; reset after each use.
    int prepare(const std::string& sql, sqlite3_stmt*& stmt);
};

// Handles are pooled by database: a handle knows which of its tables it has
// checked against their layouts.
std::string poolKey(const std::filesystem::path& path, Durability durability, bool readOnly);

// The store's URI: every byte outside the unreserved ones escaped, so that
// no '?' or '#' in a folder's name is read as a parameter.
std::string uriOf(const std::filesystem::path& path, bool unchanging);

// The busy handler of every connection (its argument: the StoreHandle).
int busyWait(void* handle, int count);

// The process's idle connections.
IdlePool<StoreHandle>& sqlitePool();

// Waits for the checkpoints handed over so far, then closes every idle
// pooled SQLite handle.
void drainSqlitePool();

}  // namespace platform::data
