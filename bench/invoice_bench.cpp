// Invoicing's speed figures, on Google Benchmark (run by hand, never by
// ctest), over PEDIDOS-R, FACTURAS-R, OPERACIONES and PRODUCTOS of 100,000
// records each, the stock switches on:
//   1. Issuing a 30-line order whose products have 3-component recipes, 8
//      stations (desks 1-8) issuing at once. Target: p99 < 100 ms.
//   2. 8 stations issuing 200 documents each on one desk: every number drawn
//      once, 1,600 consecutive numbers (counters "duplicates" and "gaps").
//
//   build/bin/bench_invoice [--benchmark_filter=...] (OSTREL_BENCH_DIR: data folder)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/bench_support.h"
#include "forms/order/invoice_issue.h"
#include "platform/values/clock.h"
#include "records/consecutivos.h"
#include "records/data_catalogue.h"
#include "records/facturas_r.h"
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

constexpr int kRecords = 100000;
constexpr int kLinesPerOrder = 30;
constexpr int kOrders = kRecords / kLinesPerOrder;
constexpr int kItems = 1000;
constexpr int kStations = 8;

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
    r.setText(PedidosR::productCode, code("P%06d", (order * kLinesPerOrder + n) % kRecords));
    r.move(PedidosR::quantity, Decimal{1000, 3});
    r.move(PedidosR::unitPrice, Decimal{1250, 2});
    r.move(PedidosR::lineAmount, Decimal{1250, 2});
    return std::string(r.bytes());
}

platform::data::DataContext benchData() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path dir = bench::freshFolder("ostrel-bench-invoice");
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
                r.setText(PedidosT::tableCode, code("M%05d", i));
                r.move(PedidosT::total, Decimal{37500, 2});
                return std::string(r.bytes());
            },
            kOrders);
        writeAll(
            data, Productos::file,
            [](int i) {
                Record<Productos> r;
                r.setText(Productos::productCode, code("P%06d", i));
                r.move(Productos::stock, Decimal{100000, 2});
                for (int c = 1; c <= 3; ++c) {
                    r.setText(Productos::recipeComponent(c), code("I%04d", (i * 3 + c) % kItems));
                    r.move(Productos::recipeQuantity(c), Decimal{10, 0});
                }
                return std::string(r.bytes());
            },
            kRecords);
        writeAll(
            data, Inventarios::file,
            [](int i) {
                Record<Inventarios> r;
                r.setText(Inventarios::itemCode, code("I%04d", i));
                r.move(Inventarios::itemStock, Decimal{100000000, 0});
                return std::string(r.bytes());
            },
            kItems);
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
            kRecords);
        writeAll(
            data, Operaciones::file,
            [](int i) {
                Record<Operaciones> r;
                r.setText(Operaciones::documentId, "09" + code("%08d", i / 10));
                r.setCode(Operaciones::movementNumber, code("%03d", i % 10 + 1));
                return std::string(r.bytes());
            },
            kRecords);
        writeAll(
            data, Consecutivos::file,
            [](int) {
                Record<Consecutivos> r;
                r.setKey(0, Consecutivos::recordKey);
                for (int d = 1; d <= Consecutivos::desks; ++d) r.move(Consecutivos::documentCounter(d), Decimal{1, 0});
                // Desk 9 goes on after its documents on file.
                r.move(Consecutivos::documentCounter(9), Decimal{kRecords / 10, 0});
                return std::string(r.bytes());
            },
            1);
        ::sync();  // the set-up's writes leave the disk before anything is timed
        return dir;
    }();
    return bench::dataAt(folder);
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
        const auto outcome = forms::order::issueDocument(data, clock, facts, [](std::string_view, int) {});
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        id = outcome.issued() ? outcome.documentId : std::string();
        return ms;
    }
};

std::atomic<int> nextOrder{0};

// Untimed rounds of 8 stations first: the write-ahead logs start empty and a
// log still growing syncs slower than one that wraps after a checkpoint.
void warmUp(const platform::data::DataContext& base) {
    static bool done = false;
    if (std::exchange(done, true)) return;
    for (int round = 0; round < 10; ++round) {
        std::vector<std::thread> stations;
        for (int s = 0; s < kStations; ++s)
            stations.emplace_back([&, s] {
                auto data = base;
                data.station = "CAJA" + std::to_string(s + 1);
                std::string id;
                Station(s + 1).issue(data, nextOrder++ % kOrders, id);
            });
        for (auto& t : stations) t.join();
    }
}

// Argument: the stations issuing at once (1 shows what one issue costs alone).
void BM_Issue30Lines(benchmark::State& state) {
    const auto base = benchData();
    warmUp(base);
    const int stationsAtOnce = static_cast<int>(state.range(0));
    std::vector<double> samples;
    std::mutex mutex;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> stations;
        for (int s = 0; s < stationsAtOnce; ++s)
            stations.emplace_back([&, s] {
                auto data = base;
                data.station = "CAJA" + std::to_string(s + 1);
                Station station(s + 1);
                std::string id;
                const double ms = station.issue(data, nextOrder++ % kOrders, id);
                std::lock_guard lock(mutex);
                samples.push_back(ms);
            });
        for (auto& t : stations) t.join();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["p99_ms"] = p99(samples);
    state.counters["target_ms"] = 100;
}
BENCHMARK(BM_Issue30Lines)->Arg(1)->Arg(kStations)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(25);

void BM_OneDesk_8StationsX200(benchmark::State& state) {
    const auto base = benchData();
    warmUp(base);
    for (auto _ : state) {
        std::vector<std::string> ids;
        std::mutex mutex;
        std::vector<std::thread> stations;
        for (int s = 0; s < kStations; ++s)
            stations.emplace_back([&, s] {
                auto data = base;
                data.station = "CAJA" + std::to_string(s + 1);
                Station station(9);
                for (int n = 0; n < 200; ++n) {
                    std::string id;
                    station.issue(data, nextOrder++ % kOrders, id);
                    std::lock_guard lock(mutex);
                    ids.push_back(id);
                }
            });
        for (auto& t : stations) t.join();
        std::set<std::string> distinct(ids.begin(), ids.end());
        distinct.erase("");  // an issue that was not made
        long low = 0, high = 0;
        if (!distinct.empty()) {
            low = std::stol(distinct.begin()->substr(2));
            high = std::stol(distinct.rbegin()->substr(2));
        }
        state.counters["issued"] = static_cast<double>(ids.size() - std::count(ids.begin(), ids.end(), ""));
        const auto issued = static_cast<std::size_t>(ids.size() - std::count(ids.begin(), ids.end(), ""));
        state.counters["duplicates"] = static_cast<double>(issued - distinct.size());
        state.counters["span"] = static_cast<double>(high - low + 1);
    }
}
BENCHMARK(BM_OneDesk_8StationsX200)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
