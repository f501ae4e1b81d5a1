// Invoicing's speed figures, on Google Benchmark (run by hand, never by
// ctest), over PEDIDOS-R, FACTURAS-R, OPERACIONES and PRODUCTOS of 100,000
// records each, the stock switches on, every station a process of its own
// (bench::runInStep):
//   1. Issuing a 30-line order whose products have 3-component recipes, 8
//      stations (desks 1-8) issuing at once, each issue starting in all of
//      them together. Target: p99 < 100 ms. The same with one station alone
//      shows what an issue costs. Each station has made one issue of its
//      own before the rounds (the slowest of those first issues is shown as
//      first_max_ms, outside the p99). "Time" is the mean issue; beside it the
//      units committed per issue and, for 8 stations, the raw engine doing
//      the issue's writes (121 inserts, 121 rewrites, 31 deletes) as one
//      transaction a process, 8 processes in line, and the ratio; and the
//      raw engine making again the very writes of the untimed rounds'
//      issues, captured as they ran, on the database as it stood before
//      them (raw_same_p99_ms, ratio_same); the timed rounds issue those
//      same orders again, from that same database.
//   2. 8 stations issuing 200 documents each on one desk: every number drawn
//      once, 1,600 consecutive numbers (counters "duplicates" and "span");
//      the run fails otherwise.
//
//   build/bin/bench_invoice [--records=N] [--documents=N] [--benchmark_filter=...]
//   (OSTREL_BENCH_DIR: data folder). The short form (--records=12000
//   --documents=25 --benchmark_filter=OneDesk) runs in CI as a test.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "bench/bench_run.h"
#include "bench/bench_support.h"
#include "bench/raw_reference.h"
#include "bench/sales_records.h"
#include "bench/write_capture.h"
#include "forms/order/invoice_issue.h"
#include "platform/data/file_location.h"
#include "platform/data/store.h"
#include "platform/data/unit_of_work.h"
#include "platform/values/clock.h"
#include "records/consecutivos.h"
#include "records/data_catalogue.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/inventarios.h"
#include "records/operaciones.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/productos.h"

