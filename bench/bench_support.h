// Data set-up shared by the benchmarks: empty files and bulk loads; and
// station processes run in step, each timed operation starting in all of
// them at once.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/indexed_file.h"

namespace bench {

// A set-up step that must succeed: a benchmark timed over files it could not
// write would report figures of nothing.
inline void must(const platform::data::FileOutcome& outcome) {
    if (!outcome.ok()) throw std::runtime_error("paso de preparación fallido: estado " + std::string(outcome.code()));
}
// The same for a delete of a record that may not be there ("23").
inline void mustUnlessMissing(const platform::data::FileOutcome& outcome) {
    if (outcome.status != platform::data::Status::NotFound) must(outcome);
}

// The benchmark's data folder, emptied: OSTREL_BENCH_DIR when it is set,
// otherwise `name` in the temporary folder.
std::filesystem::path freshFolder(std::string_view name);
// A data context over `folder` with the records' catalogue.
platform::data::DataContext dataAt(const std::filesystem::path& folder);
// The 99th percentile of `samples`; 0 when there are none.
double p99(std::vector<double> samples);

// Every data file of the catalogue, created empty (scratch files are left out:
// they are each station's own).
void createEmptyFiles(const platform::data::DataContext& data);

// The file `name` created anew holding `count` records made by `make(0..count-1)`,
// in one bulk scope.
void writeAll(const platform::data::DataContext& data, std::string_view name,
              const std::function<std::string(int)>& make, int count);
// The file `name` created anew holding `rows`.
void writeAll(const platform::data::DataContext& data, std::string_view name, const std::vector<std::string>& rows);

// Station processes in step. The parent starts every worker with its
// arguments; each worker on fd 3 shares the "ready" pipe and on fd 4 has its
// own "go" pipe. A worker calls stepTogether() before each timed operation:
// it says "ready" and waits until the parent, once every worker is ready,
// lets them all go. Outside a group (inStepGroup false) it returns at once.
// runInStep answers 0 when every worker started and has ended.
int runInStep(const std::vector<std::vector<std::string>>& workers);
void joinStepGroup();
bool inStepGroup();
void stepTogether();

}  // namespace bench
