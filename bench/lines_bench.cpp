// The line operations' speed figures, on Google Benchmark (run by hand, never
// by ctest), over PEDIDOS-R and AUDITORIAS of 100,000 records each:
//   1. Deleting line 003 of a 30-line order as the delete-line dialog does it:
//      the run gathered, its audit record written, the line deleted, the 29
//      others renumbered; 8 stations at once. Target: p99 < 50 ms.
//   2. Reducing a line by one unit (read by table and number, rewritten);
//      8 stations at once. Target: p99 < 50 ms.
//
//   build/bin/bench_lines [--benchmark_filter=...] (OSTREL_BENCH_DIR: data folder)
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_run.h"
#include "bench/bench_support.h"
#include "forms/common/audit_writer.h"
#include "forms/common/record_access.h"
#include "forms/orderdialogs/frmReducirRenglon.h"
#include "forms/orderdialogs/line_deletion.h"
#include "forms/orderdialogs/line_lookup.h"
#include "platform/values/clock.h"
#include "records/auditorias.h"
#include "records/pedidos_r.h"

namespace {

using bench::p99;
using platform::values::Decimal;
using namespace records;

constexpr int kRecords = 100000;
constexpr int kLinesPerOrder = 30;
// Whole orders only: 100,000 / 30 gives 3,333, so 99,990 order lines are written, ten short of
// kRecords.
constexpr int kOrders = kRecords / kLinesPerOrder;
constexpr int kStations = 8;

std::string code(const char* format, int n) {
    char text[24];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

std::string table(int order) { return code("M%05d", order); }

std::string orderLine(int order, int n) {
    Record<PedidosR> r;
    r.setText(PedidosR::tableCode, table(order));
    r.setText(PedidosR::entryTime, code("%08d", n));
    r.setText(PedidosR::lineTableCode, table(order));
    r.setCode(PedidosR::lineNumber, code("%03d", n + 1));
    r.setText(PedidosR::productCode, code("P%06d", n));
    r.setText(PedidosR::productText, "PRODUCTO DE PRUEBA");
    // The three figures agree: 5.000 units at 12.50 make 62.50. Change them together.
    r.move(PedidosR::quantity, Decimal{5000, 3});
    r.move(PedidosR::unitPrice, Decimal{1250, 2});
    r.move(PedidosR::lineAmount, Decimal{6250, 2});
    r.setDigit(PedidosR::sentFlag1, 1);
    r.setText(PedidosR::comboLinkTime, "00000000");
    return std::string(r.bytes());
}

// The files are built on the first call only, and later calls return a new context on the same
// folder. Both benchmarks therefore work on the same records, the second on what the first has
// left.
platform::data::DataContext benchData() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path dir = bench::freshFolder("ostrel-bench-lines");
        platform::data::DataContext data = bench::dataAt(dir);
        data.station = "BENCH";
        bench::createEmptyFiles(data);
        bench::writeAll(
            data, PedidosR::file, [](int i) { return orderLine(i / kLinesPerOrder, i % kLinesPerOrder); },
            kOrders * kLinesPerOrder);
        // A closed-over day of audits for desks 01-09, before the bench's date.
        bench::writeAll(
            data, Auditorias::file,
            [](int i) {
                // Desk and time together differ for every i: 0 to 8 are desks 01 to 09 at time
                // 00000000, and 9 is desk 01 again at 00000001.
                Record<Auditorias> r;
                r.setCode(Auditorias::deskCode, code("%02d", i % 9 + 1));
                r.setDate(Auditorias::date, "20261213");
                r.setText(Auditorias::time, code("%08d", i / 9));
                r.setText(Auditorias::kind, Auditorias::lineDeleted);
                return std::string(r.bytes());
            },
            kRecords);
        return dir;
    }();
    return bench::dataAt(folder);
}

