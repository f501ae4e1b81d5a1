/*
 * Kills a business operation at chosen points and checks what it leaves in its files. The parent
 * starts its own test binary again, filtered to the current test, and passes the folder and the
 * point through the environment; the child finds them there, runs the operation and dies or ends.
 * The parent turns the child's exit into a KillEnd and compares the files with those taken before
 * and after a whole run. Helpers choose the write points and load or read the records.
 */
#include "tests/support/kill_points.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>

#include "platform/data/indexed_file.h"
#include "tests/support/child_process.h"
#include "tests/support/data_context.h"
#include "tests/support/temp_workdir.h"

namespace ostrel::testing {
namespace {

// Both variables must be set for a process to take itself for the child.
constexpr const char* kFolderVariable = "OSTREL_KILL_FOLDER";
constexpr const char* kPointVariable = "OSTREL_KILL_POINT";

// SIGKILL cannot be caught, so no destructor, exit handler or buffer flush runs, as when a station
// dies.
[[noreturn]] void die() {
    ::kill(::getpid(), SIGKILL);
    // kill() is an ordinary returning call to the compiler; this keeps the promise of
    // [[noreturn]].
    std::abort();
}

// Must stay the inverse of pointOf, since the point crosses to the child as text: commit 2 travels
// as "commit2" and is read from its seventh character on, write 3 travels as plain "3".
std::string pointText(const KillPoint& point) {
    switch (point.kind) {
        case KillPoint::Kind::BeforeWrites: return "before";
        case KillPoint::Kind::AfterOperation: return "after";
        case KillPoint::Kind::AfterCommit: return "commit" + std::to_string(point.count);
        case KillPoint::Kind::AfterWrite: break;
    }
    return std::to_string(point.count);
}

KillPoint pointOf(const std::string& text) {
    if (text == "before") return {KillPoint::Kind::BeforeWrites, 0};
    if (text == "after") return {KillPoint::Kind::AfterOperation, 0};
    if (text.rfind("commit", 0) == 0) return {KillPoint::Kind::AfterCommit, std::atoi(text.c_str() + 6)};
    return {KillPoint::Kind::AfterWrite, std::atoi(text.c_str())};
}

}  // namespace

std::string KillPoint::name() const {
    switch (kind) {
        case Kind::BeforeWrites: return "before the first write";
        case Kind::AfterOperation: return "after the operation";
        case Kind::AfterCommit: return "after commit " + std::to_string(count);
        case Kind::AfterWrite: break;
    }
    return "after write " + std::to_string(count);
}

std::optional<KillChild> killChild() {
    const char* folder = std::getenv(kFolderVariable);
    const char* point = std::getenv(kPointVariable);
    if (folder == nullptr || point == nullptr) return std::nullopt;
    KillChild child{folder, pointOf(point)};
    // The child dies before its caller gets the folder, so the operation never starts.
    if (child.point.kind == KillPoint::Kind::BeforeWrites) die();
    return child;
}

void endKillChild(const KillChild& child) {
    if (child.point.kind == KillPoint::Kind::AfterOperation) die();
    // Leaves at once, without the rest of the test body or static destructors; runKilled reads
    // status 0 as Completed.
    std::_Exit(0);
}

// Must be called from inside a running test, whose suite and name become the child's filter.
KillEnd runKilled(const std::filesystem::path& workdir, const KillPoint& point) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string(test->test_suite_name()) + "." + test->name();
    ChildProcess::Options options;
    options.outputFile = workdir / "kill-child.log";
    options.environment = {std::string(kFolderVariable) + "=" + workdir.string(),
                           std::string(kPointVariable) + "=" + pointText(point)};
    // The data layer's seam kills the child as the write or commit counted is done.
    if (point.kind == KillPoint::Kind::AfterWrite)
        options.environment.push_back("OSTREL_KILL_AT_UNIT_WRITE=" + std::to_string(point.count));
    if (point.kind == KillPoint::Kind::AfterCommit)
        options.environment.push_back("OSTREL_KILL_AFTER_UNIT_COMMIT=" + std::to_string(point.count));
    // Taken before the child starts, so that the wait below can tell the sessions already there
    // from the child's own.
    const std::vector<int> sessionsBefore = serverSessions();
    ChildProcess child({"/proc/self/exe", "--gtest_filter=" + filter, "--gtest_brief=1"}, options);
    if (!child.started()) return KillEnd::Failed;
    const int status = child.wait();
    // What the killed child held on the server is let go of before the
    // checks read the data and the next operation runs.
    waitForOtherSessionsToEnd(sessionsBefore);
    // -1 is read as death by the signal and 0 as an operation that ran past its point; any other
    // status is a failure of the child itself.
    if (status == -1) return KillEnd::Killed;
    return status == 0 ? KillEnd::Completed : KillEnd::Failed;
}

