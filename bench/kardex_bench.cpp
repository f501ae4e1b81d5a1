// The kardex's speed figure:
//   B4  every product over three years of history: 600 products, 2,592,000
//       HISTORICO-R lines under 324,000 headers of three desks and 36,000
//       DETALLES movements a year; the last year's movements against the
//       stock the two years before leave (target 60 s). Every product is
//       listed, so the report reads each file once in its stored order.
// Before timing, the report proves on the first ten products, read each way
// (its own walk per product, then one reading of each file), that it writes
// the bytes of the plain walk, which reads every line's header again
// (tests/forms/reports/reference_walks.h).
//
//   build/bin/bench_kardex [--benchmark_... options]
//   OSTREL_BENCH_SHORT=1: three days of history and 30 products (the ctest form)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "bench/bench_run.h"
#include "bench/bench_support.h"
#include "bench/history_station.h"
#include "forms/reports/kardex_report.h"
#include "records/productos.h"
#include "records/record.h"
#include "tests/forms/reports/reference_walks.h"
#include "tools/closingday/closing_day.h"

namespace {

using forms::reports::KardexRequest;

const bool kShort = std::getenv("OSTREL_BENCH_SHORT") != nullptr;
const tools::closingday::DatedHistory kHistory{.days = kShort ? 3 : 1080,
                                               .headersPerDay = kShort ? 40 : 300,
                                               .products = kShort ? 30 : 600,
                                               .detallesPerYear = kShort ? 3600 : 36'000};

bench::HistoryStation* gStation = nullptr;

void writeProducts(const platform::data::DataContext& data) {
    bench::writeAll(
        data, records::Productos::file,
        [](int n) {
            records::Record<records::Productos> r;
            r.setText(records::Productos::productCode, tools::closingday::historyProductCode(n));
            r.setText(records::Productos::productName, "PRODUCTO " + std::to_string(n));
            r.setText(records::Productos::groupKeyName, "PRODUCTO " + std::to_string(n));
            return std::string(r.bytes());
        },
        kHistory.products);
}

// The last year of the history, or its last day in the short form.
KardexRequest request(int order, std::string to) {
    KardexRequest r;
    r.order = order;
    r.rangeFrom = order == 1 ? "P0000" : "";
    r.rangeTo = std::move(to);
    r.dateFrom = tools::closingday::historyDate(kHistory.days - (kShort ? 1 : 360));
    r.dateTo = tools::closingday::historyDate(kHistory.days - 1);
    r.dateFromText = r.dateFrom.substr(6, 2) + "/" + r.dateFrom.substr(4, 2) + "/" + r.dateFrom.substr(0, 4);
    r.dateToText = r.dateTo.substr(6, 2) + "/" + r.dateTo.substr(4, 2) + "/" + r.dateTo.substr(0, 4);
    return r;
}

void B4KardexAllProducts(benchmark::State& state) {
    const KardexRequest all = request(0, "");
    for (auto _ : state)
        state.SetIterationTime(
            bench::timed([&] { return forms::reports::buildKardexReport(gStation->context(), all); }));
    state.counters["target_s"] = 60.0;
    state.counters["file_bytes"] = static_cast<double>(gStation->report(forms::reports::kKardexReportName).size());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::HistoryStation station("bench_kardex");
    gStation = &station;
    writeProducts(station.data());
    std::cerr << "historia: " << kHistory.headers() << " encabezados, " << kHistory.lines() << " renglones, "
              << kHistory.detalles() << " movimientos" << std::endl;
    tools::closingday::writeDatedHistory(station.data(), kHistory);

    // Both readings of the report: each product's walk, which a small range
    // takes, and the one reading of each file that every product takes.
    const KardexRequest small = request(1, kShort ? "P0004" : "P0009");
    for (const auto reading : {forms::reports::KardexReading::Chosen, forms::reports::KardexReading::OnePass}) {
        if (!bench::sameBytes(
                station, forms::reports::kKardexReportName,
                [&] { return ostrel::testing::reports::writeKardexReference(station.context(), small); },
                [&] { return forms::reports::buildKardexReport(station.context(), small, reading); })) {
            std::cerr << "el kardex difiere del recorrido simple" << std::endl;
            return 1;
        }
    }

    benchmark::RegisterBenchmark("B4KardexAllProducts", B4KardexAllProducts)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    bench::runSpecified();
    benchmark::Shutdown();
    return bench::exitStatus();
}
