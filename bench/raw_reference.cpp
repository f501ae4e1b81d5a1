/*
 * Times plain SQLite writes made by several processes at once, as a yardstick for the benchmarks.
 * Each public timing function prepares raw.db in its folder, either with freshly seeded tables or
 * as a copy of a snapshot, and describes the work as one text whose first character tells its
 * form: S for shaped tables, C for a folder of captures, a digit for plain units. The text goes to
 * runProcesses, which starts the workers, releases them round by round through pipes and pools the
 * milliseconds they leave in text files. An empty result means that preparation or a worker
 * failed.
 */
#include "bench/raw_reference.h"

#include <poll.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/same_writes.h"
#include "records/data_catalogue.h"

namespace bench {
namespace {

// SQLite's own error text is dropped; callers learn only that a statement failed and stop at the
// first false.
bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The mean stored length of a file's records in a shared database, rounded
// up; 0 when there is none to measure.
int storedLength(const std::filesystem::path& database, std::string_view file) {
    // Checked first so that a path not yet written simply yields 0, the value that makes
    // rawWritesOf keep the catalogue's length.
    if (database.empty() || !std::filesystem::exists(database)) return 0;
    sqlite3* db = nullptr;
    int length = 0;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        // The name is quoted because one with a hyphen, such as PEDIDOS-R, would not parse bare.
        // An empty table averages to NULL, which reads as 0.0 and so gives 0; a mean of 812.3
        // gives 813.
        const std::string sql = "SELECT avg(length(data)) FROM \"" + std::string(file) + "\"";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
            length = static_cast<int>(std::ceil(sqlite3_column_double(q, 0)));
        // Finalizing a null statement does nothing, so a failed prepare needs no branch of its
        // own. Likewise the close below also follows a failed open, since SQLite may still have
        // handed back a handle that must be released.
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return length;
}

// The table every process writes, with the rows each process rewrites.
bool prepareTable(const std::filesystem::path& file, const std::vector<RawUnit>& units, int processes,
                  int recordBytes) {
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return false;
    // The journal mode has to be set before BEGIN, as it cannot change inside a transaction. WAL
    // mode is kept in the file, so later connections find it. One transaction around the inserts
    // avoids a commit per row.
    bool ok = exec(db, "PRAGMA journal_mode=WAL") && exec(db, "CREATE TABLE rec(k TEXT PRIMARY KEY, v BLOB)") &&
              exec(db, "BEGIN");
    // The units share one set of rows, so the largest need is enough: units with 2 and 5 rewrites
    // give process 0 the rows s0-0 to s0-4. The process number in the key keeps the sets apart.
    int most = 0;
    for (const RawUnit& u : units) most = std::max(most, u.rewrites);
    for (int p = 0; ok && p < processes; ++p)
        for (int i = 0; ok && i < most; ++i) {
            const std::string sql = "INSERT INTO rec VALUES ('s" + std::to_string(p) + "-" + std::to_string(i) +
                                    "', zeroblob(" + std::to_string(recordBytes) + "))";
            ok = exec(db, sql.c_str());
        }
    ok = ok && exec(db, "COMMIT");
    // If a step failed, the transaction is still open and closing the connection rolls it back.
    sqlite3_close(db);
    return ok;
}

// With two alternates the columns are k0, k1, k2 and data. Keys are pasted into the statement
// between single quotes, so they must contain none; the callers build them from a letter, digits
// and a hyphen.
bool insertShaped(sqlite3* db, const std::string& table, const RawWrites& w, const std::string& key) {
    std::string sql = "INSERT INTO " + table + "(k0";
    std::string values = "'" + key + "'";
    for (int a = 1; a <= w.alternates; ++a) {
        sql += ",k" + std::to_string(a);
        values += ",'" + bench::rawAlternateValue(a, key) + "'";
    }
    sql += ",data) VALUES(" + values + ",zeroblob(" + std::to_string(w.recordBytes) + "))";
    return exec(db, sql.c_str());
}

// One table a file of each unit, with the rows each process rewrites and deletes.
bool prepareShaped(const std::filesystem::path& file, const std::vector<RawShapedUnit>& units, int processes,
                   int rounds) {
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return false;
    // The engine's own page size, which the shared database keeps too.
    bool ok = exec(db, "PRAGMA journal_mode=WAL") && exec(db, "BEGIN");
    for (std::size_t u = 0; ok && u < units.size(); ++u)
        for (std::size_t i = 0; ok && i < units[u].size(); ++i) {
            const RawWrites& w = units[u][i];
            const std::string table = rawShapedTable(u, i);
            // Column k0 is unique through its own constraint, while the alternates get ordinary
            // indexes below and may repeat. The integer id is the table's row number, so each
            // insert maintains the table plus one index per key.
            std::string create = "CREATE TABLE " + table + "(id INTEGER PRIMARY KEY, k0 BLOB NOT NULL UNIQUE";
            for (int a = 1; a <= w.alternates; ++a) create += ",k" + std::to_string(a) + " BLOB NOT NULL";
            ok = exec(db, (create + ",data BLOB NOT NULL)").c_str());
            for (int a = 1; ok && a <= w.alternates; ++a)
                ok = exec(db, ("CREATE INDEX \"t" + std::to_string(u) + "_" + std::to_string(i) + "_k" +
                               std::to_string(a) + "\" ON " + table + "(k" + std::to_string(a) + ")")
                                  .c_str());
            for (int p = 0; ok && p < processes; ++p) {
                // Rewritten rows survive a round, so one set per process serves them all, unlike
                // the deleted rows that follow.
                for (int r = 0; ok && r < w.rewrites; ++r)
                    ok = insertShaped(db, table, w, "r" + std::to_string(p) + "-" + std::to_string(r));
                // A deleted row can be used once only, so there is a set for each round: 2 deletes
                // over 50 rounds seed d0-0 to d0-99 for process 0.
                for (int d = 0; ok && d < w.deletes * rounds; ++d)
                    ok = insertShaped(db, table, w, "d" + std::to_string(p) + "-" + std::to_string(d));
            }
        }
    ok = ok && exec(db, "COMMIT");
    sqlite3_close(db);
    return ok;
}

// Files are split by a slash and units by a semicolon; the five numbers are alternates, record
// bytes, inserts, rewrites and deletes. A unit of two files followed by a unit of one might read
// S2,300,1,0,0/0,120,0,1,0;1,80,0,0,1.
std::string shapedText(const std::vector<RawShapedUnit>& units) {
    std::string text = "S";
    for (std::size_t u = 0; u < units.size(); ++u) {
        if (u > 0) text += ";";
        for (std::size_t i = 0; i < units[u].size(); ++i) {
            const RawWrites& w = units[u][i];
            text += (i > 0 ? "/" : "") + std::to_string(w.alternates) + "," + std::to_string(w.recordBytes) + "," +
                    std::to_string(w.inserts) + "," + std::to_string(w.rewrites) + "," + std::to_string(w.deletes);
        }
    }
    return text;
}

// Two units might read 1,2,0;3,0,1, being inserts, rewrites and deletes. The record size is not in
// this text and travels as a separate argument.
std::string unitsText(const std::vector<RawUnit>& units) {
    std::string text;
    for (const RawUnit& u : units)
        text += (text.empty() ? "" : ";") + std::to_string(u.inserts) + "," + std::to_string(u.rewrites) + "," +
                std::to_string(u.deletes);
    return text;
}

// The worker program beside the running benchmark.
std::filesystem::path workerProgram() {
    // The link names the running executable, so the worker is found whatever the current directory
    // is; only if it cannot be read is the current directory tried.
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(".") : self.parent_path()) / "bench_raw_worker";
}

struct Worker {
    pid_t pid = -1;
    int go = -1;  // this worker's own start signal: a fast worker never takes another's
    // Set once waitpid has collected the process. After that its number may belong to another
    // process, so it must be neither signalled nor waited for again.
    bool done = false;
};

// Starts one worker: the argument vector is built before the fork, so the
// child only closes, execs and exits.
Worker start(const std::vector<std::string>& arguments, int goRead, int goWrite, int readyRead) {
    // The pointers refer to the strings in arguments, which must stay unchanged until the exec;
    // execv also needs the null at the end.
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    // The child keeps the read end of its start pipe and the write end of the ready pipe. Both
    // stay open across execv, and the worker learns their numbers from its arguments.
    if (pid == 0) {
        ::close(goWrite);
        ::close(readyRead);
        ::execv(argv[0], argv.data());
        // Reached only when execv fails. _Exit skips the exit handlers and the flushing of output
        // buffers copied from the parent, which would otherwise print twice.
        std::_Exit(127);
    }
    ::close(goRead);
    return {pid, goWrite, false};
}

// True when a worker has ended before its rounds were done.
bool anyEnded(std::vector<Worker>& workers) {
    // WNOHANG returns at once, with 0 for a worker still running. The loop goes through all of
    // them before answering, so each one that has ended is collected and marked.
    for (Worker& w : workers)
        if (!w.done && ::waitpid(w.pid, nullptr, WNOHANG) == w.pid) w.done = true;
    for (const Worker& w : workers)
        if (w.done) return true;
    return false;
}

// Waits for one ready byte from every worker, watching for a worker that died.
bool collectReady(int ready, std::vector<Worker>& workers) {
    // Bytes are counted, not senders. That works as long as a worker sends one byte and then waits
    // for its start signal, so that no byte of the next round can arrive early.
    for (std::size_t got = 0; got < workers.size();) {
        pollfd fd{ready, POLLIN, 0};
        // The other workers keep the pipe open when one dies, so its death does not wake the poll.
        // The one-second timeout, or an interrupting signal, leads to the anyEnded check instead
        // of an endless wait.
        const int n = ::poll(&fd, 1, 1000);
        if (n > 0) {
            char c;
            if (::read(ready, &c, 1) != 1) return false;
            ++got;
        } else if (n < 0 && errno != EINTR) {
            return false;
        } else if (anyEnded(workers)) {
            return false;
        }
    }
    return true;
}

// Runs the processes over the prepared database, each round started together.
// Between two rounds of the same-writes reference, while no process is
// writing: the writes the benchmark itself made before the round's
// operations (setup-<round>.txt beside the captures, when there is one) are
// made, untimed, as one transaction; then the log is copied into the
// database, so that the rounds time the writes alone, never a checkpoint.
void betweenSameRounds(const std::filesystem::path& folder, const std::filesystem::path& file, int round) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        const auto setup = folder / ("setup-" + std::to_string(round) + ".txt");
        if (std::filesystem::exists(setup)) {
            SameStatements statements{db, {}};
            SameUnit all;
            // The captured units are joined into one, so they are committed together rather than
            // unit by unit.
            for (SameUnit& unit : parseCapture(setup.string(), statements))
                all.insert(all.end(), unit.begin(), unit.end());
            runSame(db, all);
            // Must come before the close: sqlite3_close refuses a connection that still has
            // prepared statements.
            statements.finalize();
        }
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

std::vector<double> runProcesses(const std::filesystem::path& folder, const std::filesystem::path& file,
                                 const std::string& units, int processes, int rounds, int recordBytes, RawQueue queue) {
    int ready[2];
    if (::pipe(ready) != 0) return {};
    std::vector<Worker> workers;
    for (int p = 0; p < processes; ++p) {
        int go[2];
        if (::pipe(go) != 0) break;
        workers.push_back(start(
            {workerProgram().string(), file.string(), units, std::to_string(rounds), std::to_string(recordBytes),
             std::to_string(p), std::to_string(go[0]), std::to_string(ready[1]),
             (folder / ("raw-" + std::to_string(p) + ".txt")).string(), queue == RawQueue::Line ? "line" : "busy"},
            go[0], go[1], ready[0]));
    }
    ::close(ready[1]);
    // A failed pipe ends the loop above early and shows here as too few workers. The parent has
    // just closed its own write end of the ready pipe, so if all workers die the read meets end of
    // file and collectReady returns false.
    bool ok = static_cast<int>(workers.size()) == processes;
    // No ready bytes are awaited after the last start signal, so workers that finish normally are
    // not taken for dead ones.
    for (int r = 0; ok && r < rounds; ++r) {
        ok = collectReady(ready[0], workers);
        // All workers have reported ready and none has been released, so the database is idle.
        // Rounds are numbered from 1 here: the first pass uses setup-1.txt.
        if (ok && units[0] == 'C') betweenSameRounds(units.substr(1), file, r + 1);
        for (const Worker& w : workers)
            if (ok && ::write(w.go, "g", 1) != 1) ok = false;
    }
    for (Worker& w : workers) {
        ::close(w.go);
        // After a failure the remaining workers may be waiting for a signal that will not come,
        // and the wait below would hang. On success that wait also ensures the workers have
        // finished their files before they are read.
        if (!ok && !w.done) ::kill(w.pid, SIGKILL);
        if (!w.done) ::waitpid(w.pid, nullptr, 0);
    }
    ::close(ready[0]);
    std::vector<double> samples;
    for (int p = 0; p < processes; ++p) {
        const auto out = folder / ("raw-" + std::to_string(p) + ".txt");
        std::ifstream in(out);
        // After a failure nothing is read, so partial figures are never returned, but the files
        // are still removed.
        for (double ms; ok && in >> ms;) samples.push_back(ms);
        std::filesystem::remove(out);
    }
    for (const char* end : {"", "-wal", "-shm", "-line"})
        std::filesystem::remove(folder / (std::string("raw.db") + end));
    if (!ok)
        std::fprintf(stderr, "referencia cruda: un proceso de %s terminó antes de tiempo\n", workerProgram().c_str());
    return samples;
}

}  // namespace

