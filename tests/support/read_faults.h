// Fault tests of one business operation: the operation is run once whole to
// count its reads of the shared data files, then again over a fresh folder
// for each read point with that one read failing (an I/O error on the
// embedded engine, the connection cut under it on a server; the data
// layer's read seam, platform/data/fault_seams.h). After each run every
// file the operation touches is exactly as before or exactly as the whole
// run leaves it, the operator was told whenever nothing was done, and the
// next operation on the same data succeeds.
//
//   TEST(FailedReadIssue, ...) {
//       ostrel::testing::failAtEveryRead({prepare, run, files, next});
//   }
//
// `run` answers whether it told the operator (a message, a refusal); a
// ReadFailed it lets out counts as told, as the forms runtime shows it. The
// points are every read up to 40 (5 on the server engine), then that many
// spread over them (the first and last reads always among them);
// OSTREL_LONG_RUNS=1 runs every read.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"

namespace ostrel::testing {

struct FaultedOperation {
    std::function<void(const platform::data::DataContext&)> prepare;
    std::function<bool(const platform::data::DataContext&)> run;
    std::vector<std::string_view> files;
    // The next operation, with its own checks; `whole`: the faulted one took.
    std::function<void(const platform::data::DataContext&, bool whole)> next;
};
void failAtEveryRead(const FaultedOperation& test);

// Runs `body` with its `fail`th read of the shared data files failing (0:
// none; disarmed after it) and answers how many reads it made.
int readsOf(int fail, const std::function<void()>& body);

// The read points of an operation that makes `reads` reads.
std::vector<int> readPoints(int reads);

// The read points of a test that fails every read of its operation: every
// one on the embedded engine, readPoints' on a server (every one there too
// in the long form).
std::vector<int> everyReadButOnServer(int reads);

// The reads after an operation's commit, each failing once, for an
// operation that makes `reads` reads whole: from the last read back,
// `run(fail)` runs it afresh with its `fail`th read failing (armed with
// armReadFault once its fixture is made) and answers whether it committed,
// making its own checks; the walk ends at the first read whose failure
// stopped the operation before its commit. Answers how many reads after the
// commit were failed.
int failEachReadAfterCommit(int reads, const std::function<bool(int fail)>& run);

}  // namespace ostrel::testing
