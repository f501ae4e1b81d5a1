// The order screen's speed figures, on Google Benchmark (run by hand, never
// by ctest):
//   1. Opening a table: the table's lock taken and its 30-line order shown
//      (lines read, renumbered and rewritten, header recomputed and
//      rewritten where they changed), over PEDIDOS-R and PEDIDOS-T of 100,000 records each, by
//      8 stations opening 8 different tables at once. Target: p99 < 50 ms.
//   2. Recomputing a 200-line order in memory (repricing every line from its
//      currency price, then the totals). Target: p99 < 5 ms.
// Each benchmark reports its p99 over every opening or recomputation timed.
//
//   build/bin/bench_order [--benchmark_filter=...] (OSTREL_BENCH_DIR: data folder)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_run.h"
#include "bench/bench_support.h"
#include "forms/common/tables/table_hold.h"
#include "forms/order/line_repricing.h"
#include "forms/order/order_display.h"
#include "forms/common/order/order_totals.h"
#include "platform/data/indexed_file.h"
#include "records/bloqueo.h"
#include "records/consecutivos.h"
#include "records/data_catalogue.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/productos.h"

namespace {

using bench::p99;
using bench::writeAll;
using platform::data::IndexedFile;
using platform::values::Decimal;
using namespace records;

// 100,000 lines at 30 an order make 3,333 full orders, M00000 to M03332; the last ten lines fall
// to M03333. The timed openings stay within the full ones.
constexpr int kRecords = 100000;
constexpr int kLinesPerOrder = 30;
constexpr int kStations = 8;

// Five digits are enough for every index below kRecords: 99,999 gives "M99999", so all the codes
// are six characters long.
std::string tableCode(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "M%05d", n);
    return text;
}

// Zero padding makes text order the same as numeric order, and the n of each line gives it an
// entry time of its own within its table.
std::string time8(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%08d", n);
    return text;
}

// Builds the stored bytes of line n of a table, n from 0, so n = 0 is line number 1. The figures
// agree with each other: quantity 1.000 at 12.50 gives the amount 12.50. Product codes repeat
// after 50 lines, P0 to P49.
std::string line(const std::string& table, int n) {
    Record<PedidosR> r;
    r.setText(PedidosR::tableCode, table);
    r.setText(PedidosR::entryTime, time8(n));
    r.setText(PedidosR::lineTableCode, table);
    r.setCode(PedidosR::lineNumber, forms::order::lineNumberText(n + 1));
    r.setText(PedidosR::productCode, "P" + std::to_string(n % 50));
    r.setText(PedidosR::productText, "PRODUCTO DE PRUEBA");
    r.move(PedidosR::quantity, Decimal{1000, 3});
    r.move(PedidosR::unitPrice, Decimal{1250, 2});
    r.move(PedidosR::lineAmount, Decimal{1250, 2});
    r.move(PedidosR::taxRate, Decimal{1600, 2});
    r.setDigit(PedidosR::priceNumber, 1);
    return std::string(r.bytes());
}

// Writes the data files on the first call only: the static folder is initialised once, and later
// calls just make a new context on it. The station "BENCH" belongs to the context that loads the
// files, so callers set their own on the one returned.
platform::data::DataContext benchData() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path dir = bench::freshFolder("ostrel-bench-order");
        platform::data::DataContext data = bench::dataAt(dir);
        data.station = "BENCH";
        const int orders = kRecords / kLinesPerOrder;
        // Line i belongs to table i / 30 at position i % 30: i = 65 is the sixth line (index 5) of
        // M00002.
        writeAll(
            data, PedidosR::file, [&](int i) { return line(tableCode(i / kLinesPerOrder), i % kLinesPerOrder); },
            kRecords);
        // The stored total of 0.01 can't match thirty lines of 12.50, which is why a first showing
        // has a header to rewrite.
        writeAll(
            data, PedidosT::file,
            [](int i) {
                Record<PedidosT> r;
                r.setText(PedidosT::tableCode, tableCode(i));
                r.move(PedidosT::total, Decimal{1, 2});
                return std::string(r.bytes());
            },
            kRecords);
        // Lock records exist for the 3,333 full orders only, so every table index used for an
        // opening must be reduced modulo that same number.
        writeAll(
            data, Bloqueo::file,
            [](int i) {
                Record<Bloqueo> r;
                r.setText(Bloqueo::tableCode, tableCode(i));
                return std::string(r.bytes());
            },
            orders);
        writeAll(
            data, Consecutivos::file,
            [](int) {
                Record<Consecutivos> r;
                r.setKey(0, Consecutivos::recordKey);
                return std::string(r.bytes());
            },
            1);
        // A count of 0 leaves the products file without records; the codes on the order lines find
        // no product in it.
        writeAll(
            data, Productos::file, [](int) { return std::string(Record<Productos>().bytes()); }, 0);
        return dir;
    }();
    return bench::dataAt(folder);
}

// The records an opening needs besides the data files, made once and shared by all the station
// threads. They are passed as const, so the threads read them without a lock. The 16.00 in rates
// is the same rate as the "1600" openTable hands over.
struct Facts {
    Record<Empresas> company;
    Record<Cajas> desk;
    Record<Usuarios> user;
    Record<Mesas> table;
    Record<Tasasiva> rates;
    Facts() {
        desk.move(Cajas::defaultServicePercentage, Decimal{10, 0});
        table.setDigit(Mesas::serviceSwitch, 1);
        rates.move(Tasasiva::rate1, Decimal{1600, 2});
    }
};

