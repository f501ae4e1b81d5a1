// The sales-by-document report's speed figure:
//   B6  history by dates over one large year: 360,000 HISTORICO-T headers of
//       three desks, the whole year for desk 01, paid documents (target 5 s).
// Before timing, the report proves on two days that it writes the bytes of
// the plain walk, which reads every header of the file and sorts those it
// keeps (tests/forms/reports/reference_walks.h).
//
//   build/bin/bench_documents [--benchmark_... options]
//   OSTREL_BENCH_SHORT=1: three days of history (the ctest form)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "bench/bench_run.h"
#include "bench/history_station.h"
#include "forms/reports/documents_report.h"
#include "tests/forms/reports/reference_walks.h"
#include "tools/closingday/closing_day.h"

namespace {

using forms::reports::DocumentsRequest;

const bool kShort = std::getenv("OSTREL_BENCH_SHORT") != nullptr;
const tools::closingday::DatedHistory kHistory{
    .days = kShort ? 3 : 360, .headersPerDay = kShort ? 300 : 1'000, .linesPerHeader = 0};

bench::HistoryStation* gStation = nullptr;

std::string shown(const std::string& date) {
    return date.substr(6, 2) + "/" + date.substr(4, 2) + "/" + date.substr(0, 4);
}

// Desk 01's paid documents from the first day to day `last`.
DocumentsRequest request(int last) {
    DocumentsRequest r;
    r.origin = 3;
    r.kind = 1;
    r.desk = "01";
    r.dateFrom = tools::closingday::historyDate(0);
    r.dateTo = tools::closingday::historyDate(last);
    r.dateFromText = shown(r.dateFrom);
    r.dateToText = shown(r.dateTo);
    return r;
}

void B6DocumentsYear(benchmark::State& state) {
    const DocumentsRequest year = request(kHistory.days - 1);
    for (auto _ : state)
        state.SetIterationTime(
            bench::timed([&] { return forms::reports::buildDocumentsReport(gStation->context(), year); }));
    state.counters["target_s"] = 5.0;
    state.counters["file_bytes"] =
        static_cast<double>(gStation->report(forms::reports::kDocumentsReportName).size());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::HistoryStation station("bench_documents");
    gStation = &station;
    std::cerr << "historia: " << kHistory.headers() << " encabezados" << std::endl;
    tools::closingday::writeDatedHistory(station.data(), kHistory);

    const DocumentsRequest small = request(1);
    if (!bench::sameBytes(
            station, forms::reports::kDocumentsReportName,
            [&] { return ostrel::testing::reports::writeDocumentsReference(station.context(), small); },
            [&] { return forms::reports::buildDocumentsReport(station.context(), small); })) {
        std::cerr << "el reporte difiere del recorrido simple" << std::endl;
        return 1;
    }

    benchmark::RegisterBenchmark("B6DocumentsYear", B6DocumentsYear)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    bench::runSpecified();
    benchmark::Shutdown();
    return bench::exitStatus();
}
