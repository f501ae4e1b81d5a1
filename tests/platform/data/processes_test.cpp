// Locks between stations, each case run with the other station in this
// process and in a child process over the same folder
// (tests/support/two_stations.h).
#include <gtest/gtest.h>

#include <set>

#include "tests/platform/data/data_test_support.h"
#include "tests/support/two_stations.h"

using namespace datatest;
using ostrel::testing::ChildProcess;
using ostrel::testing::DataStation;

namespace {

class StationLocks : public ostrel::testing::TwoStations<DataStation> {
protected:
    void SetUp() override {
        ASSERT_EQ(runTool(stationA.workdir(), {"load", "BLOQUEO"}, " MESA01\r\n MESA02\r\n").exit, 0);
    }

    // Station B's locking read, let go at once.
    std::string stationBReads(std::string_view key) {
        const std::string status = stationB().lock("BLOQUEO", key);
        stationB().release();
        return status;
    }
};

FileOutcome lockTable(IndexedFile& file, std::string_view key) {
    file.setRecord("");
    put(file, 1, key);
    return file.read(0, LockMode::With);
}

TEST_P(StationLocks, TwoConnectionsOfOneStationHoldARecordAnotherStationGets99UntilBothLetGo) {
    IndexedFile order(stationA.data(), "BLOQUEO"), payment(stationA.data(), "BLOQUEO");
    ASSERT_TRUE(order.open(OpenMode::Update).ok());
    ASSERT_TRUE(payment.open(OpenMode::Update).ok());
    EXPECT_EQ(lockTable(order, "MESA01").code(), "00");
    EXPECT_EQ(lockTable(payment, "MESA01").code(), "00");
    EXPECT_EQ(stationBReads("MESA01"), "99");
    EXPECT_EQ(stationBReads("MESA02"), "00");
    order.close();
    EXPECT_EQ(stationBReads("MESA01"), "99");
    payment.close();
    EXPECT_EQ(stationBReads("MESA01"), "00");
}

TEST_P(StationLocks, AHolderThatEndsFreesItsLock) {
    ASSERT_EQ(stationB().lock("BLOQUEO", "MESA02"), "00");
    IndexedFile here(stationA.data(), "BLOQUEO");
    ASSERT_TRUE(here.open(OpenMode::Update).ok());
    EXPECT_EQ(lockTable(here, "MESA02").code(), "99");
    stationB().end();  // a child is killed with SIGKILL
    EXPECT_EQ(lockTable(here, "MESA02").code(), "00");
}

TEST_P(StationLocks, StationsDrawingCounterNumbersAtOnceNeverGetTheSameNumber) {
    ASSERT_EQ(runTool(stationA.workdir(), {"load", "CONSECUTIVOS"}, " 0100000000\n").exit, 0);
    const int draws = 25;
    const std::vector<std::string> stations{"CAJA0", "CAJA1", "CAJA2", "CAJA3"};
    for (const auto& name : stations) station(name).startDrawing(draws);
    std::multiset<long> numbers;
    for (const auto& name : stations) {
        const auto drawn = station(name).drawn();
        EXPECT_EQ(drawn.size(), std::size_t(draws)) << name;
        numbers.insert(drawn.begin(), drawn.end());
    }
    ASSERT_EQ(numbers.size(), stations.size() * draws);
    long expected = 1;
    for (long n : numbers) EXPECT_EQ(n, expected++);
}

INSTANTIATE_TEST_SUITE_P(Stations, StationLocks, ostrel::testing::bothProcesses(), ostrel::testing::processName);

// A program started while a record is held (a print command) must not keep
// the lock once its station lets go: a matter of descriptors, so only the
// other station in a process of its own tells.
class StartedPrograms : public StationLocks {};

TEST_P(StartedPrograms, ACommandStartedWhileALockIsHeldDoesNotKeepIt) {
    IndexedFile keepOpen(stationA.data(), "BLOQUEO"), holder(stationA.data(), "BLOQUEO");
    ASSERT_TRUE(keepOpen.open(OpenMode::Update).ok());  // keeps the lock file open here
    ASSERT_TRUE(holder.open(OpenMode::Update).ok());
    ASSERT_EQ(lockTable(holder, "MESA01").code(), "00");
    ChildProcess printer({"/bin/sleep", "5"});
    ASSERT_TRUE(printer.started());
    holder.close();
    EXPECT_EQ(stationBReads("MESA01"), "00");
}

INSTANTIATE_TEST_SUITE_P(Stations, StartedPrograms, ostrel::testing::childProcessOnly(), ostrel::testing::processName);

}  // namespace