bool longRuns() {
    const char* value = std::getenv("OSTREL_LONG_RUNS");
    return value != nullptr && std::string(value) == "1";
}

std::vector<KillPoint> randomKillPoints(int writes, int count) {
    unsigned seed = std::random_device{}();
    if (const char* given = std::getenv("OSTREL_KILL_SEED"))
        seed = static_cast<unsigned>(std::strtoul(given, nullptr, 10));
    // Logged before any point is used, so the seed is known even if a kill then fails.
    std::cerr << "kill points drawn with OSTREL_KILL_SEED=" << seed << '\n';
    std::mt19937 draw(seed);
    // The upper bound is held at 1 or more because the distribution needs a range that is not
    // reversed. Points are drawn independently, so one may come up twice.
    std::uniform_int_distribution<int> at(1, std::max(1, writes));
    std::vector<KillPoint> points;
    for (int i = 0; i < count; ++i) points.push_back({KillPoint::Kind::AfterWrite, at(draw)});
    return points;
}

std::vector<int> spreadPoints(int count, int most) {
    std::vector<int> points;
    // A `most` below 2 also gives the full list, which keeps the divisor `most - 1` below from
    // being zero.
    if (count <= most || most < 2) {
        for (int n = 1; n <= count; ++n) points.push_back(n);
        return points;
    }
    for (int i = 0; i < most; ++i) {
        // With `count` 10 and `most` 4 the steps give 1, 4, 7 and 10. The product is taken in long
        // long so that a large count cannot overflow int.
        const int n = 1 + static_cast<int>(static_cast<long long>(i) * (count - 1) / (most - 1));
        if (points.empty() || points.back() != n) points.push_back(n);
    }
    return points;
}

std::vector<int> writePoints(int writes) {
    // On a server each point costs a database made anew and a child's
    // session: four writes spread (the first and the last among them) beside
    // the before, every commit and the after; every write in the long form.
    constexpr int kServerSpread = 4;
    // Without a server `most` equals `writes`, so spreadPoints returns every write.
    return spreadPoints(writes, testServer().empty() ? writes : kServerSpread);
}

bool killsAtWrite(int write, int writes) {
    if (longRuns()) return true;
    const std::vector<int> points = writePoints(writes);
    return std::find(points.begin(), points.end(), write) != points.end();
}

void killAtWrites(int writes, const std::function<KillEnd(const KillPoint&)>& killAt) {
    // The long form ends here, without the checks of the write count below.
    if (longRuns()) {
        for (const KillPoint& point : randomKillPoints(writes)) killAt(point);
        return;
    }
    for (const int n : writePoints(writes)) {
        EXPECT_EQ(killAt({KillPoint::Kind::AfterWrite, n}), KillEnd::Killed)
            << "the operation makes fewer than " << n << " writes inside its units, not " << writes;
    }
    // Bounds the count from above, as the kill at the last write does from below: for 3 writes,
    // the child dies at 3 and must finish when armed for 4.
    EXPECT_EQ(killAt({KillPoint::Kind::AfterWrite, writes + 1}), KillEnd::Completed)
        << "the operation makes more than " << writes << " writes inside its units";
}

namespace {

std::string describe(const Files& files) {
    std::string text;
    for (const auto& [name, records] : files) text += name + ": " + std::to_string(records.size()) + " records\n";
    return text;
}

}  // namespace

