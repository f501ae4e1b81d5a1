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
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

namespace detail {

inline int& errors() {
    static int count = 0;
    return count;
}

// Hands everything to the reporter it wraps and counts the runs with an error.
class ErrorCounter : public benchmark::BenchmarkReporter {
public:
    explicit ErrorCounter(benchmark::BenchmarkReporter& inner) : inner_(inner) {}
    bool ReportContext(const Context& context) override { return inner_.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred) {
                ++errors();
                std::fprintf(stderr, "benchmark con error: %s: %s\n", run.benchmark_name().c_str(),
                             run.error_message.c_str());
            }
        inner_.ReportRuns(runs);
    }
    void Finalize() override { inner_.Finalize(); }

private:
    benchmark::BenchmarkReporter& inner_;
};

inline constexpr const char* kForcedError = "error_forzado";

}  // namespace detail

// benchmark::RunSpecifiedBenchmarks through `display` (when none, the
// reporter --benchmark_format chose), counting the runs that recorded an
// error; --benchmark_out is written by the library beside it.
inline std::size_t runSpecified(benchmark::BenchmarkReporter* display = nullptr) {
    detail::ErrorCounter counter(display ? *display : *benchmark::CreateDefaultDisplayReporter());
    if (const char* forced = std::getenv("OSTREL_BENCH_ERROR"); forced && *forced) {
        benchmark::RegisterBenchmark(detail::kForcedError, [text = std::string(forced)](benchmark::State& state) {
            state.SkipWithError(text.c_str());
            for (auto _ : state) {
            }
        });
        return benchmark::RunSpecifiedBenchmarks(&counter, std::string("^") + detail::kForcedError + "$");
    }
    return benchmark::RunSpecifiedBenchmarks(&counter);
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

}  // namespace bench
