// The closing's speed figures, on Google Benchmark, over a generated large
// desk-day (tools/closingday: 1,000 documents and 8,000 lines on desk 01,
// 1,000 documents on each of desks 02 and 03, 300 expenses, 20,000 payments
// on account, 300 open orders, 150 users, 30 waiters):
//   1. The desk choice's figures of desk 01 (every scan, the computer total
//      and the differences). Target: median <= 100 ms.
//   2. The X run's work after the confirmation: the counters read, the
//      report's values read (table types, logins), its lines built and the
//      file written whole. Target: median <= 300 ms.
//   3. The waiters' product sub-report for desk "00", file written whole.
//      Target: median <= 100 ms.
//
//   build/bin/bench_closing [--small] [--benchmark_filter=...] (OSTREL_BENCH_DIR: data folder)
// The short form (--small: a tenth of the desk-day) runs in CI as a test.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "forms/closing/closing_figures.h"
#include "forms/closing/closing_report.h"
#include "forms/closing/waiters_report.h"
#include "forms/common/record_access.h"
#include "platform/paths/paths.h"
#include "records/consecutivos.h"
#include "tools/closingday/closing_day.h"

namespace {

using platform::values::Decimal;
namespace closing = forms::closing;

platform::data::DataContext gData;
std::filesystem::path gFolder;
int gUsers = 150;

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

closing::FigureSettings settings() {
    closing::FigureSettings s;
    s.desk = "01";
    s.salesByUser = true;
    s.companyFactor1 = Decimal{3650, 2};
    for (int n = 0; n < gUsers; ++n) s.userCodes.push_back(std::to_string(1000 + n) + std::string(8, ' '));
    return s;
}

template <class Work>
void timed(benchmark::State& state, double target, Work&& work) {
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
    }
    state.counters["median_ms"] = median(times);
    state.counters["p99_ms"] = bench::p99(times);
    state.counters["target_ms"] = target;
}

void DeskChoice(benchmark::State& state) {
    timed(state, 100, [] {
        const auto outcome = closing::computeDeskFigures(gData, settings());
        if (!outcome.ok()) throw std::runtime_error("figuras sin calcular");
        benchmark::DoNotOptimize(outcome.figures.computerTotal);
    });
}

void XRunReport(benchmark::State& state) {
    const auto figures = closing::computeDeskFigures(gData, settings()).figures;
    const auto paths = platform::data::StationPaths::make(gFolder, "BENCH");
    timed(state, 300, [&] {
        const auto counters = forms::common::findByKey<records::Consecutivos>(gData, "01");
        closing::ClosingReportInput in;
        in.desk = "01";
        in.closingNumber = std::string(counters->bytesOf(records::Consecutivos::closingCounter(1)));
        in.tipoCierre = "CORTE X";
        in.heading = {"001", "RESTAURANTE", "RIF", "J-1", "14/12/2026", "18:30:00"};
        in.workingDate = "20261214";
        in.tableTypes = in.salesByUser = in.kitchenCounts = in.userLog = true;
        in.tableTypeNames = closing::tableTypeNames(gData, figures);
        for (int n = 0; n < gUsers; ++n) in.users.push_back({std::to_string(1000 + n), "USUARIO"});
        in.logins = closing::loginsOf(gData, in.workingDate);
        if (!closing::writeReportFile(paths, closing::closingReportName(in.closingNumber),
                                      closing::closingReportLines(figures, in)))
            throw std::runtime_error("reporte sin grabar");
    });
}

void WaitersReport(benchmark::State& state) {
    const auto paths = platform::data::StationPaths::make(gFolder, "BENCH");
    timed(state, 100, [&] {
        const forms::common::ReportHeading heading{"001", "RESTAURANTE", "RIF", "J-1", "14/12/2026", "18:30:00"};
        if (!closing::writeWaitersReport(paths, gData, heading, "00", "P0001"))
            throw std::runtime_error("reporte sin grabar");
    });
}

BENCHMARK(DeskChoice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(XRunReport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(WaitersReport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    bool small = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--small") == 0) small = true;
    benchmark::Initialize(&argc, argv);
    gFolder = bench::freshFolder("bench_closing");
    gData = bench::dataAt(gFolder);
    bench::createEmptyFiles(gData);
    tools::closingday::Size size;
    if (small) {
        size = {100, 8, 100, 30, 2000, 30, 15, 3};
        gUsers = 15;
    }
    tools::closingday::write(gData, size);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
