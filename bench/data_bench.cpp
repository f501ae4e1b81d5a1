// bench_data: median cost per operation of the indexed-file layer beside raw
// SQLite doing the same work, on a PEDIDOS-R file of N records (1,217 bytes),
// measured with Google Benchmark. With OSTREL_DATA naming a PostgreSQL
// database the layer runs on the server engine and the raw side is libpq
// doing the same work on a table of the same shape in that database.
//
//   [OSTREL_DATA=postgresql://…] bench_data DIR [N] [PROCS] [--benchmark_filter=...]
//   bench_data DIR --counter-draws [DRAWS]   (counter_draws.cpp)
//
// Each benchmark runs one operation through the layer and raw SQLite in turn
// (on two files of the same shape), times every call on its own and reports
// the medians as the counters layer_us and raw_us; a table of layer against
// raw SQLite follows. With PROCS > 1 the same benchmarks run in that many
// processes at once over the same files, every operation starting in all of
// them together, each process printing its own table.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <libpq-fe.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_run.h"
#include "bench/bench_support.h"
#include "counter_draws.h"
#include "multi_file_commit.h"
#include "platform/data/data_location.h"
#include "platform/data/indexed_file.h"
#include "records/data_catalogue.h"

extern char** environ;

using namespace platform::data;
using Clock = std::chrono::steady_clock;