namespace {

using bench::p99;
using bench::writeAll;
using platform::values::Decimal;
using namespace records;

int gRecords = 100000;  // --records
int gDocuments = 200;   // --documents, per station on one desk
constexpr int kLinesPerOrder = 30;
int gOrders = gRecords / kLinesPerOrder;
bool gOneDeskFailed = false;
constexpr int kItems = 1000;
constexpr int kStations = 8;
constexpr int kRounds = 25;  // timed rounds of the stations, and of the raw engine

std::string code(const char* format, int n) {
    char text[24];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

std::string orderLine(int order, int n) {
    Record<PedidosR> r;
    const std::string table = code("M%05d", order);
    r.setText(PedidosR::tableCode, table);
    r.setText(PedidosR::entryTime, code("%08d", n));
    r.setText(PedidosR::lineTableCode, table);
    r.setCode(PedidosR::lineNumber, code("%03d", n + 1));
    r.setText(PedidosR::productCode, code("P%06d", (order * kLinesPerOrder + n) % gRecords));
    r.move(PedidosR::quantity, Decimal{1000, 3});
    r.move(PedidosR::unitPrice, Decimal{1250, 2});
    r.move(PedidosR::lineAmount, Decimal{1250, 2});
    return std::string(r.bytes());
}

bool gFolderMade = false;

std::filesystem::path benchFolder() {
    static const std::filesystem::path folder = [] {
        gFolderMade = true;
        const std::filesystem::path dir = bench::freshFolder("ostrel-bench-invoice");
        platform::data::DataContext data = bench::dataAt(dir);
        data.station = "BENCH";
        bench::createEmptyFiles(data);
        writeAll(
            data, PedidosR::file, [](int i) { return orderLine(i / kLinesPerOrder, i % kLinesPerOrder); },
            gOrders * kLinesPerOrder);
        writeAll(
            data, PedidosT::file,
            [](int i) {
                Record<PedidosT> r;
                r.setText(PedidosT::tableCode, code("M%05d", i));
                r.move(PedidosT::total, Decimal{37500, 2});
                return std::string(r.bytes());
            },
            gOrders);
        writeAll(data, Productos::file, [](int i) { return bench::recipeProduct(i, kItems); }, gRecords);
        writeAll(data, Inventarios::file, bench::stockItem, kItems);
        // Documents of desk 9 already on file.
        writeAll(
            data, FacturasR::file,
            [](int i) {
                Record<FacturasR> r;
                r.setCode(FacturasR::issuingDesk, "09");
                r.setCode(FacturasR::documentNumber, code("%08d", i / 10));
                r.setCode(FacturasR::lineNumber, code("%03d", i % 10 + 1));
                return std::string(r.bytes());
            },
            gRecords);
        writeAll(
            data, Operaciones::file,
            [](int i) {
                Record<Operaciones> r;
                r.setText(Operaciones::documentId, "09" + code("%08d", i / 10));
                r.setCode(Operaciones::movementNumber, code("%03d", i % 10 + 1));
                return std::string(r.bytes());
            },
            gRecords);
        writeAll(
            data, Consecutivos::file,
            [](int) {
                Record<Consecutivos> r;
                r.setKey(0, Consecutivos::recordKey);
                for (int d = 1; d <= Consecutivos::desks; ++d) r.move(Consecutivos::documentCounter(d), Decimal{1, 0});
                // Desk 9 goes on after its documents on file.
                r.move(Consecutivos::documentCounter(9), Decimal{gRecords / 10, 0});
                return std::string(r.bytes());
            },
            1);
        ::sync();  // the set-up's writes leave the disk before anything is timed
        return dir;
    }();
    return folder;
}

struct Station {
    Record<Empresas> company;
    Record<Cajas> desk;
    Record<Mesas> table;
    Record<Usuarios> user;
    explicit Station(int deskNumber) {
        company.setDigit(Empresas::inventoryPostingA, 1);
        company.setDigit(Empresas::stockControl, 1);
        desk.setCode(Cajas::deskCode, code("%02d", deskNumber));
        desk.setDigit(Cajas::inventoryPostingC, 1);
    }
    // One issue of `order`; its time in ms, the id in `id`.
    double issue(const platform::data::DataContext& data, int order, std::string& id) {
        platform::values::FixedClock clock("20261214", "12000000");
        const std::string tableCode = code("M%05d", order) + std::string(14, ' ');
        const forms::order::IssueFacts facts{tableCode, "20261214", company, desk, ConstRecordRef<Mesas>(table), user};
        const auto start = std::chrono::steady_clock::now();
        const auto outcome = forms::order::issueDocument(data, clock, facts, [](const auto&, int) {});
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        id = outcome.issued() ? outcome.documentId : std::string();
        return ms;
    }
};

// One station process: `rounds` issues of orders first, first + stride, …;
// each issue's time in ms and its id ("-" when not issued), one line each.
// A warmed station first issues one more order (first + rounds × stride)
// on its own, untimed in the rounds: its files open, its statements compiled
// and its pages read, as a station that has been working is (and as the raw
// reference's processes have their database open and statements prepared
// before their rounds). That first issue's time goes to `out` + ".first".
struct Worker {
    std::filesystem::path folder;
    int station = 1;
    int desk = 1;
    int rounds = 1;
    int firstOrder = 0;
    int stride = 1;
    bool eachTogether = true;  // every issue starts in all stations at once
    bool warmed = false;
    std::filesystem::path out;
    std::filesystem::path capture;  // where its writes are kept ("-": not kept)

    std::vector<std::string> args(const char* program) const {
        return {program,
                "--worker",
                std::to_string(gRecords),
                folder.string(),
                std::to_string(station),
                std::to_string(desk),
                std::to_string(rounds),
                std::to_string(firstOrder),
                std::to_string(stride),
                eachTogether ? "1" : "0",
                warmed ? "1" : "0",
                out.string(),
                capture.empty() ? "-" : capture.string()};
    }
    static Worker from(char** argv) {
        gRecords = std::atoi(argv[2]);
        gOrders = gRecords / kLinesPerOrder;
        return {argv[3],
                std::atoi(argv[4]),
                std::atoi(argv[5]),
                std::atoi(argv[6]),
                std::atoi(argv[7]),
                std::atoi(argv[8]),
                argv[9][0] == '1',
                argv[10][0] == '1',
                argv[11],
                std::string(argv[12]) == "-" ? std::filesystem::path() : std::filesystem::path(argv[12])};
    }

    int run() const {
        if (!capture.empty()) bench::captureWritesTo(capture);
        bench::joinStepGroup();
        auto data = bench::dataAt(folder);
        data.station = "CAJA" + std::to_string(station);
        Station issuer(desk);
        std::ofstream times(out);
        if (warmed) {
            std::string id;
            std::ofstream(out.string() + ".first")
                << issuer.issue(data, (firstOrder + rounds * stride) % gOrders, id) << '\n';
        }
        bench::stepTogether();
        for (int r = 0; r < rounds; ++r) {
            if (eachTogether && r > 0) bench::stepTogether();
            std::string id;
            const auto commits = platform::data::unitCommitsSoFar();
            const double ms = issuer.issue(data, (firstOrder + r * stride) % gOrders, id);
            times << ms << ' ' << (id.empty() ? "-" : id) << ' ' << platform::data::unitCommitsSoFar() - commits
                  << '\n';
        }
        return times ? 0 : 1;
    }
};

const char* gProgram = nullptr;
int gNextOrder = 0;

struct Issued {
    std::vector<double> ms;
    std::vector<std::string> ids;  // "" for an issue that was not made
    std::vector<double> commits;   // units committed by each issue
    std::vector<double> firstMs;   // warmed stations' first, untimed issues
};

// `stations` processes on desks 1…stations, or all on `oneDesk`; what they issued.
Issued runStations(int stations, int rounds, bool eachTogether, bool warmed, int oneDesk = 0,
                   const std::filesystem::path& captures = {}) {
    const std::filesystem::path folder = benchFolder();
    std::vector<std::vector<std::string>> workers;
    for (int s = 1; s <= stations; ++s) {
        const Worker w{
            folder,
            s,
            oneDesk ? oneDesk : s,
            rounds,
            gNextOrder + s - 1,
            stations,
            eachTogether,
            warmed,
            folder / ("tiempos-" + std::to_string(s) + ".txt"),
            captures.empty() ? std::filesystem::path() : captures / ("capture-" + std::to_string(s) + ".txt")};
        workers.push_back(w.args(gProgram));
    }
    gNextOrder += stations * (warmed ? rounds + 1 : rounds);
    if (bench::runInStep(workers) != 0) std::fprintf(stderr, "a station process failed\n");
    Issued issued;
    for (int s = 1; s <= stations; ++s) {
        const auto file = folder / ("tiempos-" + std::to_string(s) + ".txt");
        std::ifstream in(file);
        double ms, commits;
        std::string id;
        while (in >> ms >> id >> commits) {
            issued.ms.push_back(ms);
            issued.ids.push_back(id == "-" ? "" : id);
            issued.commits.push_back(commits);
        }
        std::filesystem::remove(file);
        std::ifstream first(file.string() + ".first");
        if (first >> ms) issued.firstMs.push_back(ms);
        std::filesystem::remove(file.string() + ".first");
    }
    return issued;
}

// Where the raw engine makes the warm-up's own writes again.
std::filesystem::path sameFolder() { return benchFolder() / "raw-same"; }

int gWarmUpFirstOrder = 0;  // the first order the untimed rounds issued

// Untimed rounds of 8 stations first, their writes kept with the shared
// database as it stood before them, for the raw engine to make again
// (rawIssueP99, RawForm::Same). The timed rounds start over from that
// database (backToSnapshot), with a new log, as the raw engine's rounds do.
void warmUp() {
    static bool done = false;
    if (done) return;
    done = true;
    bench::snapshotBeforeCapture(benchFolder(), sameFolder());
    gWarmUpFirstOrder = gNextOrder;
    runStations(kStations, kRounds, true, false, 0, sameFolder());
}

// The timed rounds issue the untimed rounds' orders again, on the shared
// database as it stood before them: the stations then make the very writes
// the raw engine makes again, on the same pages. Later orders would find the
// day's movements of each item longer (every issue adds one), and a commit
// of theirs writes more pages of the log than the writes replayed do (a
// third more, 200 issues on). The copy is on disk before anything is timed.
void backToSnapshot() {
    platform::data::drainStorePool();
    const auto database = platform::data::sharedDatabasePath(benchFolder());
    std::error_code error;
    for (const char* end : {"-wal", "-shm"}) std::filesystem::remove(database.string() + end, error);
    std::filesystem::copy_file(sameFolder() / "snapshot.db", database,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) std::fprintf(stderr, "no se pudo volver a la base de antes de las rondas: %s\n", error.message().c_str());
    ::sync();
    gNextOrder = gWarmUpFirstOrder;
}

double mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

// The raw engine's p99 for the issue's writes in one transaction, 8
// processes in line (bench/raw_reference.h), taken once per run: in the
// shape of the issue's files with records of the length they are stored at
// (the reference the ratio is taken to) and of their whole length; on one
// table of one key; and the latter queued by the engine's busy wait.
enum class RawForm { Shaped, Whole, OneKey, OneKeyBusy, Same };

double rawShapedIssueP99(const std::filesystem::path& storedIn) {
    using bench::rawWritesOf;
    return bench::p99(bench::rawShapedInLine(benchFolder() / "raw",
                                             {{rawWritesOf(records::Consecutivos::file, 0, 1, 0, storedIn),
                                               rawWritesOf(records::FacturasR::file, 30, 0, 0, storedIn),
                                               rawWritesOf(records::Inventarios::file, 0, 90, 0, storedIn),
                                               rawWritesOf(records::Operaciones::file, 90, 0, 0, storedIn),
                                               rawWritesOf(records::Productos::file, 0, 30, 0, storedIn),
                                               rawWritesOf(records::FacturasT::file, 1, 0, 0, storedIn),
                                               rawWritesOf(records::PedidosR::file, 0, 0, 30, storedIn),
                                               rawWritesOf(records::PedidosT::file, 0, 0, 1, storedIn)}},
                                             kStations, 25));
}

double rawIssueP99(RawForm form = RawForm::Shaped) {
    static const double shaped = rawShapedIssueP99(platform::data::sharedDatabasePath(benchFolder()));
    static const double whole = rawShapedIssueP99({});
    static const double line = bench::p99(bench::rawInLine(benchFolder() / "raw", {{121, 121, 31}}, kStations, 25));
    static const double busy = bench::p99(
        bench::rawInLine(benchFolder() / "raw", {{121, 121, 31}}, kStations, 25, 1200, bench::RawQueue::Busy));
    static const double same = bench::p99(
        bench::rawSameInLine(sameFolder(), sameFolder() / "snapshot.db", kStations, kRounds));
    switch (form) {
        case RawForm::Shaped: return shaped;
        case RawForm::Whole: return whole;
        case RawForm::OneKey: return line;
        case RawForm::OneKeyBusy: return busy;
        case RawForm::Same: return same;
    }
    return shaped;
}

// Argument: the stations issuing at once (1 shows what one issue costs alone).
void BM_Issue30Lines(benchmark::State& state) {
    warmUp();
    for (auto _ : state) {
        backToSnapshot();
        const Issued issued = runStations(static_cast<int>(state.range(0)), kRounds, true, true);
        if (state.range(0) == kStations) {
            if (!bench::rawMeasured(state, {rawIssueP99(), rawIssueP99(RawForm::Whole), rawIssueP99(RawForm::OneKey),
                                             rawIssueP99(RawForm::OneKeyBusy), rawIssueP99(RawForm::Same)}))
                return;
            state.counters["raw_p99_ms"] = rawIssueP99();
            state.counters["raw_whole_p99_ms"] = rawIssueP99(RawForm::Whole);
            state.counters["raw_onekey_p99_ms"] = rawIssueP99(RawForm::OneKey);
            state.counters["raw_busy_p99_ms"] = rawIssueP99(RawForm::OneKeyBusy);
            state.counters["ratio"] = bench::p99(issued.ms) / rawIssueP99();
            state.counters["ratio_onekey"] = bench::p99(issued.ms) / rawIssueP99(RawForm::OneKey);
            state.counters["raw_same_p99_ms"] = rawIssueP99(RawForm::Same);
            state.counters["ratio_same"] = bench::p99(issued.ms) / rawIssueP99(RawForm::Same);
        }
        state.SetIterationTime(mean(issued.ms) / 1000.0);
        state.counters["p99_ms"] = bench::p99(issued.ms);
        state.counters["commits_per_issue"] = mean(issued.commits);
        state.counters["first_max_ms"] = issued.firstMs.empty()
                                             ? 0
                                             : *std::max_element(issued.firstMs.begin(), issued.firstMs.end());
        state.counters["issued"] = static_cast<double>(
            std::count_if(issued.ids.begin(), issued.ids.end(), [](const std::string& id) { return !id.empty(); }));
    }
    state.counters["target_ms"] = 100;
}
BENCHMARK(BM_Issue30Lines)->Arg(1)->Arg(kStations)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OneDesk_8Stations(benchmark::State& state) {
    warmUp();
    for (auto _ : state) {
        const Issued run = runStations(kStations, gDocuments, false, false, 9);
        std::set<std::string> distinct(run.ids.begin(), run.ids.end());
        distinct.erase("");  // an issue that was not made
        long low = 0, high = 0;
        if (!distinct.empty()) {
            low = std::stol(distinct.begin()->substr(2));
            high = std::stol(distinct.rbegin()->substr(2));
        }
        const auto issued = static_cast<std::size_t>(
            std::count_if(run.ids.begin(), run.ids.end(), [](const std::string& id) { return !id.empty(); }));
        state.counters["issued"] = static_cast<double>(issued);
        state.counters["duplicates"] = static_cast<double>(issued - distinct.size());
        state.counters["span"] = static_cast<double>(high - low + 1);
        if (issued != static_cast<std::size_t>(kStations * gDocuments) || issued != distinct.size() ||
            high - low + 1 != static_cast<long>(issued)) {
            gOneDeskFailed = true;
            state.SkipWithError("documents not issued, numbered twice, or numbers not consecutive");
        }
    }
}
BENCHMARK(BM_OneDesk_8Stations)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 13 && std::string(argv[1]) == "--worker") return Worker::from(argv).run();
    gProgram = argv[0];
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--records=", 0) == 0) gRecords = std::max(3000, std::atoi(argv[i] + 10));
        if (arg.rfind("--documents=", 0) == 0) gDocuments = std::max(1, std::atoi(argv[i] + 12));
    }
    gOrders = gRecords / kLinesPerOrder;
    benchmark::Initialize(&argc, argv);
    bench::runSpecified();
    benchmark::Shutdown();
    // The data folder goes with the run unless one was given.
    if (gFolderMade && !std::getenv("OSTREL_BENCH_DIR")) std::filesystem::remove_all(benchFolder());
    return gOneDeskFailed ? 1 : bench::exitStatus();
}