// One delete of line 003 of `order`, as the dialog runs it; its time in ms.
double deleteThird(const platform::data::DataContext& data, int order, int desk) {
    platform::values::FixedClock clock("20261214", "12000000");
    const std::string tableCode = table(order);
    // The time covers opening and closing the file as well as the work between, since the close
    // comes before the clock is read again.
    const auto start = std::chrono::steady_clock::now();
    forms::common::OpenFile file(data, PedidosR::file, platform::data::OpenMode::Update);
    const auto run = forms::orderdialogs::gatherDeletion(file.file(), {tableCode, 3, false, false});
    // The lines were gathered before any is deleted, so the loop does not depend on a file it is
    // changing. Each line's audit record is written before the line goes.
    for (const auto& line : run.lines) {
        const forms::common::AuditFacts facts{code("%02d", desk), "20261214", "CAJERO", tableCode, "", "MOTIVO"};
        forms::common::writeAudit(data, clock, forms::common::AuditKind::LineDeleted, facts,
                                  ConstRecordRef<PedidosR>(line.bytes()));
        bench::must(forms::orderdialogs::deleteLine(file.file(), line));
    }
    // An empty text means success; anything else is the failure, and is thrown so that an order
    // left half done never yields a sample.
    if (const std::string failed = forms::orderdialogs::renumberTable(data, file.file(), tableCode); !failed.empty())
        throw std::runtime_error("renumeración fallida: " + failed);
    file.close();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One reduce of line 005 of `order`; its time in ms.
double reduceFifth(const platform::data::DataContext& data, int order) {
    const auto start = std::chrono::steady_clock::now();
    forms::common::OpenFile file(data, PedidosR::file, platform::data::OpenMode::Update);
    // A line that is not found, or one reducedLine gives no result for, is left unwritten, and its
    // time is still returned.
    if (forms::orderdialogs::findLine(file.file(), table(order), 5)) {
        // A view on the file's own record area, where findLine has left the line. The moves below
        // change that area directly, and rewrite then stores it, so they must come first.
        RecordRef<PedidosR> line(file->area());
        if (const auto reduced = forms::orderdialogs::reducedLine(line.number(PedidosR::quantity),
                                                                  line.number(PedidosR::unitPrice))) {
            line.move(PedidosR::quantity, reduced->quantity);
            line.move(PedidosR::lineAmount, reduced->amount);
            bench::must(file->rewrite());
        }
    }
    file.close();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Shared by both benchmarks and atomic, as eight threads draw from it at once. 25 rounds of 8 take
// 200 orders, so a reduce benchmark run after the delete one starts at order 200, on lines not yet
// touched. After 3,333 draws the orders come round again.
std::atomic<int> nextOrder{0};

// Calls op from eight threads at once, so op must not keep unguarded shared state. It gets the
// station's data, an order and a desk number from 1 to 8, and returns its own time in ms.
void atEightStations(benchmark::State& state,
                     const std::function<double(const platform::data::DataContext&, int, int)>& op) {
    // Called before the loop, so that building the files is outside the timing.
    const auto base = benchData();
    std::vector<double> samples;
    std::mutex mutex;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> stations;
        for (int s = 0; s < kStations; ++s)
            stations.emplace_back([&, s] {
                // Each thread changes the station name in a copy of its own; base is only read.
                auto data = base;
                data.station = "CAJA" + std::to_string(s + 1);
                const double ms = op(data, nextOrder++ % kOrders, s + 1);
                // Locked after op has returned, so the operations still overlap and waiting for
                // the lock is not in their times.
                std::lock_guard lock(mutex);
                samples.push_back(ms);
            });
        // All must finish before the round's time is taken and the locals they hold by reference
        // go away.
        for (auto& t : stations) t.join();
        // The wall time of the whole round, in seconds and with the starting of the threads. The
        // p99 below comes from the single operations instead, 200 of them in 25 rounds.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["p99_ms"] = p99(samples);
    state.counters["target_ms"] = 50;
}

void BM_DeleteLine_8Stations(benchmark::State& state) { atEightStations(state, deleteThird); }
BENCHMARK(BM_DeleteLine_8Stations)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(25);

void BM_ReduceLine_8Stations(benchmark::State& state) {
    // The desk number is dropped because the reduction writes no audit record.
    atEightStations(state,
                    [](const platform::data::DataContext& data, int order, int) { return reduceFifth(data, order); });
}
BENCHMARK(BM_ReduceLine_8Stations)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(25);

}  // namespace

int main(int argc, char** argv) { return bench::runMain(argc, argv); }
