// Locks between processes: another station is ostrel-data (read, hold) or
// the counter drawer, started with posix_spawn over the same folder.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "tests/platform/data/data_test_support.h"

using namespace datatest;
using ostrel::testing::TempWorkdir;

namespace {

void makeTables(const TempWorkdir& dir) {
    ToolRun load = runTool(dir, {"load", "BLOQUEO"}, " MESA01\r\n MESA02\r\n");
    ASSERT_EQ(load.exit, 0);
}

std::string otherStationReads(const TempWorkdir& dir, const char* key) {
    ToolRun run = runTool(dir, {"read", "BLOQUEO", key, "--lock"});
    EXPECT_EQ(run.exit, 0);
    return run.out.substr(0, 2);
}

FileOutcome lockTable(IndexedFile& file, std::string_view key) {
    file.setRecord("");
    put(file, 1, key);
    return file.read(0, LockMode::With);
}

TEST(ProcessLocks, TwoConnectionsHereHoldARecordAnotherProcessGets99UntilBothLetGo) {
    TempWorkdir dir;
    makeTables(dir);
    IndexedFile order(contextFor(dir), "BLOQUEO"), payment(contextFor(dir), "BLOQUEO");
    ASSERT_TRUE(order.open(OpenMode::Update).ok());
    ASSERT_TRUE(payment.open(OpenMode::Update).ok());
    EXPECT_EQ(lockTable(order, "MESA01").code(), "00");
    EXPECT_EQ(lockTable(payment, "MESA01").code(), "00");
    EXPECT_EQ(otherStationReads(dir, "MESA01"), "99");
    EXPECT_EQ(otherStationReads(dir, "MESA02"), "00");
    order.close();
    EXPECT_EQ(otherStationReads(dir, "MESA01"), "99");
    payment.close();
    EXPECT_EQ(otherStationReads(dir, "MESA01"), "00");
}

TEST(ProcessLocks, AHolderKilledWithSigkillFreesItsLock) {
    TempWorkdir dir;
    makeTables(dir);
    Child holder = spawn({tool(), "--workdir", dir.path().string(), "hold", "BLOQUEO", "MESA02", "--seconds", "30"});
    ASSERT_EQ(holder.readLine(), "held");
    IndexedFile here(contextFor(dir), "BLOQUEO");
    ASSERT_TRUE(here.open(OpenMode::Update).ok());
    EXPECT_EQ(lockTable(here, "MESA02").code(), "99");
    ::kill(holder.pid, SIGKILL);
    holder.wait();
    EXPECT_EQ(lockTable(here, "MESA02").code(), "00");
}

TEST(ProcessLocks, ACommandStartedWhileALockIsHeldDoesNotKeepIt) {
    TempWorkdir dir;
    makeTables(dir);
    IndexedFile keepOpen(contextFor(dir), "BLOQUEO"), holder(contextFor(dir), "BLOQUEO");
    ASSERT_TRUE(keepOpen.open(OpenMode::Update).ok());  // keeps the lock file open here
    ASSERT_TRUE(holder.open(OpenMode::Update).ok());
    ASSERT_EQ(lockTable(holder, "MESA01").code(), "00");
    Child printer = spawn({"/bin/sleep", "5"});
    ASSERT_GT(printer.pid, 0);
    holder.close();
    EXPECT_EQ(otherStationReads(dir, "MESA01"), "00");
    ::kill(printer.pid, SIGKILL);
    printer.wait();
}

TEST(ProcessLocks, StationsDrawingCounterNumbersAtOnceNeverGetTheSameNumber) {
    TempWorkdir dir;
    ASSERT_EQ(runTool(dir, {"load", "CONSECUTIVOS"}, " 0100000000\n").exit, 0);
    const int stations = 4, draws = 25;
    std::vector<Child> children;
    for (int i = 0; i < stations; ++i)
        children.push_back(spawn({(ostrel::testing::binaryDir() / "data_counter_drawer").string(),
                                  dir.path().string(), "CAJA" + std::to_string(i), std::to_string(draws)}));
    std::multiset<long> numbers;
    for (Child& child : children) {
        std::istringstream out(child.readAll());
        for (long n; out >> n;) numbers.insert(n);
        EXPECT_EQ(child.wait(), 0);
    }
    ASSERT_EQ(numbers.size(), std::size_t(stations * draws));
    long expected = 1;
    for (long n : numbers) EXPECT_EQ(n, expected++);
}

}  // namespace
