// Running the benchmarks a command line chose so that a benchmark that
// recorded an error (state.SkipWithError) fails the process: Google
// Benchmark itself reports the error and still exits 0, so a short run in
// CI would pass while every iteration of it failed.
//
//   int main(int argc, char** argv) {
//       benchmark::Initialize(&argc, argv);
//       bench::runSpecified();
//       benchmark::Shutdown();
//       return bench::exitStatus();
//   }
//
// The results are shown as the library's own flags say: --benchmark_format
// (console, json, csv) on standard output, and --benchmark_out with
// --benchmark_out_format into a file. Standard output is the reporter's:
// whatever else a benchmark says (its set-up, its notes) goes to standard
// error, so that `--benchmark_format=json` prints JSON alone.
//
// OSTREL_BENCH_ERROR=TEXT runs, in place of the benchmarks chosen, one that
// records TEXT as its error: how a test proves that a benchmark program
// fails when a benchmark of it does.
//
// Each benchmark runs inside an operation of its own, as every caller of
// the forms does (platform/operation/operation.h): the data layer never
// answers it a failure of the files by status. A failure that ends the
// benchmark, or that doomed its operation and was told, is its error. The
// data layer's own benchmarks, which measure statuses (a record held
// elsewhere answered "99"), run outside one (Caller::DataLayer).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/operation/operation.h"

namespace bench {

// Who the benchmarks of a program call: the forms, or the data layer alone.
enum class Caller { Forms, DataLayer };

namespace detail {

inline int& errors() {
    static int count = 0;
    return count;
}

// Hands everything to the reporter it wraps and counts the runs with an
// error; opens each benchmark's operation (the next one's once a run is
// reported).
class ErrorCounter : public benchmark::BenchmarkReporter {
public:
    ErrorCounter(benchmark::BenchmarkReporter& inner, Caller caller) : inner_(inner), caller_(caller) {}
    bool ReportContext(const Context& context) override {
        begin();
        return inner_.ReportContext(context);
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        const platform::operation::Doom* doom = operation_ ? operation_->doomed() : nullptr;
        for (const Run& run : runs)
            if (run.error_occurred || doom) {
                ++errors();
                std::fprintf(stderr, "benchmark con error: %s: %s\n", run.benchmark_name().c_str(),
                             run.error_occurred ? run.error_message.c_str() : doom->failure.text().c_str());
            }
        inner_.ReportRuns(runs);
        begin();
    }
    void Finalize() override {
        operation_.reset();
        inner_.Finalize();
    }

private:
    void begin() {
        operation_.reset();
        if (caller_ == Caller::Forms) operation_.emplace();
    }

    benchmark::BenchmarkReporter& inner_;
    Caller caller_;
    std::optional<platform::operation::Scope> operation_;
};

inline constexpr const char* kForcedError = "error_forzado";

}  // namespace detail

// benchmark::RunSpecifiedBenchmarks through `display` (when none, the
// reporter --benchmark_format chose), counting the runs that recorded an
// error; --benchmark_out is written by the library beside it. A failure
// that ended a benchmark (platform::operation::Stopped) ends the run as an
// error.
inline std::size_t runSpecified(benchmark::BenchmarkReporter* display = nullptr, Caller caller = Caller::Forms) {
    detail::ErrorCounter counter(display ? *display : *benchmark::CreateDefaultDisplayReporter(), caller);
    if (const char* forced = std::getenv("OSTREL_BENCH_ERROR"); forced && *forced) {
        benchmark::RegisterBenchmark(detail::kForcedError, [text = std::string(forced)](benchmark::State& state) {
            state.SkipWithError(text.c_str());
            for (auto _ : state) {
            }
        });
        return benchmark::RunSpecifiedBenchmarks(&counter, std::string("^") + detail::kForcedError + "$");
    }
    try {
        return benchmark::RunSpecifiedBenchmarks(&counter);
    } catch (const platform::operation::Stopped& stop) {
        ++detail::errors();
        std::fprintf(stderr, "benchmark detenido: %s\n", stop.what());
        return 0;
    }
}

// 1 once any run recorded an error, else 0: what main() returns.
inline int exitStatus() { return detail::errors() > 0 ? 1 : 0; }

// The whole main() of a benchmark program with nothing of its own to set up
// or take from its command line: an argument the library does not know
// fails it, as it does under BENCHMARK_MAIN.
inline int runMain(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    runSpecified();
    benchmark::Shutdown();
    return exitStatus();
}

// A raw reference that gave no sample (its worker, bench_raw_worker beside
// the benchmark's program, could not run or ended early) is the running
// benchmark's error: its ratio would be no figure at all. True when every
// p99 of `p99s` was measured.
inline bool rawMeasured(benchmark::State& state, std::initializer_list<double> p99s) {
    for (const double p99 : p99s)
        if (!(p99 > 0)) {
            state.SkipWithError("la referencia cruda no se pudo medir (bench_raw_worker junto al programa)");
            return false;
        }
    return true;
}

}  // namespace bench