void killAtEveryPoint(const WholeOrNothing& test) {
    // Must come before any preparation: the child runs this same body again, over a folder the
    // parent has already prepared. endKillChild does not return, so the child goes no further.
    if (const auto child = killChild()) {
        test.run(dataContext(child->workdir, "CAJA1"));
        endKillChild(*child);
    }
    Files before, whole;
    {
        TempWorkdir folder;
        const auto data = dataContext(folder);
        test.prepare(data);
        before = filesOf(data, test.files);
        test.run(data);
        whole = filesOf(data, test.files);
        // If both pictures were equal, a lost operation could not be told from a whole one, so no
        // point is tried.
        ASSERT_NE(before, whole) << "the operation changed nothing";
    }
    const auto killAt = [&](const KillPoint& point) {
        SCOPED_TRACE(point.name());
        TempWorkdir folder;
        const auto data = dataContext(folder);
        test.prepare(data);
        const KillEnd end = runKilled(folder.path(), point);
        EXPECT_NE(end, KillEnd::Failed);
        const Files after = filesOf(data, test.files);
        const bool isWhole = after == whole;
        EXPECT_TRUE(after == before || isWhole) << describe(after);
        // With 2 commits, a kill after the first may leave either picture, but one after the
        // second, or after the operation, must leave the whole one. Before the first write the old
        // files must stand; kills at a write accept either.
        const bool past = point.kind == KillPoint::Kind::AfterOperation ||
                          (point.kind == KillPoint::Kind::AfterCommit && point.count == test.commits);
        if (point.kind == KillPoint::Kind::BeforeWrites || past) {
            EXPECT_EQ(isWhole, past);
        }
        // Works on the folder the killed child left, and is told which of the two states it starts
        // from.
        test.next(data, isWhole);
        return end;
    };
    killAt({KillPoint::Kind::BeforeWrites, 0});
    killAtWrites(test.writes, killAt);
    for (int n = 1; n <= test.commits; ++n) killAt({KillPoint::Kind::AfterCommit, n});
    killAt({KillPoint::Kind::AfterOperation, 0});
}

void loadRecords(const platform::data::DataContext& data, std::string_view name,
                 const std::vector<std::string>& records) {
    platform::data::IndexedFile file(data, name);
    ASSERT_TRUE(file.open(platform::data::OpenMode::Create).ok()) << name;
    const auto length = static_cast<std::size_t>(file.layout().recordLength);
    for (const std::string& record : records) {
        // Records longer than the layout are cut and shorter ones filled with blanks, so tests may
        // give just the leading fields.
        std::string bytes = record.substr(0, length);
        bytes.resize(length, ' ');
        file.setRecord(bytes);
        ASSERT_TRUE(file.write().ok()) << name << " " << file.statusCode();
    }
    EXPECT_TRUE(file.close().ok());
}

void addRecord(const platform::data::DataContext& data, std::string_view name, const std::string& record) {
    platform::data::IndexedFile file(data, name);
    ASSERT_TRUE(file.open(platform::data::OpenMode::Update).ok()) << name;
    // Passed on as given, with none of the cutting or padding loadRecords does.
    file.setRecord(record);
    ASSERT_TRUE(file.write().ok()) << name << " " << file.statusCode();
    EXPECT_TRUE(file.close().ok());
}

Files filesOf(const platform::data::DataContext& data, const std::vector<std::string_view>& names) {
    Files files;
    for (auto name : names) files[std::string(name)] = allRecords(data, name);
    return files;
}

std::vector<std::string> allRecords(const platform::data::DataContext& data, std::string_view name) {
    platform::data::IndexedFile file(data, name);
    std::vector<std::string> records;
    // A file that cannot be opened gives the same empty list as one without records, so filesOf
    // shows no difference between them.
    if (!file.open(platform::data::OpenMode::ReadOnly).ok()) return records;
    std::fill(file.area().begin(), file.area().end(), '\0');
    const auto read = file.scan([&](std::string_view record) {
        // Copies the bytes out, since the view is only handed to the callback; returning true asks
        // for the next record.
        records.emplace_back(record);
        return true;
    });
    EXPECT_TRUE(read.ok()) << name << " " << read.code();
    EXPECT_TRUE(file.close().ok());
    return records;
}

}  // namespace ostrel::testing
