#include "tests/support/read_faults.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/data/fault_seams.h"
#include "platform/operation/operation.h"
#include "tests/support/data_context.h"
#include "tests/support/kill_points.h"
#include "tests/support/temp_workdir.h"

namespace ostrel::testing {
namespace {

using Files = std::map<std::string, std::vector<std::string>>;

// Points in CI: a point on the server engine makes a database of its own and
// reconnects after the cut, a few seconds on a shared machine.
int spreadPoints() { return testServer().empty() ? 40 : 10; }

Files filesOf(const platform::data::DataContext& data, const std::vector<std::string_view>& names) {
    Files files;
    for (auto name : names) files[std::string(name)] = allRecords(data, name);
    return files;
}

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

std::vector<int> readPoints(int reads) {
    std::vector<int> points;
    const int spread = spreadPoints();
    if (longRuns() || reads <= spread) {
        for (int n = 1; n <= reads; ++n) points.push_back(n);
        return points;
    }
    for (int i = 0; i < spread; ++i) {
        const int n = 1 + static_cast<int>(static_cast<long long>(i) * (reads - 1) / (spread - 1));
        if (points.empty() || points.back() != n) points.push_back(n);
    }
    return points;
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
        platform::data::armReadFault(static_cast<std::uint64_t>(n));
        const bool told = runTold(test, data);
        platform::data::armReadFault(0);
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

}  // namespace ostrel::testing
