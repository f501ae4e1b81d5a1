// One process of the raw engine's reference (bench/raw_reference.h), started
// by rawInLine through exec, so that it never inherits a benchmark's threads
// or locks (a fork of a threaded benchmark could stop in the allocator before
// its first signal and leave every other process waiting).
//
//   bench_raw_worker FILE UNITS ROUNDS RECORD_BYTES PROCESS GO_FD READY_FD OUT QUEUE
//
// UNITS is "inserts,rewrites,deletes" per unit, units apart by ";" (or the
// shaped form, below). Before each
// round the process writes one byte to READY_FD and waits for one on GO_FD;
// it writes each round's time (ms) as a line of OUT. QUEUE "line" queues the
// processes for the write lock at the operating system (a lock on FILE-line:
// a waiter is woken as soon as it is free, as a station waiting for its write
// turn is); "busy" leaves it to the engine's own busy wait, which sleeps
// between tries, up to 100 ms at a time.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/raw_reference.h"
#include "bench/same_writes.h"

namespace {

struct Unit {
    int inserts = 0;
    int rewrites = 0;
    int deletes = 0;
};

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::vector<Unit> parseUnits(const std::string& text) {
    std::vector<Unit> units;
    std::istringstream in(text);
    for (std::string one; std::getline(in, one, ';');) {
        Unit u;
        if (std::sscanf(one.c_str(), "%d,%d,%d", &u.inserts, &u.rewrites, &u.deletes) == 3) units.push_back(u);
    }
    return units;
}

void step(sqlite3_stmt* statement) {
    sqlite3_step(statement);
    sqlite3_reset(statement);
}

struct Statements {
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* rewrite = nullptr;
    sqlite3_stmt* remove = nullptr;
};

// One unit as one transaction, inside the line's lock when there is one.
// Rewrites and deletes hit this process's own rows, written before.
void runUnit(sqlite3* db, const Statements& s, const Unit& unit, const std::string& value, int process, long& serial,
             int line) {
    if (line >= 0) ::flock(line, LOCK_EX);
    exec(db, "BEGIN IMMEDIATE");
    for (int i = 0; i < unit.inserts + unit.deletes; ++i) {
        const std::string key = "p" + std::to_string(process) + "-" + std::to_string(serial++);
        sqlite3_bind_text(s.insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_blob(s.insert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        step(s.insert);
        if (i < unit.deletes) {
            sqlite3_bind_text(s.remove, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            step(s.remove);
        }
    }
    for (int i = 0; i < unit.rewrites; ++i) {
        const std::string key = "s" + std::to_string(process) + "-" + std::to_string(i);
        sqlite3_bind_blob(s.rewrite, 1, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        sqlite3_bind_text(s.rewrite, 2, key.c_str(), -1, SQLITE_TRANSIENT);
        step(s.rewrite);
    }
    exec(db, "COMMIT");
    if (line >= 0) ::flock(line, LOCK_UN);
}

// The shaped form (bench/raw_reference.h, rawShapedInLine): UNITS is "S"
// then units apart by ";", each unit's tables apart by "/", each
// "alternates,bytes,inserts,rewrites,deletes".
struct Writes {
    bench::RawWrites shape;
    int deleted = 0;  // rows of this process deleted so far
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* rewrite = nullptr;
    sqlite3_stmt* remove = nullptr;
};

std::vector<std::vector<Writes>> parseShaped(const std::string& text) {
    std::vector<std::vector<Writes>> units;
    std::istringstream in(text.substr(1));
    for (std::string unit; std::getline(in, unit, ';');) {
        std::vector<Writes> tables;
        std::istringstream parts(unit);
        for (std::string one; std::getline(parts, one, '/');) {
            Writes w;
            bench::RawWrites& s = w.shape;
            if (std::sscanf(one.c_str(), "%d,%d,%d,%d,%d", &s.alternates, &s.recordBytes, &s.inserts, &s.rewrites,
                            &s.deletes) == 5)
                tables.push_back(w);
        }
        units.push_back(tables);
    }
    return units;
}

bool prepareShaped(sqlite3* db, std::vector<std::vector<Writes>>& units) {
    for (std::size_t u = 0; u < units.size(); ++u)
        for (std::size_t i = 0; i < units[u].size(); ++i) {
            Writes& w = units[u][i];
            const std::string table = bench::rawShapedTable(u, i);
            std::string insert = "INSERT INTO " + table + "(k0", values = "?1";
            for (int a = 1; a <= w.shape.alternates; ++a) {
                insert += ",k" + std::to_string(a);
                values += ",?" + std::to_string(a + 1);
            }
            insert += ",data) VALUES(" + values + ",?" + std::to_string(w.shape.alternates + 2) + ")";
            if (sqlite3_prepare_v2(db, insert.c_str(), -1, &w.insert, nullptr) != SQLITE_OK ||
                sqlite3_prepare_v2(db, ("UPDATE " + table + " SET data=?1 WHERE k0=?2").c_str(), -1, &w.rewrite,
                                   nullptr) != SQLITE_OK ||
                sqlite3_prepare_v2(db, ("DELETE FROM " + table + " WHERE k0=?1").c_str(), -1, &w.remove, nullptr) !=
                    SQLITE_OK)
                return false;
        }
    return true;
}

void runShaped(sqlite3* db, std::vector<Writes>& unit, int process, long& serial, int line) {
    if (line >= 0) ::flock(line, LOCK_EX);
    exec(db, "BEGIN IMMEDIATE");
    const std::string p = std::to_string(process);
    for (Writes& w : unit) {
        const bench::RawWrites& shape = w.shape;
        const std::string value(static_cast<std::size_t>(shape.recordBytes), 'x');
        for (int i = 0; i < shape.inserts; ++i) {
            const std::string key = "i" + p + "-" + std::to_string(serial++);
            sqlite3_bind_text(w.insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            for (int a = 1; a <= shape.alternates; ++a)
                sqlite3_bind_text(w.insert, a + 1, bench::rawAlternateValue(a, key).c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_blob(w.insert, shape.alternates + 2, value.data(), static_cast<int>(value.size()),
                              SQLITE_STATIC);
            step(w.insert);
        }
        for (int i = 0; i < shape.rewrites; ++i) {
            const std::string key = "r" + p + "-" + std::to_string(i);
            sqlite3_bind_blob(w.rewrite, 1, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
            sqlite3_bind_text(w.rewrite, 2, key.c_str(), -1, SQLITE_TRANSIENT);
            step(w.rewrite);
        }
        for (int i = 0; i < shape.deletes; ++i) {
            const std::string key = "d" + p + "-" + std::to_string(w.deleted++);
            sqlite3_bind_text(w.remove, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            step(w.remove);
        }
    }
    exec(db, "COMMIT");
    if (line >= 0) ::flock(line, LOCK_UN);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 10) {
        std::fprintf(stderr,
                     "uso: bench_raw_worker ARCHIVO UNIDADES RONDAS BYTES PROCESO FD_GO FD_READY SALIDA COLA\n");
        return 2;
    }
    const bool shaped = argv[2][0] == 'S';
    const bool same = argv[2][0] == 'C';
    const std::vector<Unit> units = shaped || same ? std::vector<Unit>{} : parseUnits(argv[2]);
    std::vector<std::vector<Writes>> shapedUnits = shaped ? parseShaped(argv[2]) : std::vector<std::vector<Writes>>{};
    const int rounds = std::atoi(argv[3]);
    const int recordBytes = std::atoi(argv[4]);
    const int process = std::atoi(argv[5]);
    const int go = std::atoi(argv[6]);
    const int ready = std::atoi(argv[7]);
#ifdef __GLIBC__
    // The heap's top is kept as the data layer keeps it (platform/data/store.cpp),
    // so that the reference does not pay for memory given back at each statement.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 4 << 20);
#endif
    // Nor the engine's count of allocations, which the data layer turns off too.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    // And its statement journals stay in memory as the data layer's do.
    sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, 1 << 20);
    sqlite3* db = nullptr;
    if (sqlite3_open(argv[1], &db) != SQLITE_OK) return 1;
    sqlite3_busy_timeout(db, 60000);
    exec(db, "PRAGMA journal_mode=WAL");
    exec(db, "PRAGMA synchronous=FULL");
    Statements s;
    sqlite3_prepare_v2(db, "INSERT INTO rec(k, v) VALUES (?, ?)", -1, &s.insert, nullptr);
    sqlite3_prepare_v2(db, "UPDATE rec SET v = ? WHERE k = ?", -1, &s.rewrite, nullptr);
    sqlite3_prepare_v2(db, "DELETE FROM rec WHERE k = ?", -1, &s.remove, nullptr);
    if (shaped && !prepareShaped(db, shapedUnits)) return 1;
    // The same writes' checkpoints are run between rounds (raw_reference.cpp).
    if (same) exec(db, "PRAGMA wal_autocheckpoint=0");
    // The same-writes form (rawSameInLine): UNITS is "C" then the folder of
    // the captures; this process makes the transactions of
    // capture-<PROCESS+1>.txt, as many a round as they divide into.
    bench::SameStatements sameStatements{db, {}};
    const std::vector<bench::SameUnit> sameUnits =
        same ? bench::parseCapture(std::string(argv[2] + 1) + "/capture-" + std::to_string(process + 1) + ".txt",
                                   sameStatements)
             : std::vector<bench::SameUnit>{};
    const std::size_t samePerRound = std::max<std::size_t>(1, sameUnits.size() / static_cast<std::size_t>(rounds));
    const std::string value(static_cast<std::size_t>(recordBytes), 'x');
    const int line = std::string(argv[9]) == "line"
                         ? ::open((std::string(argv[1]) + "-line").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)
                         : -1;
    std::ofstream times(argv[8]);
    long serial = 0;
    for (int r = 0; r < rounds; ++r) {
        char c = 'r';
        if (::write(ready, &c, 1) != 1 || ::read(go, &c, 1) != 1) return 1;
        const auto start = std::chrono::steady_clock::now();
        for (const Unit& unit : units) runUnit(db, s, unit, value, process, serial, line);
        for (auto& unit : shapedUnits) runShaped(db, unit, process, serial, line);
        for (std::size_t u = static_cast<std::size_t>(r) * samePerRound;
             u < std::min(sameUnits.size(), (static_cast<std::size_t>(r) + 1) * samePerRound); ++u)
            bench::runSame(db, sameUnits[u], line);
        times << std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() << '\n';
    }
    for (auto& unit : shapedUnits)
        for (Writes& w : unit)
            for (sqlite3_stmt* statement : {w.insert, w.rewrite, w.remove}) sqlite3_finalize(statement);
    sameStatements.finalize();
    sqlite3_finalize(s.insert);
    sqlite3_finalize(s.rewrite);
    sqlite3_finalize(s.remove);
    sqlite3_close(db);
    return times ? 0 : 1;
}
