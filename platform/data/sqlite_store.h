// One indexed data file as a SQLite database: the only code that speaks SQL.
//
// A rowid table holds each record whole, its primary key in a unique BLOB
// column and each alternate key beside a duplicate sequence, so duplicates
// come back in the order they were written. Every call is one statement (or
// one short write transaction); nothing stays open between calls, except
// inside an explicit bulk scope. Database handles come from a per-process pool.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/layout.h"

namespace platform::data {

enum class StoreCode { Ok, NotFound, Duplicate, Missing, Busy, IoError, Damaged };

enum class Durability { Full, Normal };

struct StoreRow {
    std::int64_t id = 0;
    std::int64_t ver = 0;
    std::int64_t seq = 0;          // duplicate sequence of the key used (0 for the primary key)
    std::string key;               // value of the key used
    std::string data;              // the whole record
    bool duplicateFollows = false;  // the next record in the key's order has the same value
};

// A record found by its primary key: its row id, version and alternate key
// values (index 0 unused).
struct StoreTarget {
    std::int64_t id = 0;
    std::int64_t ver = 0;
    std::vector<std::string> alternates;
};

struct StoreHandle;  // a pooled database connection

class Store {
public:
    Store();
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens the store at `path`. Missing when the file is not there and
    // `create` is false; with `create` a missing file is made and an existing
    // one emptied, unless `keepExisting`, which only makes a missing file.
    // Damaged when the file is no store of `layout`; lastError() then names the
    // file and the fault. A failed open changes nothing.
    StoreCode open(const std::filesystem::path& path, const Layout& layout, Durability durability,
                   bool create, bool keepExisting = false);
    void close();
    bool isOpen() const { return handle_ != nullptr; }
    const std::string& lastError() const { return error_; }
    const std::filesystem::path& path() const { return path_; }

    // Reads. `key` is the key index of the layout.
    StoreCode lookupPrimary(std::string_view primaryKey, StoreTarget& target);
    StoreCode findEqual(int key, std::string_view value, StoreRow& row);
    // The first record at or after (value, seq) in the key's order (`inclusive`)
    // or strictly after it.
    StoreCode findFrom(int key, std::string_view value, std::int64_t seq, bool inclusive,
                       StoreRow& row);
    StoreCode findById(std::int64_t id, int key, StoreRow& row);

    // Writes, between beginWrite() and commitWrite()/rollbackWrite().
    StoreCode beginWrite();
    StoreCode commitWrite();
    void rollbackWrite();
    // Each write is one statement. `sharesAlternate` tells that an alternate
    // key value now has duplicates.
    StoreCode insert(std::string_view record, bool& sharesAlternate);
    // Update and remove change the target only while it is still at its
    // version under the primary key of `record` / `primaryKey`; NotFound
    // otherwise, with nothing changed. Update sets only the alternate keys
    // that differ from the target's.
    StoreCode update(const StoreTarget& target, std::string_view record, bool& sharesAlternate);
    StoreCode remove(const StoreTarget& target, std::string_view primaryKey);
    StoreCode removeAll();

    // Bulk scope: one transaction committed at least every `interval` (and at
    // the end), each write in a savepoint of its own; every commit of the
    // scope is synced (a scratch file too), so the last one is durable.
    StoreCode beginBulk(std::chrono::milliseconds interval);
    StoreCode endBulk();
    bool inBulk() const { return bulk_; }

private:
    StoreCode fail(int rc, std::string_view what);
    StoreCode readRow(void* stmt, int key, StoreRow& row);
    // The first row of a prepared, bound row query; on an alternate key one
    // more step tells whether the next row in the key's order has the same
    // value (a duplicate follows).
    StoreCode firstRow(void* stmt, int key, StoreRow& row);
    StoreCode exec(const char* sql);
    // Back to the file's own synchronous setting after a bulk scope.
    void restoreSync();

    std::unique_ptr<StoreHandle> handle_;
    std::filesystem::path path_;
    Layout layout_;
    Durability durability_ = Durability::Full;
    std::string error_;
    bool bulk_ = false;
    std::chrono::milliseconds bulkInterval_{50};
    std::chrono::steady_clock::time_point bulkCommitted_;
};

// Closes every idle pooled handle (tests that remove their folder; process end).
void drainStorePool();

}  // namespace platform::data
