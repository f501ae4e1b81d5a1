// Helpers for the data-file tests: a station context over a temp folder,
// records built from key values, and other processes started with
// posix_spawn (ostrel-data, the counter drawer).
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/data/indexed_file.h"
#include "tests/support/data_context.h"

extern char** environ;

namespace datatest {

using namespace platform::data;

// The tests run on the server engine (scripts/test.sh, second run).
inline bool onServer() { return !ostrel::testing::testServer().empty(); }

// Runs `sql` on the test's own store of data file `name`, bypassing the layer
// (to damage it): on the file's SQLite database, where the table is "rec",
// or on the test's database, where "rec" stands for the file's table.
inline bool rawSql(const ostrel::testing::TempWorkdir& dir, const std::string& name, std::string sql) {
    if (!onServer()) {
        sqlite3* db = nullptr;
        bool done = sqlite3_open((dir.path() / "DATA" / (name + ".DAT")).c_str(), &db) == SQLITE_OK;
        sqlite3_busy_timeout(db, 5000);
        done = done && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return done;
    }
    for (std::size_t at = sql.find(" rec"); at != std::string::npos; at = sql.find(" rec", at + 1))
        if (at + 4 == sql.size() || sql[at + 4] == ' ') sql.replace(at + 1, 3, "\"" + name + "\"");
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

// A child process with its standard output on a pipe.
struct Child {
    pid_t pid = -1;
    int out = -1;

    // The next line the child writes ("" at end of output).
    std::string readLine() const {
        std::string line;
        char c;
        while (::read(out, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    std::string readAll() const {
        std::string text;
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(out, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }
    int wait() {
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (out >= 0) ::close(out);
        out = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

inline Child spawn(const std::vector<std::string>& args, const std::string& input = "", bool withInput = false) {
    int outPipe[2];
    int inPipe[2] = {-1, -1};
    if (::pipe2(outPipe, O_CLOEXEC) != 0) return {};
    if (withInput && ::pipe2(inPipe, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    if (withInput) posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Child child;
    if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(outPipe[1]);
    child.out = outPipe[0];
    if (withInput) {
        ::close(inPipe[0]);
        std::size_t done = 0;
        while (done < input.size()) {
            ssize_t n = ::write(inPipe[1], input.data() + done, input.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::close(inPipe[1]);
    }
    return child;
}

inline std::string tool() { return (ostrel::testing::binaryDir() / "ostrel-data").string(); }

struct ToolRun {
    int exit = -1;
    std::string out;
};

inline ToolRun runTool(const ostrel::testing::TempWorkdir& dir, std::vector<std::string> args,
                   const std::string& input = "") {
    args.insert(args.begin(), {tool(), "--workdir", dir.path().string()});
    Child child = spawn(args, input, true);
    ToolRun run;
    run.out = child.readAll();
    run.exit = child.wait();
    return run;
}

}  // namespace datatest
