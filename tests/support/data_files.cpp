// Damaging shared data files in a test (see data_files.h).
#include "tests/support/data_files.h"

#include <sqlite3.h>

#include "platform/data/sqlite_pool.h"

namespace ostrel::testing {

std::filesystem::path sharedDatabase(const std::filesystem::path& workdir) { return workdir / "DATA" / "OSTREL.DB"; }

bool sharedSql(const std::filesystem::path& workdir, const std::string& name, std::string sql) {
    // Replaces only a free-standing rec, bounded by a space, an opening parenthesis, a semicolon
    // or the text's ends: with name X, "DELETE FROM rec;" becomes DELETE FROM "X"; while "records"
    // stays.
    for (std::size_t at = sql.find("rec"); at != std::string::npos; at = sql.find("rec", at + 1)) {
        const bool alone = (at == 0 || sql[at - 1] == ' ' || sql[at - 1] == '(') &&
                           (at + 3 == sql.size() || sql[at + 3] == ' ' || sql[at + 3] == ';');
        if (alone) sql.replace(at, 3, "\"" + name + "\"");
    }
    // Pooled handles of the station would keep a table they checked.
    platform::data::drainSqlitePool();
    sqlite3* db = nullptr;
    // Opened without the create flag, so a missing database gives false instead of a new empty
    // file. The timeout lets the statement wait up to five seconds for another connection's lock.
    bool done = sqlite3_open_v2(sharedDatabase(workdir).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    sqlite3_busy_timeout(db, 5000);
    done = done && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

// The table and its three meta rows go together; dataFileExists looks at the format row, so it
// answers false afterwards.
bool removeDataFile(const std::filesystem::path& workdir, const std::string& name) {
    return sharedSql(workdir, name,
                     "DROP TABLE IF EXISTS rec; DELETE FROM meta WHERE name IN ('" + name + "/format','" + name +
                         "/record_length','" + name + "/keys')");
}

// Asks the meta table, not the data table: a file emptied or damaged by damageDataFile still
// exists. A database that cannot be opened, or has no meta table, counts as no file.
bool dataFileExists(const std::filesystem::path& workdir, const std::string& name) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(sharedDatabase(workdir).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* stmt = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM meta WHERE name=?1", -1, &stmt, nullptr) == SQLITE_OK) {
        const std::string key = name + "/format";
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        found = sqlite3_step(stmt) == SQLITE_ROW;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return found;
}

// Changes only the stored format value; the table and its records stay as they were.
bool damageDataFile(const std::filesystem::path& workdir, const std::string& name) {
    return sharedSql(workdir, name, "UPDATE meta SET value='otro formato' WHERE name='" + name + "/format'");
}

}  // namespace ostrel::testing
