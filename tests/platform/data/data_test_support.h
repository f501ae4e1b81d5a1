// Helpers for the data-file tests: a station context over a temp folder,
// records built from key values, and ostrel-data run over the folder.
#pragma once

#include <libpq-fe.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/data/indexed_file.h"
#include "tests/support/child_process.h"
#include "tests/support/data_context.h"

namespace datatest {

using namespace platform::data;

// The tests run on the server engine (scripts/test.sh, second run).
inline bool onServer() { return !ostrel::testing::testServer().empty(); }

// Runs `sql` on the test's own store of data file `name`, bypassing the layer
// (to damage it), where "rec" stands for the file's table: on the folder's
// shared SQLite database, or on the test's server database.
inline bool rawSql(const ostrel::testing::TempWorkdir& dir, const std::string& name, std::string sql) {
    for (std::size_t at = sql.find(" rec"); at != std::string::npos; at = sql.find(" rec", at + 1))
        if (at + 4 == sql.size() || sql[at + 4] == ' ') sql.replace(at + 1, 3, "\"" + name + "\"");
    if (!onServer()) {
        sqlite3* db = nullptr;
        bool done = sqlite3_open((dir.path() / "DATA" / "OSTREL.DB").c_str(), &db) == SQLITE_OK;
        sqlite3_busy_timeout(db, 5000);
        done = done && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return done;
    }
    // x'..' blobs become bytea literals.
    for (std::size_t at = sql.find("x'"); at != std::string::npos; at = sql.find("x'", at + 1))
        sql.replace(at, 2, "'\\x");
    PGconn* conn = PQconnectdb(dir.dataLocation().c_str());
    PGresult* r = PQexec(conn, sql.c_str());
    bool done = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    PQfinish(conn);
    return done;
}

// What a lock provider is asked for about data file `name`: its file, or on
// a server its table.
inline std::filesystem::path lockName(const ostrel::testing::TempWorkdir& dir, const std::string& name) {
    return onServer() ? std::filesystem::path(name) : dir.path() / "DATA" / (name + ".DAT");
}

inline DataContext contextFor(const ostrel::testing::TempWorkdir& dir, std::string station = "") {
    return ostrel::testing::dataContext(dir, station);
}

// A record with `text` placed at `offset` (the rest blanks).
inline void put(IndexedFile& file, int offset, std::string_view text) {
    std::copy(text.begin(), text.end(), file.area().begin() + offset);
}

inline std::string tool() { return (ostrel::testing::binaryDir() / "ostrel-data").string(); }

struct ToolRun {
    int exit = -1;
    std::string out;
};

// ostrel-data on `dir` with `args`, `input` on its standard input; its
// standard error folded into the output when `withErrors` (what it says).
inline ToolRun runTool(const ostrel::testing::TempWorkdir& dir, std::vector<std::string> args,
                       const std::string& input = "", bool withErrors = false) {
    args.insert(args.begin(), {tool(), "--workdir", dir.path().string()});
    if (withErrors) args.insert(args.begin(), {"/bin/sh", "-c", "exec \"$@\" 2>&1", "sh"});
    ostrel::testing::ChildProcess child(args, {.input = input});
    ToolRun run;
    run.out = child.readAll();
    run.exit = child.wait();
    return run;
}

}  // namespace datatest
