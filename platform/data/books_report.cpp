/*
 * Appends a line to a report file when a database is first noted and after each commit to it, with
 * two running counters and a hash per table. Opening must be noted first: it puts the path in a
 * set, and commits to paths outside that set are ignored. One mutex is held across the set lookup,
 * the table reads and the append, so lines from different threads do not mix. With no report path
 * set, both entry points return before taking the lock.
 */
#include "platform/data/books_report.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>

#include "platform/data/fault_seams.h"

namespace platform::data {

namespace {

// The environment is read once, at the first call; a later change to the variable has no effect.
// Null turns the report off.
const char* reportPath() {
    static const char* path = std::getenv("OSTREL_BOOKS_REPORT");
    return path;
}

// Gives one spelling per path, so the set matches: from /srv, "data/../books.db" and
// "/srv/books.db" both give "/srv/books.db". Symbolic links are not resolved.
std::string normal(const std::string& database) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(database, ec);
    return ec ? database : absolute.lexically_normal().string();
}

std::mutex booksMutex;
std::set<std::string>& watched() {
    static std::set<std::string> databases;
    return databases;
}

// FNV-1a over each record, its length first.
void mix(std::uint64_t& hash, const unsigned char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
}

// Each entry starts with a space, so the result can follow the kind directly.
std::string tablesLine(const std::string& database) {
    sqlite3* db = nullptr;
    std::string line;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        // SQLite may hand back a handle even when opening fails, so it is closed here too; closing
        // null does nothing.
        sqlite3_close(db);
        return " unreadable";
    }
    sqlite3_busy_timeout(db, 5000);
    // One read transaction spans all the tables, so the hashes describe a single state even if
    // another connection commits meanwhile.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* tables = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' AND name<>'meta' ORDER BY name", -1,
                       &tables, nullptr);
    while (tables && sqlite3_step(tables) == SQLITE_ROW) {
        const std::string table = reinterpret_cast<const char*>(sqlite3_column_text(tables, 0));
        sqlite3_stmt* rows = nullptr;
        // A table with no rows keeps this starting value and prints as cbf29ce484222325.
        std::uint64_t hash = 14695981039346656037ull;
        if (sqlite3_prepare_v2(db, ("SELECT data FROM \"" + table + "\" ORDER BY k0").c_str(), -1, &rows, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(rows) == SQLITE_ROW) {
                // Hashing the length keeps record boundaries distinct: "ab","c" and "a","bc" hold
                // the same bytes but feed different input.
                const auto size = static_cast<std::uint64_t>(sqlite3_column_bytes(rows, 0));
                mix(hash, reinterpret_cast<const unsigned char*>(&size), sizeof size);
                mix(hash, static_cast<const unsigned char*>(sqlite3_column_blob(rows, 0)), size);
            }
        }
        sqlite3_finalize(rows);
        // Sixteen hex digits and the terminating zero.
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
        line += " " + table + "=" + hex;
    }
    sqlite3_finalize(tables);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return line;
}

void writeLine(const std::string& database, const char* kind) {
    const std::string tables = tablesLine(database);
    // Opened and closed for each line, so a finished line does not wait in a buffer if the process
    // aborts later.
    if (std::FILE* out = std::fopen(reportPath(), "a")) {
        std::fprintf(out, "%llu %llu %s%s\n", static_cast<unsigned long long>(readsSoFar()),
                     static_cast<unsigned long long>(syncsSoFar()), kind, tables.c_str());
        std::fclose(out);
    }
}

}  // namespace

void noteBooksOpened(const std::string& database) {
    if (!reportPath()) return;
    std::lock_guard<std::mutex> lock(booksMutex);
    // insert reports true only for a new path, so opening the same database again writes no second
    // start line.
    if (watched().insert(normal(database)).second) writeLine(database, "start");
}

void noteBooksCommitted(const std::string& database, bool unsure) {
    if (!reportPath()) return;
    std::lock_guard<std::mutex> lock(booksMutex);
    if (watched().count(normal(database))) writeLine(database, unsure ? "unsure" : "commit");
}

}  // namespace platform::data