// One station's opening of its table: lock, order shown, lock released.
double openTable(const platform::data::DataContext& data, const std::string& table, const Facts& facts) {
    // A fixed date and time keep the clock from being a reason for one opening to differ from
    // another.
    platform::values::FixedClock clock("20261214", "12000000");
    // Timing starts before the TableHold is built, so whatever preparing the hold costs counts as
    // part of the opening.
    const auto start = std::chrono::steady_clock::now();
    forms::common::TableHold hold(data);
    std::string key = table;
    // The lock and the order facts both take the table code padded with spaces to 20 characters,
    // not the bare six-character code.
    key.resize(20, ' ');
    hold.take(key);
    const forms::order::OrderFacts order{key,        "001",       facts.company, facts.desk,
                                         facts.user, facts.table, facts.rates,   "1600"};
    benchmark::DoNotOptimize(forms::order::showOrder(data, clock, order));
    // Released explicitly before the time is read; left to the destructor, the release would fall
    // outside the figure.
    hold.release();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration is one round of eight threads opening eight consecutive tables. Two times come
// out of it: the wall time of the round, given to the library, and the time of each opening, kept
// in samples for the p99.
void BM_OpenTable_8Stations(benchmark::State& state) {
    const auto base = benchData();
    const Facts facts;
    // The orders as the screen last left them: a first showing rewrites the
    // headers made here, later ones find nothing to change.
    const int rounds = static_cast<int>(state.max_iterations);
    // Warms exactly the tables timed below: 100 rounds of 8 are orders 0 to 799, the same indices
    // that round * kStations + s goes through.
    for (int order = 0; order < rounds * kStations; ++order)
        openTable(base, tableCode(order % (kRecords / kLinesPerOrder)), facts);
    std::vector<double> samples;
    std::mutex mutex;
    int round = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> stations;
        for (int s = 0; s < kStations; ++s)
            stations.emplace_back([&, s] {
                // Each thread changes the station name, so it needs its own copy of the context;
                // base stays unchanged for the others.
                auto data = base;
                data.station = "CAJA" + std::to_string(s + 1);
                // round is read by reference without a lock. That holds because it only changes
                // after every thread of the round has been joined. Round 2, station 3 opens order
                // 19.
                const int order = (round * kStations + s) % (kRecords / kLinesPerOrder);
                const double ms = openTable(data, tableCode(order), facts);
                // Taken after the opening has been timed, so waiting for this mutex never shows in
                // a sample.
                std::lock_guard lock(mutex);
                samples.push_back(ms);
            });
        for (auto& t : stations) t.join();
        ++round;
        // The round's time includes starting and joining the threads; the p99 does not.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["p99_ms"] = p99(samples);
    state.counters["target_ms"] = 50;
}
// UseManualTime makes the library use the value from SetIterationTime. The fixed 100 iterations
// also set how many orders are warmed beforehand, and give 800 samples.
BENCHMARK(BM_OpenTable_8Stations)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

// Works on records in memory, with no data file or thread. The two currency prices agree at 16 %:
// 8.62 plus tax is 10.00.
void BM_Recompute200Lines(benchmark::State& state) {
    Facts facts;
    facts.company.setDigit(Empresas::currency1PricesAndAmounts, 1);
    facts.company.move(Empresas::currency1ExchangeFactor, Decimal{3650, 2});
    Record<Productos> product;
    product.move(Productos::currencyPrice1, Decimal{862, 2});
    product.move(Productos::currencyPrice1WithTax, Decimal{1000, 2});
    const ConstRecordRef<Productos> productView(product);
    std::vector<Record<PedidosR>> lines(200);
    // The lines are filled once and not reset between iterations, so each later pass reprices
    // lines that have already been through repriceLine.
    for (int i = 0; i < 200; ++i) lines[i].assign(line("M00001", i));
    const forms::order::RepricingFacts repricing{facts.company, facts.table, Decimal{3650, 2}};
    forms::common::TotalsRules rules;
    rules.tableChargesService = true;
    rules.deskServicePercentage = Decimal{10, 0};
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Built anew inside the timed part, so its allocation counts towards the 5 ms.
        std::vector<forms::common::LineFigures> figures;
        figures.reserve(lines.size());
        for (auto& l : lines) {
            forms::order::repriceLine(l, &productView, repricing);
            // Read after repriceLine, so the totals are computed from the line as repricing left
            // it.
            figures.push_back({l.number(PedidosR::quantity), l.number(PedidosR::lineAmount),
                               l.number(PedidosR::taxRate), l.number(PedidosR::listPrice), false});
        }
        benchmark::DoNotOptimize(forms::common::computeTotals(figures, rules));
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["p99_ms"] = p99(samples);
    state.counters["target_ms"] = 5;
}
// With no fixed iteration count the library chooses one. Its own time is shown in microseconds,
// while p99_ms and target_ms are in milliseconds.
BENCHMARK(BM_Recompute200Lines)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::runMain(argc, argv); }
