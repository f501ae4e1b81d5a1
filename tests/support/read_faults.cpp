#include "tests/support/read_faults.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/data/fault_seams.h"
#include "platform/operation/operation.h"
#include "tests/support/armed_faults.h"
#include "tests/support/data_context.h"
#include "tests/support/kill_points.h"
#include "tests/support/temp_workdir.h"

namespace ostrel::testing {
namespace {

// Points in CI: a point on the server engine makes a database of its own and
// reconnects after the cut, a few seconds on a shared machine; there five
// spread points (the first and the last among them) stand beside the
// embedded engine's forty, every read in the long form. Three would miss the
// middle phase of some operations (a whole-order void stopped partway).
int readSpread() { return testServer().empty() ? 40 : 5; }

// Runs the operation as one user action; true when it told the operator.
bool runTold(const FaultedOperation& test, const platform::data::DataContext& data) {
    platform::operation::Scope operation;
    try {
        return test.run(data);
    } catch (const platform::operation::Stopped&) {
        return true;
    }
}

}  // namespace

std::vector<int> readPoints(int reads) { return spreadPoints(reads, longRuns() ? reads : readSpread()); }

std::vector<int> everyReadButOnServer(int reads) {
    return testServer().empty() ? spreadPoints(reads, reads) : readPoints(reads);
}

void failAtEveryRead(const FaultedOperation& test) {
    Files before, whole;
    int reads = 0;
    {
        TempWorkdir folder;
        const auto data = dataContext(folder);
        test.prepare(data);
        before = filesOf(data, test.files);
        const auto start = platform::data::readsSoFar();
        runTold(test, data);
        reads = static_cast<int>(platform::data::readsSoFar() - start);
        whole = filesOf(data, test.files);
        ASSERT_NE(before, whole) << "the operation changed nothing";
        ASSERT_GT(reads, 0);
    }
    for (int n : readPoints(reads)) {
        SCOPED_TRACE("read " + std::to_string(n) + " of " + std::to_string(reads) + " failed");
        TempWorkdir folder;
        const auto data = dataContext(folder);
        test.prepare(data);
        ArmedReadFault readFault(static_cast<std::uint64_t>(n));
        const bool told = runTold(test, data);
        readFault.disarm();
        const Files after = filesOf(data, test.files);
        const bool isWhole = after == whole;
        EXPECT_TRUE(after == before || isWhole) << "the files are neither as before nor as a whole run leaves them";
        if (!isWhole) {
            EXPECT_TRUE(told) << "nothing was done and nothing was said";
        }
        if (::testing::Test::HasFailure()) return;
        test.next(data, isWhole);
    }
}

int readsOf(int fail, const std::function<void()>& body) {
    const auto start = platform::data::readsSoFar();
    ArmedReadFault readFault(static_cast<std::uint64_t>(fail));
    body();
    readFault.disarm();
    return static_cast<int>(platform::data::readsSoFar() - start);
}

int failEachReadAfterCommit(int reads, const std::function<bool(int fail)>& run) {
    int after = 0;
    for (int n = reads; n > 0; --n) {
        SCOPED_TRACE("read " + std::to_string(n) + " of " + std::to_string(reads) + " failed");
        const ArmedReadFault left(0);  // what the run armed goes with the iteration
        const bool committed = run(n);
        if (!committed || ::testing::Test::HasFailure()) break;
        ++after;
    }
    return after;
}

}  // namespace ostrel::testing
