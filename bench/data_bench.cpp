// bench_data: median cost per operation of the indexed-file layer beside raw
// SQLite doing the same work, on a PEDIDOS-R file of N records (1,217 bytes).
// `bench_data DIR [N] [PROCS]`: with PROCS > 1 the same run goes on in that
// many processes at once over the same files.
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/data/indexed_file.h"

extern char** environ;

using namespace platform::data;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kSamples = 2000;

std::string key28(long n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%028ld", n);
    return buf;
}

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

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double timeIt(const std::function<void(int)>& op, int samples = kSamples) {
    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        auto t0 = Clock::now();
        op(i);
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    return median(us);
}

struct Raw {
    sqlite3* db = nullptr;
    int lockFd = -1;
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        return s;
    }
};

void rawCreate(const std::string& path, long n) {
    ::unlink(path.c_str());
    sqlite3* db;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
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

void layerCreate(const DataContext& context, long n) {
    IndexedFile file(context, "PEDIDOS-R");
    file.open(OpenMode::Create);
    {
        BulkScope bulk(file);
        for (long i = 0; i < n; ++i) {
            file.setRecord(recordFor(i * 2));
            file.write();
        }
    }
    file.close();
}

void run(const std::string& dir, long n, int procIndex) {
    DataContext context;
    context.workdir = dir;
    context.station = "BENCH" + std::to_string(procIndex);
    std::string rawPath = dir + "/raw.db";
    std::mt19937 rng(static_cast<unsigned>(42 + procIndex));
    auto any = [&] { return static_cast<long>(rng() % static_cast<unsigned>(n)) * 2; };
    long fresh = 1000000000L * (procIndex + 1);  // odd keys never collide with the loaded even ones

    Raw raw;
    sqlite3_open_v2(rawPath.c_str(), &raw.db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(raw.db, 5000);
    sqlite3_exec(raw.db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    raw.lockFd = ::open((rawPath + ".lck").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    sqlite3_stmt* byK0 = raw.prepare("SELECT id,ver,data FROM rec WHERE k0=?");
    sqlite3_stmt* byK1 = raw.prepare("SELECT id,ver,data FROM rec WHERE k1=? ORDER BY s1 LIMIT 1");
    sqlite3_stmt* next = raw.prepare("SELECT id,ver,k0,data FROM rec WHERE k0>? ORDER BY k0 LIMIT 1");
    sqlite3_stmt* ins = raw.prepare("INSERT INTO rec(k0,k1,s1,k2,s2,data) VALUES(?,?,1,?,1,?)");
    sqlite3_stmt* upd = raw.prepare("UPDATE rec SET ver=ver+1,data=? WHERE id=?");
    auto readRaw = [&](sqlite3_stmt* s, const std::string& key) {
        sqlite3_bind_blob(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
        std::int64_t id = 0;
        if (sqlite3_step(s) == SQLITE_ROW) {
            id = sqlite3_column_int64(s, 0);
            std::string copy(static_cast<const char*>(sqlite3_column_blob(s, 2)), size_t(sqlite3_column_bytes(s, 2)));
        }
        sqlite3_reset(s);
        return id;
    };
    auto ofd = [&](short type, std::int64_t at) {
        struct flock fl {};
        fl.l_type = type;
        fl.l_whence = SEEK_SET;
        fl.l_start = at;
        fl.l_len = 1;
        return ::fcntl(raw.lockFd, F_OFD_SETLK, &fl) == 0;
    };
    auto rewriteRaw = [&](std::int64_t id, const std::string& data) {
        sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_blob(upd, 1, data.data(), int(data.size()), SQLITE_STATIC);
        sqlite3_bind_int64(upd, 2, id);
        sqlite3_step(upd);
        sqlite3_reset(upd);
        sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr);
    };

    IndexedFile file(context, "PEDIDOS-R");
    file.open(OpenMode::Update);
    auto setKey = [&](int key, const std::string& value) {
        file.setRecord("");
        const KeySpec& spec = file.layout().keys[key];
        std::copy(value.begin(), value.end(), file.area().begin() + spec.offset);
    };
    struct Row {
        const char* name;
        double layer, raw;
    };
    std::vector<Row> rows;
    rows.push_back({"read by primary key",
                    timeIt([&](int) { setKey(0, key28(any())); file.read(0); }),
                    timeIt([&](int) { readRaw(byK0, key28(any())); })});
    rows.push_back({"read by alternate key",
                    timeIt([&](int) { setKey(1, recordFor(any()).substr(29, 23)); file.read(1); }),
                    timeIt([&](int) { readRaw(byK1, recordFor(any()).substr(29, 23)); })});
    rows.push_back({"start + read next, per record (1000)",
                    timeIt([&](int) {
                        setKey(0, key28(any() % std::max(2L, n * 2 - 2000)));
                        file.start(0);
                        for (int i = 0; i < 1000; ++i) file.readNext();
                    }, 50) / 1000,
                    timeIt([&](int) {
                        std::string k = key28(any() % std::max(2L, n * 2 - 2000));
                        for (int i = 0; i < 1000; ++i) {
                            sqlite3_bind_blob(next, 1, k.data(), int(k.size()), SQLITE_TRANSIENT);
                            if (sqlite3_step(next) == SQLITE_ROW) {
                                k.assign(static_cast<const char*>(sqlite3_column_blob(next, 2)), 28);
                                std::string copy(static_cast<const char*>(sqlite3_column_blob(next, 3)), 1217);
                            }
                            sqlite3_reset(next);
                        }
                    }, 50) / 1000});
    long layerFresh = fresh, rawFresh = fresh;
    rows.push_back({"write (durable)",
                    timeIt([&](int) { file.setRecord(recordFor(layerFresh += 2 + 1)); file.write(); }, 500),
                    timeIt([&](int) {
                        std::string r = recordFor(rawFresh += 2 + 1);
                        sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
                        sqlite3_bind_blob(ins, 1, r.data() + 1, 28, SQLITE_STATIC);
                        sqlite3_bind_blob(ins, 2, r.data() + 29, 23, SQLITE_STATIC);
                        sqlite3_bind_blob(ins, 3, r.data() + 52, 20, SQLITE_STATIC);
                        sqlite3_bind_blob(ins, 4, r.data(), 1217, SQLITE_STATIC);
                        sqlite3_step(ins);
                        sqlite3_reset(ins);
                        sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr);
                    }, 500)});
    rows.push_back({"rewrite (durable)",
                    timeIt([&](int) { setKey(0, key28(any())); file.read(0); file.area()[300] = 'x'; file.rewrite(); }, 500),
                    timeIt([&](int) {
                        std::int64_t id = readRaw(byK0, key28(any()));
                        rewriteRaw(id, recordFor(id));
                    }, 500)});
    rows.push_back({"locking read + rewrite",
                    timeIt([&](int) {
                        setKey(0, key28(any()));
                        if (file.read(0, LockMode::With).ok()) file.rewrite();
                    }, 500),
                    timeIt([&](int) {
                        std::int64_t id = readRaw(byK0, key28(any()));
                        if (ofd(F_WRLCK, id)) {
                            readRaw(byK0, key28(id));
                            rewriteRaw(id, recordFor(id));
                            ofd(F_UNLCK, id);
                        }
                    }, 500)});
    file.close();
    for (const Row& r : rows)
        std::printf("proc %d | %-38s | layer %9.1f us | raw %9.1f us | ratio %.2f\n", procIndex, r.name, r.layer,
                    r.raw, r.raw > 0 ? r.layer / r.raw : 0);
    std::fflush(stdout);
    sqlite3_close_v2(raw.db);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: bench_data CARPETA [REGISTROS] [PROCESOS]\n");
        return 2;
    }
    std::string dir = argv[1];
    long n = argc > 2 ? std::atol(argv[2]) : 100000;
    int procs = argc > 3 ? std::atoi(argv[3]) : 1;
    if (argc > 4) {  // a worker started by the parent
        run(dir, n, std::atoi(argv[4]));
        return 0;
    }
    DataContext context;
    context.workdir = dir;
    context.station = "BENCH";
    auto t0 = Clock::now();
    layerCreate(context, n);
    rawCreate(dir + "/raw.db", n);
    std::printf("loaded %ld records into each file in %.1f s\n", n,
                std::chrono::duration<double>(Clock::now() - t0).count());
    if (procs <= 1) {
        run(dir, n, 0);
        return 0;
    }
    std::vector<pid_t> pids;
    for (int p = 0; p < procs; ++p) {
        std::string nText = std::to_string(n), pText = std::to_string(procs), idx = std::to_string(p);
        char* args[] = {argv[0], dir.data(), nText.data(), pText.data(), idx.data(), nullptr};
        pid_t pid;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, args, environ) == 0) pids.push_back(pid);
    }
    for (pid_t pid : pids) waitpid(pid, nullptr, 0);
    return 0;
}