RawWrites rawWritesOf(std::string_view file, int inserts, int rewrites, int deletes,
                      const std::filesystem::path& storedIn) {
    const platform::data::CatalogueEntry* entry = records::dataCatalogue()->find(file);
    if (!entry) return RawWrites{0, 1200, inserts, rewrites, deletes};
    // The first key becomes k0, so a layout with three keys has two alternates. A file absent from
    // the catalogue was given none and 1200 bytes above.
    RawWrites writes{static_cast<int>(entry->layout.keys.size()) - 1, entry->layout.recordLength, inserts, rewrites,
                     deletes};
    if (const int stored = storedLength(storedIn, file); stored > 0) writes.recordBytes = stored;
    return writes;
}

std::vector<double> rawInLine(const std::filesystem::path& folder, const std::vector<RawUnit>& units, int processes,
                              int rounds, int recordBytes, RawQueue queue) {
    std::filesystem::create_directories(folder);
    const auto file = folder / "raw.db";
    if (!prepareTable(file, units, processes, recordBytes)) return {};
    return runProcesses(folder, file, unitsText(units), processes, rounds, recordBytes, queue);
}

std::vector<double> rawShapedInLine(const std::filesystem::path& folder, const std::vector<RawShapedUnit>& units,
                                    int processes, int rounds) {
    std::filesystem::create_directories(folder);
    const auto file = folder / "raw.db";
    if (!prepareShaped(file, units, processes, rounds)) return {};
    // The record size is passed as 0 because the shaped text already carries one for each file.
    return runProcesses(folder, file, shapedText(units), processes, rounds, 0, RawQueue::Line);
}

// Unlike the two functions above, this one does not create the folder: it must already hold the
// captures, since the same path is passed on after the C. Only the snapshot's main file is copied,
// so changes still sitting in a log beside it would be left behind.
std::vector<double> rawSameInLine(const std::filesystem::path& folder, const std::filesystem::path& snapshot,
                                  int processes, int rounds) {
    const auto file = folder / "raw.db";
    std::error_code error;
    // Old files must go first: copy_file fails when the target exists, and a log left from another
    // database must not lie beside the new copy.
    for (const char* end : {"", "-wal", "-shm", "-line"})
        std::filesystem::remove(folder / (std::string("raw.db") + end));
    std::filesystem::copy_file(snapshot, file, error);
    if (error) return {};
    return runProcesses(folder, file, "C" + folder.string(), processes, rounds, 0, RawQueue::Line);
}

}  // namespace bench
