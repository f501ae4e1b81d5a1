// Counter draws at once: 1, 8 and 16 processes each drawing numbers from the
// one counters record of CONSECUTIVOS as a station does (open for update,
// read, which waits in line for the record's lock, rewrite, close). Reports
// per draw p50, p99 and max, the draws refused (the wait ran out, or the
// rewrite found a newer number), duplicates, and the throughput of 8
// processes against one. Each draw's time is split into its wait (open and
// the read that waits for the lock) and the time it holds the record (from
// the lock to the close after the rewrite), and the disk's own durable
// commits are timed beside it: a write and fdatasync of one page, and a raw
// SQLite WAL commit at synchronous=FULL of one row, each with its tail.
#include "counter_draws.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/data/indexed_file.h"
#include "platform/data/unit_of_work.h"
#include "records/data_catalogue.h"

namespace {

using namespace platform::data;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kRecordKey = "01";

struct Draw {
    std::int64_t nanoseconds = 0;
    std::int64_t heldNanoseconds = 0;     // from the lock taken to the close
    std::int64_t rewriteNanoseconds = 0;  // the durable rewrite
    // On the clock every process shares: asked, lock taken (the read
    // returned), lock let go (the rewrite returned).
    std::int64_t askedAt = 0, lockedAt = 0, releasedAt = 0;
    std::int64_t number = -1;  // -1: refused
};

double millisecondsOf(std::int64_t nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; }

// Sorted times in ms, read at a fraction (0.5: the median).
struct Times {
    std::vector<double> ms;
    void sort() { std::sort(ms.begin(), ms.end()); }
    double at(double fraction) const {
        if (ms.empty()) return 0;
        return ms[static_cast<std::size_t>(fraction * static_cast<double>(ms.size() - 1))];
    }
};

DataContext contextAt(const std::string& dir, const std::string& station) {
    DataContext context;
    context.catalogue = records::dataCatalogue();
    context.workdir = dir;
    context.station = station;
    return context;
}

bool makeCounters(const std::string& dir) {
    IndexedFile file(contextAt(dir, "BENCH"), "CONSECUTIVOS");
    if (!file.open(OpenMode::Create).ok()) return false;
    std::string record(static_cast<std::size_t>(file.layout().recordLength), ' ');
    record.replace(1, 2, kRecordKey);
    record.replace(3, 8, "00000000");
    file.setRecord(record);
    const bool written = file.write().ok();
    (void)file.close();
    drainStorePool();
    return written;
}

std::int64_t sinceEpoch(Clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

// How a round draws: as a station does today (one rewrite, committed on its
// own), inside a unit of work (the rewrite committed by the unit), or in raw
// SQLite (one transaction: BEGIN IMMEDIATE, read, update, COMMIT).
enum class Way { Layer, Unit, Raw };

const char* nameOf(Way way) { return way == Way::Layer ? "layer" : way == Way::Unit ? "unit" : "raw"; }

std::string rawPath(const std::string& dir) { return dir + "/raw-counter.bench"; }

bool makeRawCounter(const std::string& dir) {
    for (const char* suffix : {"", "-wal", "-shm"}) ::unlink((rawPath(dir) + suffix).c_str());
    sqlite3* db = nullptr;
    const bool made = sqlite3_open(rawPath(dir).c_str(), &db) == SQLITE_OK &&
                      sqlite3_exec(db,
                                   "PRAGMA page_size=8192; PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                                   "CREATE TABLE rec(id INTEGER PRIMARY KEY, ver INTEGER, data BLOB);"
                                   "INSERT INTO rec VALUES(1, 0, zeroblob(1147));",
                                   nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return made;
}

// The raw engine's draw: its own wait for the write lock (busy timeout), one
// transaction, one durable commit.
Draw drawRaw(sqlite3* db) {
    const auto started = Clock::now();
    Draw draw;
    draw.askedAt = sinceEpoch(started);
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
        const auto held = Clock::now();
        draw.lockedAt = sinceEpoch(held);
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(db, "SELECT ver FROM rec WHERE id=1", -1, &read, nullptr);
        const bool found = read && sqlite3_step(read) == SQLITE_ROW;
        const std::int64_t number = found ? sqlite3_column_int64(read, 0) + 1 : -1;
        sqlite3_finalize(read);
        const auto rewriting = Clock::now();
        if (found && sqlite3_exec(db, "UPDATE rec SET ver=ver+1 WHERE id=1", nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
            draw.number = number;
        else sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        const auto rewritten = Clock::now();
        draw.rewriteNanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(rewritten - rewriting).count();
        draw.releasedAt = sinceEpoch(rewritten);
        draw.heldNanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(rewritten - held).count();
    }
    draw.nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - started).count();
    return draw;
}

Draw drawOne(const DataContext& context, Way way) {
    const auto started = Clock::now();
    Draw draw;
    draw.askedAt = sinceEpoch(started);
    IndexedFile counters(context, "CONSECUTIVOS");
    std::optional<UnitOfWork> unit;
    if (counters.open(OpenMode::Update).ok()) {
        if (way == Way::Unit) unit.emplace(context);
        std::copy(kRecordKey.begin(), kRecordKey.end(), counters.area().begin() + 1);
        const bool locked = counters.read().ok() && counters.holdsLock();
        const auto held = Clock::now();
        draw.lockedAt = sinceEpoch(held);
        if (locked) {
            const long number = std::stol(std::string(counters.record().substr(3, 8))) + 1;
            char digits[24];
            std::snprintf(digits, sizeof digits, "%08ld", number);
            std::copy(digits, digits + 8, counters.area().begin() + 3);
            const auto rewriting = Clock::now();
            if (counters.rewrite().ok() && (!unit || unit->commit().ok())) draw.number = number;
            const auto rewritten = Clock::now();
            draw.rewriteNanoseconds =
                std::chrono::duration_cast<std::chrono::nanoseconds>(rewritten - rewriting).count();
            draw.releasedAt = sinceEpoch(rewritten);
        }
        (void)counters.close();
        draw.heldNanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - held).count();
    }
    draw.nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - started).count();
    return draw;
}

// One process of a round: waits for the start, draws, writes its draws to `out`.
[[noreturn]] void drawer(const std::string& dir, Way way, int index, int draws, int go, int out) {
    char c;
    if (::read(go, &c, 1) != 1) ::_exit(1);
    const DataContext context = contextAt(dir, "CAJA" + std::to_string(index));
    sqlite3* raw = nullptr;
    if (way == Way::Raw) {
        sqlite3_open(rawPath(dir).c_str(), &raw);
        sqlite3_exec(raw, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        sqlite3_busy_timeout(raw, 5000);
    }
    std::vector<Draw> done;
    done.reserve(static_cast<std::size_t>(draws) + 1);
    const std::uint64_t commitsBefore = unitStoreCommitsSoFar();
    for (int i = 0; i < draws; ++i) done.push_back(way == Way::Raw ? drawRaw(raw) : drawOne(context, way));
    // The last record carries the commits the units made (not a draw).
    Draw commits;
    commits.number = -2;
    commits.nanoseconds = static_cast<std::int64_t>(unitStoreCommitsSoFar() - commitsBefore);
    done.push_back(commits);
    sqlite3_close(raw);
    // Every process writes into the one pipe: a write of at most PIPE_BUF
    // bytes is never mixed with another's, so the draws go in whole-record
    // pieces of that size.
    constexpr std::size_t kPiece = PIPE_BUF / sizeof(Draw) * sizeof(Draw);
    const auto* bytes = reinterpret_cast<const char*>(done.data());
    std::size_t left = done.size() * sizeof(Draw);
    while (left > 0) {
        const std::size_t piece = std::min(left, kPiece);
        if (::write(out, bytes, piece) != static_cast<ssize_t>(piece)) ::_exit(1);
        bytes += piece;
        left -= piece;
    }
    ::_exit(0);
}

struct Round {
    int processes = 0;
    Times draws;     // every draw, whole
    Times held;      // every draw, from the lock to the close
    Times rewrite;   // every draw's durable rewrite
    Times handOver;  // from a draw letting go to the next taking the lock, when it was waiting
    int refused = 0;
    int duplicates = 0;
    std::int64_t unitCommits = 0;  // store commits the units made
    double seconds = 0;
    double perSecond() const { return seconds > 0 ? static_cast<double>(draws.ms.size() - refused) / seconds : 0; }
};

Round runRound(const std::string& dir, Way way, int processes, int draws) {
    int go[2], out[2];
    Round round;
    round.processes = processes;
    if (::pipe(go) != 0 || ::pipe(out) != 0) return round;
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(go[1]);
            ::close(out[0]);
            drawer(dir, way, p, draws, go[0], out[1]);
        }
        if (pid > 0) children.push_back(pid);
    }
    ::close(go[0]);
    ::close(out[1]);
    const auto started = Clock::now();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (::write(go[1], "g", 1) != 1) break;
    ::close(go[1]);
    std::vector<Draw> all;
    Draw draw;
    std::size_t have = 0;
    char* into = reinterpret_cast<char*>(&draw);
    for (;;) {
        const ssize_t n = ::read(out[0], into + have, sizeof draw - have);
        if (n <= 0) break;
        have += static_cast<std::size_t>(n);
        if (have < sizeof draw) continue;
        if (draw.number == -2) round.unitCommits += draw.nanoseconds;
        else all.push_back(draw);
        have = 0;
    }
    ::close(out[0]);
    for (pid_t pid : children) ::waitpid(pid, nullptr, 0);
    round.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::set<std::int64_t> numbers;
    for (const Draw& d : all) {
        round.draws.ms.push_back(millisecondsOf(d.nanoseconds));
        round.held.ms.push_back(millisecondsOf(d.heldNanoseconds));
        round.rewrite.ms.push_back(millisecondsOf(d.rewriteNanoseconds));
        if (d.number < 0) ++round.refused;
        else if (!numbers.insert(d.number).second) ++round.duplicates;
    }
    round.draws.sort();
    round.held.sort();
    round.rewrite.sort();
    std::vector<const Draw*> drawn;
    for (const Draw& d : all)
        if (d.number >= 0) drawn.push_back(&d);
    std::sort(drawn.begin(), drawn.end(), [](const Draw* a, const Draw* b) { return a->lockedAt < b->lockedAt; });
    for (std::size_t i = 1; i < drawn.size(); ++i)
        if (drawn[i]->askedAt < drawn[i - 1]->releasedAt)
            round.handOver.ms.push_back(millisecondsOf(drawn[i]->lockedAt - drawn[i - 1]->releasedAt));
    round.handOver.sort();
    return round;
}

