// What the embedded engine's statements share: one statement in use on a
// connection (bindings in, rows out, reset when the call ends so that no
// read transaction outlives it), the column names of a store's table
// (store_columns.h, shared with the server's store), and
// the two functions a write statement calls to tell whether its record now
// shares an alternate key's value. Used only by the SQLite store's files.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data/sqlite_pool.h"
#include "platform/data/store_columns.h"

namespace platform::data {

// A BLOB column of the current row; empty for NULL.
std::string_view columnBlob(sqlite3_stmt* stmt, int column);

class Use {
public:
    Use(StoreHandle& handle, const std::string& sql) { rc_ = handle.prepare(sql, stmt_); }
    ~Use() {
        if (stmt_) {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    int prepared() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }
    void blob(int index, std::string_view bytes) {
        // An empty value must stay a BLOB: a NULL would compare with nothing.
        if (bytes.empty()) sqlite3_bind_zeroblob(stmt_, index, 0);
        else sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
    }
    void integer(int index, std::int64_t value) { sqlite3_bind_int64(stmt_, index, value); }
    int step() { return sqlite3_step(stmt_); }
    std::string_view blobAt(int column) const { return columnBlob(stmt_, column); }
    std::int64_t intAt(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};


// A name SQL reads as one identifier (catalogue names hold no quote).
std::string sqlName(const std::string& name);

// Gives the connection the functions ostrel_seq and ostrel_shared, which
// mark its handle as a write statement runs.
int addShareMarks(StoreHandle& handle);

}  // namespace platform::data
