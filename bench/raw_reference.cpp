#include "bench/raw_reference.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace bench {
namespace {

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

sqlite3* openDatabase(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return nullptr;
    sqlite3_busy_timeout(db, 60000);
    exec(db, "PRAGMA journal_mode=WAL");
    exec(db, "PRAGMA synchronous=FULL");
    return db;
}

// One process: `rounds` operations, each starting when the parent lets it go.
int worker(const std::filesystem::path& file, const std::vector<RawUnit>& units, int rounds, int recordBytes,
           int process, int go, int ready, const std::filesystem::path& out) {
    sqlite3* db = openDatabase(file);
    if (db == nullptr) return 1;
    sqlite3_stmt *insert = nullptr, *rewrite = nullptr, *remove = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO rec(k, v) VALUES (?, ?)", -1, &insert, nullptr);
    sqlite3_prepare_v2(db, "UPDATE rec SET v = ? WHERE k = ?", -1, &rewrite, nullptr);
    sqlite3_prepare_v2(db, "DELETE FROM rec WHERE k = ?", -1, &remove, nullptr);
    const std::string value(static_cast<std::size_t>(recordBytes), 'x');
    std::ofstream times(out);
    long serial = 0;
    for (int r = 0; r < rounds; ++r) {
        char c = 'r';
        if (::write(ready, &c, 1) != 1 || ::read(go, &c, 1) != 1) return 1;
        const auto start = std::chrono::steady_clock::now();
        for (const RawUnit& unit : units) {
            exec(db, "BEGIN IMMEDIATE");
            // Rows of this process's own: rewrites and deletes hit rows written before.
            for (int i = 0; i < unit.inserts + unit.deletes; ++i) {
                const std::string key = "p" + std::to_string(process) + "-" + std::to_string(serial++);
                sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_blob(insert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
                sqlite3_step(insert);
                sqlite3_reset(insert);
                if (i < unit.deletes) {
                    sqlite3_bind_text(remove, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                    sqlite3_step(remove);
                    sqlite3_reset(remove);
                }
            }
            for (int i = 0; i < unit.rewrites; ++i) {
                const std::string key = "s" + std::to_string(process) + "-" + std::to_string(i);
                sqlite3_bind_blob(rewrite, 1, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
                sqlite3_bind_text(rewrite, 2, key.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(rewrite);
                sqlite3_reset(rewrite);
            }
            exec(db, "COMMIT");
        }
        times << std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() << '\n';
    }
    sqlite3_finalize(insert);
    sqlite3_finalize(rewrite);
    sqlite3_finalize(remove);
    sqlite3_close(db);
    return times ? 0 : 1;
}

}  // namespace

std::vector<double> rawInLine(const std::filesystem::path& folder, const std::vector<RawUnit>& units, int processes,
                              int rounds, int recordBytes) {
    std::filesystem::create_directories(folder);
    const auto file = folder / "raw.db";
    std::filesystem::remove(file);
    {
        sqlite3* db = openDatabase(file);
        exec(db, "CREATE TABLE rec(k TEXT PRIMARY KEY, v BLOB)");
        exec(db, "BEGIN");
        int most = 0;
        for (const RawUnit& u : units) most = std::max(most, u.rewrites);
        const std::string value(static_cast<std::size_t>(recordBytes), 'x');
        for (int p = 0; p < processes; ++p)
            for (int i = 0; i < most; ++i) {
                const std::string sql = "INSERT INTO rec VALUES ('s" + std::to_string(p) + "-" + std::to_string(i) +
                                        "', zeroblob(" + std::to_string(recordBytes) + "))";
                exec(db, sql.c_str());
            }
        exec(db, "COMMIT");
        sqlite3_close(db);
    }
    int ready[2], go[2];
    if (::pipe(ready) != 0 || ::pipe(go) != 0) return {};
    std::vector<pid_t> pids;
    for (int p = 0; p < processes; ++p) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            ::close(go[1]);
            std::_Exit(worker(file, units, rounds, recordBytes, p, go[0], ready[1],
                              folder / ("raw-" + std::to_string(p) + ".txt")));
        }
        if (pid > 0) pids.push_back(pid);
    }
    ::close(ready[1]);
    ::close(go[0]);
    for (int r = 0; r < rounds; ++r) {
        char c;
        for (std::size_t p = 0; p < pids.size(); ++p)
            if (::read(ready[0], &c, 1) != 1) break;
        const std::string all(pids.size(), 'g');
        if (::write(go[1], all.data(), all.size()) != static_cast<ssize_t>(all.size())) break;
    }
    ::close(go[1]);
    ::close(ready[0]);
    for (pid_t pid : pids) ::waitpid(pid, nullptr, 0);
    std::vector<double> samples;
    for (int p = 0; p < processes; ++p) {
        const auto out = folder / ("raw-" + std::to_string(p) + ".txt");
        std::ifstream in(out);
        for (double ms; in >> ms;) samples.push_back(ms);
        std::filesystem::remove(out);
    }
    for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(folder / (std::string("raw.db") + end));
    return samples;
}

}  // namespace bench
