// bench_data DIR --multi-file-commit [UNITS]: the durable commit of one
// operation that writes several data files, in two layouts of the embedded
// engine, raw SQLite on the same disk, one process:
//   one database a file: each file its own WAL database, each committed on
//     its own (synchronous=FULL): one sync per file, and no atomicity across
//     files (a station killed between two commits leaves half);
//   attached, rollback journal: the same files attached to one connection,
//     one transaction (atomic across files through a super-journal, several
//     syncs a commit);
//   one database, tables: the files as tables of one WAL database, one
//     transaction, one sync a commit.
// Each unit inserts one 200-byte row into each of FILES files (8: an
// invoice's counter, lines, stocks, movements, products, header, order lines,
// order header). Prints p50/p99/max per unit and the ratio to the one-database figure.
#include "multi_file_commit.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFiles = 8;

struct Figures {
    double p50 = 0, p99 = 0, max = 0;
};

Figures timeUnits(int units, const std::function<bool()>& unit) {
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(units));
    for (int i = 0; i < units; ++i) {
        const auto start = Clock::now();
        if (!unit()) return {};
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double f) { return ms[static_cast<std::size_t>(f * static_cast<double>(ms.size() - 1))]; };
    return {at(0.5), at(0.99), ms.back()};
}

bool exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return true;
    std::fprintf(stderr, "%s: %s\n", sql.c_str(), error ? error : "?");
    sqlite3_free(error);
    return false;
}

sqlite3* openDb(const std::filesystem::path& path, const char* journal) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return nullptr;
    exec(db, std::string("PRAGMA journal_mode=") + journal);
    exec(db, "PRAGMA synchronous=FULL");
    return db;
}

const std::string kRow = "x'" + std::string(400, 'a') + "'";

std::string insertInto(const std::string& table) { return "INSERT INTO " + table + "(data) VALUES(" + kRow + ")"; }

std::string createTable(const std::string& table) {
    return "CREATE TABLE IF NOT EXISTS " + table + "(id INTEGER PRIMARY KEY, data BLOB NOT NULL)";
}

}  // namespace

int runMultiFileCommit(const std::string& dir, int units) {
    const std::filesystem::path root = std::filesystem::path(dir) / "multi-file-commit";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);

    // One database a file, committed one after another.
    std::vector<sqlite3*> files;
    for (int f = 0; f < kFiles; ++f) {
        sqlite3* db = openDb(root / ("F" + std::to_string(f) + ".DAT"), "WAL");
        if (!db || !exec(db, createTable("rec"))) return 1;
        files.push_back(db);
    }
    const Figures perFile = timeUnits(units, [&] {
        for (sqlite3* db : files)
            if (!exec(db, "BEGIN IMMEDIATE") || !exec(db, insertInto("rec")) || !exec(db, "COMMIT")) return false;
        return true;
    });

    // The same files attached to one connection in rollback-journal mode.
    sqlite3* attached = openDb(root / "A0.DAT", "DELETE");
    if (!attached || !exec(attached, createTable("rec"))) return 1;
    for (int f = 1; f < kFiles; ++f) {
        const std::string name = "a" + std::to_string(f);
        if (!exec(attached, "ATTACH '" + (root / ("A" + std::to_string(f) + ".DAT")).string() + "' AS " + name) ||
            !exec(attached, "PRAGMA " + name + ".journal_mode=DELETE") ||
            !exec(attached, "PRAGMA " + name + ".synchronous=FULL") || !exec(attached, createTable(name + ".rec")))
            return 1;
    }
    const Figures attachedFigures = timeUnits(units, [&] {
        if (!exec(attached, "BEGIN IMMEDIATE")) return false;
        if (!exec(attached, insertInto("main.rec"))) return false;
        for (int f = 1; f < kFiles; ++f)
            if (!exec(attached, insertInto("a" + std::to_string(f) + ".rec"))) return false;
        return exec(attached, "COMMIT");
    });

    // One WAL database, one table a file.
    sqlite3* shared = openDb(root / "DATOS.DB", "WAL");
    if (!shared) return 1;
    for (int f = 0; f < kFiles; ++f)
        if (!exec(shared, createTable("t" + std::to_string(f)))) return 1;
    const Figures oneDatabase = timeUnits(units, [&] {
        if (!exec(shared, "BEGIN IMMEDIATE")) return false;
        for (int f = 0; f < kFiles; ++f)
            if (!exec(shared, insertInto("t" + std::to_string(f)))) return false;
        return exec(shared, "COMMIT");
    });

    for (sqlite3* db : files) sqlite3_close(db);
    sqlite3_close(attached);
    sqlite3_close(shared);
    std::filesystem::remove_all(root);

    std::printf("one operation writing %d files, %d operations, one process (ms per operation)\n", kFiles, units);
    std::printf("%-44s %8s %8s %8s %8s\n", "layout", "p50", "p99", "max", "p50 x");
    auto line = [&](const char* name, const Figures& f) {
        std::printf("%-44s %8.3f %8.3f %8.3f %8.2f\n", name, f.p50, f.p99, f.max,
                    oneDatabase.p50 > 0 ? f.p50 / oneDatabase.p50 : 0.0);
    };
    line("one database a file, 8 commits (WAL)", perFile);
    line("attached databases, 1 commit (rollback journal)", attachedFigures);
    line("one database, 8 tables, 1 commit (WAL)", oneDatabase);
    return 0;
}
