// Table transfers' speed figures, on Google Benchmark (run by hand, never by
// ctest), over PEDIDOS-R of 100,000 lines (30-line orders) with their headers:
//   1. A whole-order move of a 30-line order onto an occupied table, 8
//      stations moving different tables at once. Target: p99 < 50 ms. Beside
//      it the units committed per move, and the raw engine doing the move's
//      writes as one transaction a process, 8 processes in line, with the ratio.
//   2. One line moved with both sides refreshed, two 30-line orders, 8
//      stations at once. Target: p99 < 50 ms.
// A move refused is the benchmark's error (the program fails), never a time.
//
//   build/bin/bench_transfers [--benchmark_filter=...] (OSTREL_BENCH_DIR: data folder)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/bench_run.h"
#include "bench/bench_support.h"
#include "bench/raw_reference.h"
#include "bench/write_capture.h"
#include "forms/transfers/line_move.h"
#include "forms/transfers/order_move.h"
#include "forms/transfers/order_side.h"
#include "platform/data/file_location.h"
#include "platform/data/unit_of_work.h"
#include "platform/values/clock.h"
#include "records/consecutivos.h"
#include "records/data_catalogue.h"
#include "records/mesas.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"

namespace {

using bench::p99;
using bench::writeAll;
using platform::values::Decimal;
using namespace records;

constexpr int kRecords = 100000;
constexpr int kLinesPerOrder = 30;
constexpr int kOrders = kRecords / kLinesPerOrder;
constexpr int kStations = 8;

std::string code(const char* format, int n) {
    char text[24];
    std::snprintf(text, sizeof text, format, n);
    return text;
}
std::string tableOf(int order) { return code("M%05d", order); }

std::string orderLine(int order, int n) {
    Record<PedidosR> r;
    r.setText(PedidosR::tableCode, tableOf(order));
    r.setText(PedidosR::entryTime, code("%08d", 10000000 + n * 100 + order % 100));
    r.setText(PedidosR::lineTableCode, tableOf(order));
    r.setCode(PedidosR::lineNumber, code("%03d", n + 1));
    r.setText(PedidosR::productCode, code("P%06d", n));
    r.move(PedidosR::quantity, Decimal{3000, 3});
    r.move(PedidosR::unitPrice, Decimal{1033, 2});
    r.move(PedidosR::lineAmount, Decimal{3099, 2});
    r.move(PedidosR::taxRate, Decimal{n % 2 ? 1600 : 800, 2});
    return std::string(r.bytes());
}

platform::data::DataContext benchData() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path dir = bench::freshFolder("ostrel-bench-transfers");
        platform::data::DataContext data = bench::dataAt(dir);
        data.station = "BENCH";
        bench::createEmptyFiles(data);
        writeAll(
            data, PedidosR::file, [](int i) { return orderLine(i / kLinesPerOrder, i % kLinesPerOrder); },
            kOrders * kLinesPerOrder);
        writeAll(
            data, PedidosT::file,
            [](int i) {
                Record<PedidosT> r;
                r.setText(PedidosT::tableCode, tableOf(i));
                r.move(PedidosT::subtotal, Decimal{92970, 2});
                return std::string(r.bytes());
            },
            kOrders);
        writeAll(
            data, Consecutivos::file,
            [](int) {
                Record<Consecutivos> r;
                r.setKey(0, Consecutivos::recordKey);
                r.move(Consecutivos::orderCounter, Decimal{1, 0});
                return std::string(r.bytes());
            },
            1);
        ::sync();  // the set-up's writes leave the disk before anything is timed
        return dir;
    }();
    return bench::dataAt(folder);
}

// Each move takes orders no other move has touched: origins from the front,
// destinations from the back.
std::atomic<int> nextOrigin{0};
std::atomic<int> nextDestination{kOrders - 1};

// The first move a station saw refused, kept for the benchmark to record as
// its error: a refused move wrote nothing, so its time is no move's time.
class Refusals {
public:
    void note(const std::string& problem) {
        std::lock_guard lock(mutex_);
        if (first_.empty()) first_ = problem;
    }
    // Records the first refusal as the benchmark's error (and forgets it, for
    // the next benchmark): true when there was one.
    bool failed(benchmark::State& state) {
        std::lock_guard lock(mutex_);
        if (first_.empty()) return false;
        state.SkipWithError(("traslado rechazado: " + first_).c_str());
        first_.clear();
        return true;
    }

private:
    std::mutex mutex_;
    std::string first_;
};
Refusals refusals;