namespace {

std::string key28(long n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%028ld", n);
    return buf;
}

// Keys 1+28 unique; 29+23 ten records per value; 52+20 N/1000 per value.
std::string recordFor(long n) {
    std::string r(1217, ' ');
    r.replace(1, 28, key28(n));
    char line[32];
    std::snprintf(line, sizeof line, "%020ld%03ld", n / 10, n % 10);
    r.replace(29, 23, line);
    char product[32];
    std::snprintf(product, sizeof product, "P%019ld", n % 1000);
    r.replace(52, 20, product);
    return r;
}

void layerCreate(const DataContext& context, long n) {
    IndexedFile file(context, "PEDIDOS-R");
    bench::must(file.open(OpenMode::Create));
    {
        BulkScope bulk(file);
        for (long i = 0; i < n; ++i) {
            file.setRecord(recordFor(i * 2));
            bench::must(file.write());
        }
        bench::must(bulk.finish());
    }
    (void)file.close();
}

// The raw side: the same work straight on the engine's own interface, on a
// table of the same shape.
class Raw {
public:
    virtual ~Raw() = default;
    virtual void create(long n) = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    // The record whose key 0 (or 1, its first duplicate) is `value`: its id.
    virtual std::int64_t read(int key, const std::string& value) = 0;
    // `count` records in key order after `from`.
    virtual void browse(std::string from, int count) = 0;
    virtual void write(const std::string& record) = 0;
    virtual void rewrite(std::int64_t id, const std::string& data) = 0;
    virtual bool lock(std::int64_t id) = 0;
    virtual void unlock(std::int64_t id) = 0;
};

class SqliteRaw : public Raw {
public:
    explicit SqliteRaw(std::string path) : path_(std::move(path)) {}
    void create(long n) override {
        ::unlink(path_.c_str());
        sqlite3* db;
        sqlite3_open(path_.c_str(), &db);
        sqlite3_exec(
            db,
            "PRAGMA journal_mode=WAL; CREATE TABLE rec(id INTEGER PRIMARY KEY, ver INTEGER NOT NULL DEFAULT 0,"
            "k0 BLOB NOT NULL UNIQUE, k1 BLOB NOT NULL, s1 INTEGER NOT NULL, k2 BLOB NOT NULL, s2 INTEGER NOT NULL,"
            "data BLOB NOT NULL); CREATE INDEX rec_k1 ON rec(k1,s1); CREATE INDEX rec_k2 ON rec(k2,s2); BEGIN",
            nullptr, nullptr, nullptr);
        sqlite3_stmt* ins;
        sqlite3_prepare_v2(db, "INSERT INTO rec(k0,k1,s1,k2,s2,data) VALUES(?,?,?,?,?,?)", -1, &ins, nullptr);
        for (long i = 0; i < n; ++i) {
            std::string r = recordFor(i * 2);
            sqlite3_bind_blob(ins, 1, r.data() + 1, 28, SQLITE_TRANSIENT);
            sqlite3_bind_blob(ins, 2, r.data() + 29, 23, SQLITE_TRANSIENT);
            sqlite3_bind_int64(ins, 3, 1);
            sqlite3_bind_blob(ins, 4, r.data() + 52, 20, SQLITE_TRANSIENT);
            sqlite3_bind_int64(ins, 5, i / 1000 + 1);
            sqlite3_bind_blob(ins, 6, r.data(), 1217, SQLITE_TRANSIENT);
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    void open() override {
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db_, 5000);
        sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        lockFd_ = ::open((path_ + ".lck").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        byK_[0] = prepare("SELECT id,ver,data FROM rec WHERE k0=?");
        byK_[1] = prepare("SELECT id,ver,data FROM rec WHERE k1=? ORDER BY s1 LIMIT 1");
        next_ = prepare("SELECT id,ver,k0,data FROM rec WHERE k0>? ORDER BY k0 LIMIT 1");
        ins_ = prepare("INSERT INTO rec(k0,k1,s1,k2,s2,data) VALUES(?,?,1,?,1,?)");
        upd_ = prepare("UPDATE rec SET ver=ver+1,data=? WHERE id=?");
    }
    void close() override {
        for (sqlite3_stmt* st : {byK_[0], byK_[1], next_, ins_, upd_}) sqlite3_finalize(st);
        sqlite3_close_v2(db_);
        ::close(lockFd_);
    }
    std::int64_t read(int key, const std::string& value) override {
        sqlite3_stmt* st = byK_[key];
        sqlite3_bind_blob(st, 1, value.data(), int(value.size()), SQLITE_STATIC);
        std::int64_t id = 0;
        if (sqlite3_step(st) == SQLITE_ROW) {
            id = sqlite3_column_int64(st, 0);
            std::string copy(static_cast<const char*>(sqlite3_column_blob(st, 2)), size_t(sqlite3_column_bytes(st, 2)));
            benchmark::DoNotOptimize(copy);
        }
        sqlite3_reset(st);
        return id;
    }
    void browse(std::string k, int count) override {
        for (int i = 0; i < count; ++i) {
            sqlite3_bind_blob(next_, 1, k.data(), int(k.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(next_) == SQLITE_ROW) {
                k.assign(static_cast<const char*>(sqlite3_column_blob(next_, 2)), 28);
                std::string copy(static_cast<const char*>(sqlite3_column_blob(next_, 3)), 1217);
                benchmark::DoNotOptimize(copy);
            }
            sqlite3_reset(next_);
        }
    }
    void write(const std::string& r) override {
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_blob(ins_, 1, r.data() + 1, 28, SQLITE_STATIC);
        sqlite3_bind_blob(ins_, 2, r.data() + 29, 23, SQLITE_STATIC);
        sqlite3_bind_blob(ins_, 3, r.data() + 52, 20, SQLITE_STATIC);
        sqlite3_bind_blob(ins_, 4, r.data(), 1217, SQLITE_STATIC);
        const int stepped = sqlite3_step(ins_);
        sqlite3_reset(ins_);
        commit(stepped);
    }
    void rewrite(std::int64_t id, const std::string& data) override {
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_blob(upd_, 1, data.data(), int(data.size()), SQLITE_STATIC);
        sqlite3_bind_int64(upd_, 2, id);
        const int stepped = sqlite3_step(upd_);
        sqlite3_reset(upd_);
        commit(stepped);
    }
    bool lock(std::int64_t id) override { return ofd(F_WRLCK, id); }
    void unlock(std::int64_t id) override { ofd(F_UNLCK, id); }

private:
    // Commits a write whose statement answered `stepped`; a refused one is the benchmark's error.
    void commit(int stepped) {
        if (stepped != SQLITE_DONE || sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            const std::string why = sqlite3_errmsg(db_);
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw std::runtime_error("sqlite: " + why);
        }
    }
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
        return st;
    }
    bool ofd(short type, std::int64_t at) {
        struct flock fl {};
        fl.l_type = type;
        fl.l_whence = SEEK_SET;
        fl.l_start = at;
        fl.l_len = 1;
        return ::fcntl(lockFd_, F_OFD_SETLK, &fl) == 0;
    }
    std::string path_;
    sqlite3* db_ = nullptr;
    int lockFd_ = -1;
    sqlite3_stmt *byK_[2] = {nullptr, nullptr}, *next_ = nullptr, *ins_ = nullptr, *upd_ = nullptr;
};

// libpq on table "raw_bench": prepared statements, binary keys, one
// transaction per write, a second session for the advisory locks.
class PgRaw : public Raw {
public:
    explicit PgRaw(std::string location) : location_(std::move(location)) {}
    void create(long n) override {
        open();
        exec("DROP TABLE IF EXISTS raw_bench");
        exec("CREATE TABLE raw_bench(id bigserial PRIMARY KEY, ver bigint NOT NULL DEFAULT 0, k0 bytea NOT NULL UNIQUE,"
             "k1 bytea NOT NULL, s1 bigint NOT NULL, k2 bytea NOT NULL, s2 bigint NOT NULL, data bytea NOT NULL);"
             "CREATE INDEX ON raw_bench(k1,s1); CREATE INDEX ON raw_bench(k2,s2)");
        exec("BEGIN");
        for (long i = 0; i < n; ++i) {
            std::string r = recordFor(i * 2), s2 = std::to_string(i / 1000 + 1);
            run("load", "INSERT INTO raw_bench(k0,k1,s1,k2,s2,data) VALUES($1,$2,1,$3,$4::int8,$5)",
                {Value{r.substr(1, 28)}, Value{r.substr(29, 23)}, Value{r.substr(52, 20)}, Value{s2, true}, Value{r}});
        }
        exec("COMMIT");
        close();
    }
    void open() override {
        conn_ = PQconnectdb(location_.c_str());
        locks_ = PQconnectdb(location_.c_str());
        for (PGconn* conn : {conn_, locks_})
            if (PQstatus(conn) != CONNECTION_OK) throw std::runtime_error("libpq: " + std::string(PQerrorMessage(conn)));
    }
    void close() override {
        PQfinish(conn_);
        PQfinish(locks_);
    }
    std::int64_t read(int key, const std::string& value) override {
        PGresult* r = run(key == 0 ? "k0" : "k1",
                          key == 0 ? "SELECT id,ver,data FROM raw_bench WHERE k0=$1"
                                   : "SELECT id,ver,data FROM raw_bench WHERE k1=$1 ORDER BY s1 LIMIT 1",
                          {Value{value}});
        std::int64_t id = 0;
        if (PQntuples(r) > 0) {
            const auto* p = reinterpret_cast<const unsigned char*>(PQgetvalue(r, 0, 0));  // int8, big-endian
            for (int i = 0; i < 8; ++i) id = (id << 8) | p[i];
            std::string copy(PQgetvalue(r, 0, 2), size_t(PQgetlength(r, 0, 2)));
            benchmark::DoNotOptimize(copy);
        }
        PQclear(r);
        return id;
    }
    void browse(std::string k, int count) override {
        const std::string limit = std::to_string(count);
        PGresult* r = run("browse", "SELECT id,ver,k0,data FROM raw_bench WHERE k0>$1 ORDER BY k0 LIMIT $2::int8",
                          {Value{k}, Value{limit, true}});
        for (int i = 0; i < PQntuples(r); ++i) {
            std::string copy(PQgetvalue(r, i, 3), size_t(PQgetlength(r, i, 3)));
            benchmark::DoNotOptimize(copy);
        }
        PQclear(r);
    }
    void write(const std::string& r) override {
        exec("BEGIN");
        PQclear(run("ins", "INSERT INTO raw_bench(k0,k1,s1,k2,s2,data) VALUES($1,$2,1,$3,1,$4)",
                    {Value{r.substr(1, 28)}, Value{r.substr(29, 23)}, Value{r.substr(52, 20)}, Value{r}}));
        exec("COMMIT");
    }
    void rewrite(std::int64_t id, const std::string& data) override {
        exec("BEGIN");
        PQclear(run("upd", "UPDATE raw_bench SET ver=ver+1,data=$1 WHERE id=$2::int8",
                    {Value{data}, Value{std::to_string(id), true}}));
        exec("COMMIT");
    }
    // A raw call the server refused: the figures beside it would be of nothing.
    static PGresult* checked(PGresult* r, PGconn* conn) {
        const ExecStatusType status = PQresultStatus(r);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return r;
        const std::string why = PQerrorMessage(conn);
        PQclear(r);
        throw std::runtime_error("libpq: " + why);
    }
    bool lock(std::int64_t id) override {
        PGresult* r = run("lock", "SELECT pg_try_advisory_lock(77,$1::int4)", {Value{std::to_string(id), true}},
                          locks_);
        bool got = PQntuples(r) == 1 && PQgetvalue(r, 0, 0)[0] == 1;
        PQclear(r);
        return got;
    }
    void unlock(std::int64_t id) override {
        PQclear(run("unlock", "SELECT pg_advisory_unlock(77,$1::int4)", {Value{std::to_string(id), true}}, locks_));
    }

private:
    struct Value {
        std::string bytes;
        bool text = false;
    };
    void exec(const char* sql) { PQclear(checked(PQexec(conn_, sql), conn_)); }
    PGresult* run(const std::string& name, const char* sql, const std::vector<Value>& values, PGconn* on = nullptr) {
        PGconn* conn = on ? on : conn_;
        auto& prepared = on ? preparedLocks_ : prepared_;
        if (!prepared.count(name)) {
            PQclear(checked(PQprepare(conn, name.c_str(), sql, 0, nullptr), conn));
            prepared.insert(name);
        }
        std::vector<const char*> v;
        std::vector<int> lengths, formats;
        for (const Value& x : values) {
            v.push_back(x.bytes.c_str());
            lengths.push_back(int(x.bytes.size()));
            formats.push_back(x.text ? 0 : 1);
        }
        return checked(PQexecPrepared(conn, name.c_str(), int(v.size()), v.data(), lengths.data(), formats.data(), 1),
                       conn);
    }
    std::string location_;
    PGconn* conn_ = nullptr;
    PGconn* locks_ = nullptr;
    std::set<std::string> prepared_, preparedLocks_;
};

// What the benchmarks of one process work on: the layer's connection and the
// raw side on a table of the same shape, each opened once.
struct Bench {
    long n = 0;
    std::mt19937 rng;
    long layerFresh = 0, rawFresh = 0;  // odd keys never collide with the loaded even ones
    std::unique_ptr<IndexedFile> file;
    std::unique_ptr<Raw> raw;

    long any() { return static_cast<long>(rng() % static_cast<unsigned>(n)) * 2; }

    void setKey(int key, const std::string& value) {
        file->setRecord("");
        const KeyRange& range = file->layout().keys[key];
        std::copy(value.begin(), value.end(), file->area().begin() + range.offset);
    }
    // Start at a random key, then 1000 records by read next.
    std::string browseStart() { return key28(any() % std::max(2L, n * 2 - 2000)); }
};

std::unique_ptr<Raw> makeRaw(const std::string& dir) {
    const std::string location = platform::data::chooseDataLocation(std::nullopt);
    if (platform::data::isServerLocation(location)) return std::make_unique<PgRaw>(location);
    return std::make_unique<SqliteRaw>(dir + "/raw.db");
}

Bench bench;

void openBench(const std::string& dir, long n, int procIndex) {
    DataContext context;
    context.catalogue = records::dataCatalogue();
    context.workdir = dir;
    context.station = "BENCH" + std::to_string(procIndex);
    bench.n = n;
    bench.rng.seed(static_cast<unsigned>(42 + procIndex));
    bench.layerFresh = bench.rawFresh = 1000000000L * (procIndex + 1) + 1;
    bench.file = std::make_unique<IndexedFile>(context, "PEDIDOS-R");
    bench::must(bench.file->open(OpenMode::Update));
    bench.raw = makeRaw(dir);
    bench.raw->open();
}

// Both write-ahead logs start empty, and a log still growing syncs slower
// than one that wraps to its start after a checkpoint: rewrites, untimed,
// until each log has wrapped a few times, so that both sides are timed in
// the steady state.
void warmUp() {
    for (int i = 0; i < 1500; ++i) {
        bench.setKey(0, key28(bench.any()));
        if (bench.file->read(0).ok()) bench::must(bench.file->rewrite());
        std::int64_t id = bench.raw->read(0, key28(bench.any()));
        bench.raw->rewrite(id, recordFor(id));
    }
}

void closeBench() {
    (void)bench.file->close();
    bench.raw->close();
}

// The operations: each pair does the same work through the layer and raw.
struct Operation {
    const char* name;
    int samples;
    int perSample;  // records one timed call handles
    std::function<void()> layer, raw;
};

std::vector<Operation> operations() {
    Bench& b = bench;
    return {
        {"read by primary key", 2000, 1,
         [&b] {
             b.setKey(0, key28(b.any()));
             bench::must(b.file->read(0));
         },
         [&b] { b.raw->read(0, key28(b.any())); }},
        {"read by alternate key", 2000, 1,
         [&b] {
             b.setKey(1, recordFor(b.any()).substr(29, 23));
             bench::must(b.file->read(1));
         },
         [&b] { b.raw->read(1, recordFor(b.any()).substr(29, 23)); }},
        {"start + read next, per record", 50, 1000,
         [&b] {
             b.setKey(0, b.browseStart());
             bench::must(b.file->start(0));
             for (int i = 0; i < 1000; ++i) bench::must(b.file->readNext());
         },
         [&b] { b.raw->browse(b.browseStart(), 1000); }},
        {"write (durable)", 500, 1,
         [&b] {
             b.file->setRecord(recordFor(b.layerFresh += 2));
             bench::must(b.file->write());
         },
         [&b] { b.raw->write(recordFor(b.rawFresh += 2)); }},
        {"rewrite (durable)", 500, 1,
         [&b] {
             b.setKey(0, key28(b.any()));
             bench::must(b.file->read(0));
             b.file->area()[300] = 'x';
             bench::must(b.file->rewrite());
         },
         [&b] {
             std::int64_t id = b.raw->read(0, key28(b.any()));
             b.raw->rewrite(id, recordFor(id));
         }},
        {"locking read + rewrite", 500, 1,
         [&b] {
             b.setKey(0, key28(b.any()));
             if (b.file->read(0, LockMode::With).ok()) bench::must(b.file->rewrite());
         },
         [&b] {
             const std::string key = key28(b.any());
             std::int64_t id = b.raw->read(0, key);
             if (b.raw->lock(id)) {
                 b.raw->read(0, key);
                 b.raw->rewrite(id, recordFor(id));
                 b.raw->unlock(id);
             }
         }},
    };
}

// Medians per record in µs, by operation name and side ("layer", "raw").
std::map<std::string, std::map<std::string, double>> medians;

// With several processes every operation starts in all of them at once
// (bench::stepTogether).
void barrier() { bench::stepTogether(); }

// After median() has sorted them.
double percentile99(const std::vector<double>& us) {
    return us.empty() ? 0 : us[std::min(us.size() - 1, us.size() * 99 / 100)];
}

double median(std::vector<double>& us) {
    std::sort(us.begin(), us.end());
    return us.empty() ? 0 : us[us.size() / 2];
}

// The layer and raw SQLite take turns, one call each per iteration (which
// goes first alternates), so both meet the same contention from the other
// processes; each call is timed on its own.
void timeBoth(benchmark::State& state, const Operation& op) {
    std::vector<double> layerUs, rawUs;
    layerUs.reserve(static_cast<std::size_t>(op.samples));
    rawUs.reserve(static_cast<std::size_t>(op.samples));
    auto timeOne = [&op](const std::function<void()>& work, std::vector<double>& into) {
        auto t0 = Clock::now();
        work();
        into.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / op.perSample);
    };
    barrier();
    bool layerFirst = true;
    for (auto _ : state) {
        try {
            if (layerFirst) timeOne(op.layer, layerUs);
            timeOne(op.raw, rawUs);
            if (!layerFirst) timeOne(op.layer, layerUs);
        } catch (const std::exception& e) {
            // Recorded as the benchmark's error: the run ends non-zero (bench_run.h).
            state.SkipWithError(e.what());
            break;
        }
        layerFirst = !layerFirst;
    }
    const double layer = median(layerUs), raw = median(rawUs);
    medians[op.name]["layer_p99"] = percentile99(layerUs);
    medians[op.name]["raw_p99"] = percentile99(rawUs);
    state.counters["layer_p99_us"] = medians[op.name]["layer_p99"];
    state.counters["layer_us"] = layer;
    state.counters["raw_us"] = raw;
    state.counters["ratio"] = raw > 0 ? layer / raw : 0;
    medians[op.name]["layer"] = layer;
    medians[op.name]["raw"] = raw;
}

void registerAll(const std::vector<Operation>& ops) {
    for (const Operation& op : ops) {
        benchmark::RegisterBenchmark(op.name, [&op](benchmark::State& s) { timeBoth(s, op); })
            ->Iterations(op.samples)
            ->Unit(benchmark::kMicrosecond);
    }
}

void printTable(const std::vector<Operation>& ops, int procIndex) {
    std::string table;  // one write, so that the tables of several processes do not mix
    for (const Operation& op : ops) {
        auto& sides = medians[op.name];
        if (sides.empty()) continue;  // filtered out
        const double layer = sides["layer"], raw = sides["raw"];
        char line[200];
        std::snprintf(line, sizeof line,
                      "proc %d | %-32s | layer %9.1f us | raw %9.1f us | ratio %.2f | p99 layer %9.1f raw %9.1f\n",
                      procIndex, op.name, layer, raw, raw > 0 ? layer / raw : 0, sides["layer_p99"], sides["raw_p99"]);
        table += line;
    }
    // Beside the reporter's output, which standard output is kept for.
    std::fwrite(table.data(), 1, table.size(), stderr);
}

// Workers of a run with several processes print only their table.
class QuietReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>&) override {}
};