// `times` writes of one 8 KiB page at the start of a file, each followed by
// fdatasync: what one durable commit costs this disk at the least.
Times rawSyncs(const std::string& dir, int times) {
    Times out;
    const std::string path = dir + "/fdatasync.bench";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return out;
    std::string page(8192, 'x');
    if (::pwrite(fd, page.data(), page.size(), 0) == static_cast<ssize_t>(page.size())) ::fsync(fd);
    for (int i = 0; i < times; ++i) {
        page[static_cast<std::size_t>(i) % page.size()] = static_cast<char>('a' + i % 26);
        const auto started = Clock::now();
        if (::pwrite(fd, page.data(), page.size(), 0) != static_cast<ssize_t>(page.size()) || ::fdatasync(fd) != 0)
            break;
        out.ms.push_back(millisecondsOf((Clock::now() - started).count()));
    }
    ::close(fd);
    ::unlink(path.c_str());
    out.sort();
    return out;
}

// `times` commits of one row rewritten in raw SQLite, WAL at synchronous=FULL
// and the layer's page size: the durable rewrite a draw makes, without the layer.
Times rawCommits(const std::string& dir, int times) {
    Times out;
    const std::string path = dir + "/commits.bench";
    ::unlink(path.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
        sqlite3_exec(db,
                     "PRAGMA page_size=8192; PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                     "CREATE TABLE rec(id INTEGER PRIMARY KEY, ver INTEGER, data BLOB);"
                     "INSERT INTO rec VALUES(1, 0, zeroblob(1217));",
                     nullptr, nullptr, nullptr) == SQLITE_OK) {
        sqlite3_stmt* update = nullptr;
        sqlite3_prepare_v2(db, "UPDATE rec SET ver=ver+1 WHERE id=1", -1, &update, nullptr);
        for (int i = 0; i < times && update; ++i) {
            const auto started = Clock::now();
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            const bool done = sqlite3_step(update) == SQLITE_DONE;
            sqlite3_reset(update);
            if (!done || sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) break;
            out.ms.push_back(millisecondsOf((Clock::now() - started).count()));
        }
        sqlite3_finalize(update);
    }
    sqlite3_close(db);
    for (const char* suffix : {"", "-wal", "-shm"}) ::unlink((path + suffix).c_str());
    out.sort();
    return out;
}