double timed(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One round: `work(stationData)` at kStations stations at once; each
// station's time into `samples` when given.
// With `captures`, each station keeps its writes in capture-<station>.txt there.
void round(const platform::data::DataContext& base,
           const std::function<double(const platform::data::DataContext&)>& work, std::vector<double>* samples,
           const std::filesystem::path& captures = {}) {
    std::mutex mutex;
    std::vector<std::thread> stations;
    for (int s = 0; s < kStations; ++s)
        stations.emplace_back([&, s] {
            auto data = base;
            data.station = "CAJA" + std::to_string(s + 1);
            if (!captures.empty())
                bench::captureThreadWritesTo(captures / ("capture-" + std::to_string(s + 1) + ".txt"));
            const double ms = work(data);
            if (!captures.empty()) bench::captureThreadWritesTo({});
            std::lock_guard lock(mutex);
            if (samples) samples->push_back(ms);
        });
    for (auto& t : stations) t.join();
}

// Rounds of `work` at kStations stations, per iteration; p99 of the stations'
// times. A first round, not counted, is every station's first move on the
// freshly written set-up: the steady state is what is measured.
void atStations(benchmark::State& state, const std::function<double(const platform::data::DataContext&)>& work) {
    const auto base = benchData();
    round(base, work, nullptr);
    if (refusals.failed(state)) return;
    std::vector<double> samples;
    const auto commits = platform::data::unitCommitsSoFar();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        round(base, work, &samples);
        if (refusals.failed(state)) return;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["p99_ms"] = p99(samples);
    state.counters["target_ms"] = 50;
    if (!samples.empty())
        state.counters["commits_per_op"] = static_cast<double>(platform::data::unitCommitsSoFar() - commits) /
                                           static_cast<double>(samples.size());
}

// The raw engine making again the very writes of `rounds` rounds of `work`
// (bench/raw_reference.h, rawSameInLine): the shared database settled and
// copied, the rounds run untimed with each station's writes kept, then the
// raw processes, 8 in line, on a copy of the database as it stood before.
double sameWritesP99(const std::function<double(const platform::data::DataContext&)>& work, int rounds) {
    const auto base = benchData();
    const auto folder = base.workdir / "raw-same";
    return p99(bench::replayCapturedRounds(base.workdir, folder, kStations, rounds, [&] {
        for (int r = 0; r < rounds; ++r) round(base, work, nullptr, folder);
    }));
}

void BM_WholeOrderMove30Lines(benchmark::State& state) {
    // The raw engine doing the move's writes (30 copies and the destination's
    // header rewritten, 30 lines and the origin's header deleted) as one
    // transaction a process, 8 processes in line: in the shape of the move's
    // files with records of the length they are stored at (the reference the
    // ratio is taken to) and of their whole length, and on one table of one
    // key; beside them the latter queued by the engine's busy wait.
    auto shaped = [](const std::filesystem::path& storedIn) {
        return p99(bench::rawShapedInLine(benchData().workdir / "raw",
                                          {{bench::rawWritesOf(PedidosR::file, 30, 0, 30, storedIn),
                                            bench::rawWritesOf(PedidosT::file, 0, 1, 1, storedIn)}},
                                          kStations, 20));
    };
    const double raw = shaped(platform::data::sharedDatabasePath(benchData().workdir));
    state.counters["raw_whole_p99_ms"] = shaped({});
    const double oneKey = p99(bench::rawInLine(benchData().workdir / "raw", {{30, 1, 31}}, kStations, 20));
    state.counters["raw_p99_ms"] = raw;
    state.counters["raw_onekey_p99_ms"] = oneKey;
    state.counters["raw_busy_p99_ms"] = p99(
        bench::rawInLine(benchData().workdir / "raw", {{30, 1, 31}}, kStations, 20, 1200, bench::RawQueue::Busy));
    const auto move = [](const platform::data::DataContext& data) {
        const int origin = nextOrigin++;
        Record<Mesas> destination;
        destination.setText(Mesas::tableCode, tableOf(nextDestination--));
        std::string problem;
        const forms::transfers::SideService service{true, Decimal{1000, 2}, 0};
        const double ms = timed(
            [&] { problem = forms::transfers::moveOrder(data, tableOf(origin), destination, service); });
        if (!problem.empty()) refusals.note(problem);
        return ms;
    };
    const double same = sameWritesP99(move, 20);
    if (refusals.failed(state)) return;
    state.counters["raw_same_p99_ms"] = same;
    atStations(state, move);
    if (state.error_occurred()) return;
    if (!bench::rawMeasured(state, {raw, oneKey, same})) return;
    state.counters["ratio"] = state.counters["p99_ms"] / raw;
    state.counters["ratio_same"] = same > 0 ? state.counters["p99_ms"] / same : 0;
    state.counters["ratio_onekey"] = state.counters["p99_ms"] / oneKey;
}
BENCHMARK(BM_WholeOrderMove30Lines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LineMoveWithBothRefreshes(benchmark::State& state) {
    atStations(state, [](const platform::data::DataContext& data) {
        platform::values::FixedClock clock("20261214", "13000000");
        const std::string origin = tableOf(nextOrigin++);
        const std::string destination = tableOf(nextDestination--);
        const forms::transfers::SideSettings settings{{true, Decimal{1000, 2}, 0}, "001", {}};
        return timed([&] {
            const forms::transfers::LineMove move{origin, destination, 1, kLinesPerOrder, false, "no"};
            const std::string problem = forms::transfers::moveLine(data, clock, move);
            if (!problem.empty()) refusals.note(problem);
            forms::transfers::refreshSide(data, clock, origin, settings);
            forms::transfers::refreshSide(data, clock, destination, settings);
        });
    });
}
BENCHMARK(BM_LineMoveWithBothRefreshes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) { return bench::runMain(argc, argv); }