int runBenchmarks(const std::string& dir, long n, int procIndex, bool quiet) {
    if (quiet) bench::joinStepGroup();
    openBench(dir, n, procIndex);
    if (!quiet) warmUp();  // a group's parent warmed up for it
    const std::vector<Operation> ops = operations();
    registerAll(ops);
    QuietReporter silent;
    if (quiet) bench::runSpecified(&silent, bench::Caller::DataLayer);
    else bench::runSpecified(nullptr, bench::Caller::DataLayer);
    closeBench();
    printTable(ops, procIndex);
    benchmark::Shutdown();
    return bench::exitStatus();
}

// Starts `procs` workers with the same benchmark flags and lets them through
// each barrier together until they have all ended.
int runGroup(char* self, const std::string& dir, long n, int procs, const std::vector<std::string>& flags) {
    std::vector<std::vector<std::string>> workers;
    for (int p = 0; p < procs; ++p) {
        std::vector<std::string> args{self, dir, std::to_string(n), std::to_string(procs), std::to_string(p)};
        args.insert(args.end(), flags.begin(), flags.end());
        workers.push_back(std::move(args));
    }
    return bench::runInStep(workers);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> flags;  // handed on to the workers
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--benchmark_", 0) == 0) flags.emplace_back(argv[i]);
    benchmark::Initialize(&argc, argv);  // takes the --benchmark_* flags out
    if (argc < 2) {
        std::fprintf(stderr, "uso: bench_data CARPETA [REGISTROS] [PROCESOS] [--benchmark_...]\n");
        return 2;
    }
    const std::string dir = argv[1];
    if (argc > 2 && std::string(argv[2]) == "--multi-file-commit")
        return runMultiFileCommit(dir, argc > 3 ? std::atoi(argv[3]) : 300);
    if (argc > 2 && std::string(argv[2]) == "--counter-draws")
        return runCounterDraws(dir, argc > 3 ? std::atoi(argv[3]) : 500);
    const long n = argc > 2 ? std::atol(argv[2]) : 100000;
    const int procs = argc > 3 ? std::atoi(argv[3]) : 1;
    if (argc > 4) return runBenchmarks(dir, n, std::atoi(argv[4]), true);  // a worker started by runGroup

    DataContext context;
    context.catalogue = records::dataCatalogue();
    context.workdir = dir;
    context.station = "BENCH";
    auto t0 = Clock::now();
    layerCreate(context, n);
    makeRaw(dir)->create(n);
    drainStorePool();
    std::fprintf(stderr, "loaded %ld records into each file in %.1f s\n", n,
                 std::chrono::duration<double>(Clock::now() - t0).count());
    if (procs <= 1) return runBenchmarks(dir, n, 0, false);
    // The parent warms up and keeps both files open (so their logs stay)
    // while the workers run.
    openBench(dir, n, procs);
    warmUp();
    const int rc = runGroup(argv[0], dir, n, procs, flags);
    closeBench();
    return rc;
}