// What a draw with `inLine` - 1 draws ahead of it waits at the least: the
// sum of `inLine` durable commits, drawn at random from the raw commits
// measured (10,000 such lines, a fixed seed).
Times commitsInLine(const Times& commits, int inLine) {
    Times out;
    if (commits.ms.empty()) return out;
    std::mt19937 random(17);
    std::uniform_int_distribution<std::size_t> pick(0, commits.ms.size() - 1);
    for (int line = 0; line < 10000; ++line) {
        double sum = 0;
        for (int i = 0; i < inLine; ++i) sum += commits.ms[pick(random)];
        out.ms.push_back(sum);
    }
    out.sort();
    return out;
}

}  // namespace

int runCounterDraws(const std::string& dir, int draws) {
    if (!makeCounters(dir)) {
        std::fprintf(stderr, "no se pudo crear CONSECUTIVOS en %s\n", dir.c_str());
        return 1;
    }
    const Times syncs = rawSyncs(dir, draws);
    const Times commits = rawCommits(dir, draws);
    std::printf("this disk, %d each, ms p50 / p99 / max\n", draws);
    std::printf("  write + fdatasync of one page:        %7.3f / %7.3f / %7.3f\n", syncs.at(0.5), syncs.at(0.99),
                syncs.at(1.0));
    std::printf("  raw SQLite durable commit of one row: %7.3f / %7.3f / %7.3f\n", commits.at(0.5), commits.at(0.99),
                commits.at(1.0));
    const Times eight = commitsInLine(commits, 8);
    std::printf("  8 raw commits in line (a draw and 7 ahead): %7.3f / %7.3f / %7.3f\n", eight.at(0.5), eight.at(0.99),
                eight.at(1.0));
    if (!makeRawCounter(dir)) {
        std::fprintf(stderr, "no se pudo crear el contador de SQLite en %s\n", dir.c_str());
        return 1;
    }
    std::printf("counter draws, %d per process: the layer as today, inside units of work, and raw SQLite\n", draws);
    std::printf("(one transaction a draw: BEGIN IMMEDIATE, read, update, COMMIT; its own busy wait)\n");
    std::printf("%9s | %5s | %8s | %8s | %8s | %8s | %7s | %10s | %8s | %14s | %9s | %7s\n", "processes", "way",
                "draws", "p50 ms", "p99 ms", "max ms", "refused", "duplicates", "draws/s", "held p50/p99", "p99 x raw",
                "commits");
    double onePerSecond = 0, eightPerSecond = 0;
    for (const int processes : {1, 8, 16}) {
        std::vector<Round> rounds;
        for (const Way way : {Way::Raw, Way::Layer, Way::Unit}) {
            if (way != Way::Raw && !makeCounters(dir)) return 1;
            rounds.push_back(runRound(dir, way, processes, draws));
        }
        const double rawP99 = rounds[0].draws.at(0.99);
        for (std::size_t i = 0; i < rounds.size(); ++i) {
            const Round& round = rounds[i];
            const Way way = i == 0 ? Way::Raw : i == 1 ? Way::Layer : Way::Unit;
            const double perDraw = way == Way::Unit && !round.draws.ms.empty()
                                       ? static_cast<double>(round.unitCommits) /
                                             static_cast<double>(round.draws.ms.size())
                                       : 1.0;
            std::printf("%9d | %5s | %8zu | %8.3f | %8.3f | %8.3f | %7d | %10d | %8.0f | %6.3f/%7.3f | %9.2f | %7.2f\n",
                        processes, nameOf(way), round.draws.ms.size(), round.draws.at(0.5), round.draws.at(0.99),
                        round.draws.at(1.0), round.refused, round.duplicates, round.perSecond(), round.held.at(0.5),
                        round.held.at(0.99), rawP99 > 0 ? round.draws.at(0.99) / rawP99 : 0.0, perDraw);
            std::printf("%9s   %5s rewrite %.3f / %.3f, hand-over %.3f / %.3f (p50 / p99 ms)\n", "", "",
                        round.rewrite.at(0.5), round.rewrite.at(0.99), round.handOver.at(0.5), round.handOver.at(0.99));
        }
        std::fflush(stdout);
        if (processes == 1) onePerSecond = rounds[1].perSecond();
        if (processes == 8) eightPerSecond = rounds[1].perSecond();
    }
    if (onePerSecond > 0)
        std::printf("throughput of the layer, 8 processes against 1: %.2f\n", eightPerSecond / onePerSecond);
    return 0;
}
