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
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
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

}  // namespace detail

// benchmark::RunSpecifiedBenchmarks through `display` (the console's
// reporter when none), counting the runs that recorded an error.
inline std::size_t runSpecified(benchmark::BenchmarkReporter* display = nullptr) {
    benchmark::ConsoleReporter console;
    detail::ErrorCounter counter(display ? *display : console);
    return benchmark::RunSpecifiedBenchmarks(&counter);
}

// 1 once any run recorded an error, else 0: what main() returns.
inline int exitStatus() { return detail::errors() > 0 ? 1 : 0; }

}  // namespace bench
