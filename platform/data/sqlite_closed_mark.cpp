// The closed mark inside the shared database (see sqlite_closed_mark.h).
#include "platform/data/sqlite_closed_mark.h"

#include <sqlite3.h>

#include <system_error>

namespace platform::data {

namespace {

namespace fs = std::filesystem;

// A connection of its own to an existing database, never made here.
class MarkConnection {
public:
    MarkConnection(const fs::path& database, bool write) {
        std::error_code ec;
        // Returning here leaves db_ null and rc_ at SQLITE_OK, the pair missing() looks for; a
        // failed open sets rc_ instead.
        if (!fs::exists(database, ec)) return;
        const int flags = write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
        // Without SQLITE_OPEN_CREATE, a file removed since the check above makes the open fail
        // rather than leaving an empty database.
        rc_ = sqlite3_open_v2(database.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc_ == SQLITE_OK) sqlite3_busy_timeout(db_, 5000);
    }
    ~MarkConnection() { sqlite3_close(db_); }
    MarkConnection(const MarkConnection&) = delete;
    MarkConnection& operator=(const MarkConnection&) = delete;
    bool missing() const { return db_ == nullptr && rc_ == SQLITE_OK; }
    sqlite3* db() const { return db_; }
    // After a failed open SQLite usually still hands back a handle holding the message; db_ is
    // null only when none could be allocated, and then the code alone gives the text.
    std::string error() const { return db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc_); }

private:
    sqlite3* db_ = nullptr;
    int rc_ = SQLITE_OK;
};

// Runs `change` (with ?1 bound to `value` when it has one) in a transaction
// of its own, synced in full.
std::string changeMark(const fs::path& database, const char* change, std::string_view value) {
    MarkConnection conn(database, true);
    if (conn.missing()) return {};
    const auto failed = [&] { return database.string() + ": " + conn.error(); };
    if (!conn.db()) return failed();
    if (sqlite3_exec(conn.db(), "PRAGMA synchronous=FULL; BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return failed();
    sqlite3_stmt* q = nullptr;
    bool ok = sqlite3_prepare_v2(conn.db(), change, -1, &q, nullptr) == SQLITE_OK;
    // The INSERT has one parameter and the DELETE none, so the unmarking skips the bind.
    if (ok && sqlite3_bind_parameter_count(q) > 0)
        sqlite3_bind_text(q, 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    ok = ok && sqlite3_step(q) == SQLITE_DONE;
    // Finalized on failure too (a null statement is harmless), since sqlite3_close refuses a
    // connection with statements left.
    sqlite3_finalize(q);
    ok = ok && sqlite3_exec(conn.db(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok) return {};
    // Copied before the ROLLBACK, which replaces the connection's error message.
    const std::string why = failed();
    sqlite3_exec(conn.db(), "ROLLBACK", nullptr, nullptr, nullptr);
    return why;
}

}  // namespace

std::string markDatabaseClosed(const fs::path& database, std::string_view shownServer) {
    // The name is the table's primary key, so marking again replaces the server instead of adding
    // a row.
    return changeMark(database, "INSERT OR REPLACE INTO meta(name,value) VALUES('closed',?1)", shownServer);
}

std::string unmarkDatabaseClosed(const fs::path& database) {
    // Deleting no row also ends in SQLITE_DONE, so unmarking an unmarked database succeeds.
    return changeMark(database, "DELETE FROM meta WHERE name='closed'", {});
}

std::optional<std::string> databaseClosedMark(const fs::path& database) {
    MarkConnection conn(database, false);
    if (!conn.db()) return std::nullopt;
    sqlite3_stmt* q = nullptr;
    std::optional<std::string> server;
    if (sqlite3_prepare_v2(conn.db(), kClosedMarkQuery, -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
        server = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    // The column's text dies with the statement; `server` already holds its own copy.
    sqlite3_finalize(q);
    return server;
}

}  // namespace platform::data
