// Locks between stations, each case run with the other station in this
// process and in a child process over the same folder
// (tests/support/two_stations.h).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/file_location.h"
#include "platform/data/record_locks.h"
#include "platform/log/log.h"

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

    // Station B waits for a record of `file`: in this process, in line at
    // the file's record locks; in a child, blocked at the system's lock of
    // the file's lock file. Seen as it begins, never by waiting for time.
    bool stationBWaitsFor(std::string_view file) {
        if (process() == ostrel::testing::StationProcess::SameProcess)
            return ostrel::testing::someoneWaitsFor(stationA.data(), file);
        return blockedAtLockFile(stationA.workdir().path() / "DATA" / (std::string(file) + ".DAT.lck"));
    }

    // Another process is blocked on a lock of `lockFile`: a "->" line of
    // /proc/locks on its inode. False when none is within 20 s.
    static bool blockedAtLockFile(const std::filesystem::path& lockFile) {
        struct stat st {};
        if (::stat(lockFile.c_str(), &st) != 0) return false;
        const std::string inode = ":" + std::to_string(st.st_ino) + " ";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (;;) {
            std::ifstream locks("/proc/locks");
            for (std::string line; std::getline(locks, line);)
                if (line.find("->") != std::string::npos && line.find(inode) != std::string::npos) return true;
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

// A connection of this process waits for the folder's write turn (the record
// locks of its shared database, record_locks.h): false when none does
// within 20 s.
bool someoneWaitsForTheTurn(const DataContext& data) {
    std::error_code why;
    const auto locks = (data.locks ? data.locks : platform::data::systemLocks())
                           ->forFile(platform::data::sharedDatabasePath(data.workdir), why);
    if (!locks) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (locks->waiting() == 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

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
    EXPECT_TRUE(order.close().ok());
    EXPECT_EQ(stationBReads("MESA01"), "99");
    EXPECT_TRUE(payment.close().ok());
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

// A station that lets go of a record and asks for it again at once comes
// after the station already waiting for it: here it reads the number that
// station drew, never the one it let go of.
TEST_P(StationLocks, AStationAskingAgainAtOnceComesAfterTheStationWaiting) {
    if (onServer()) GTEST_SKIP() << "the server keeps its own queue";
    ASSERT_EQ(runTool(stationA.workdir(), {"load", "CONSECUTIVOS"}, " 0100000000\n").exit, 0);
    ASSERT_EQ(stationBReads("MESA02"), "00");  // station B is up
    IndexedFile counters(stationA.data(), "CONSECUTIVOS");
    ASSERT_TRUE(counters.open(OpenMode::Update).ok());
    put(counters, 1, "01");
    ASSERT_EQ(counters.read().code(), "00");
    ASSERT_TRUE(counters.holdsLock());
    stationB().startDrawing(1);
    ASSERT_TRUE(stationBWaitsFor("CONSECUTIVOS")) << "station B never waited for the record";
    counters.releaseLock();
    ASSERT_EQ(counters.read().code(), "00");
    EXPECT_EQ(counters.record().substr(3, 8), "00000001");
    EXPECT_TRUE(counters.close().ok());
    EXPECT_EQ(stationB().drawn(), std::vector<long>{1});
}

// Writers of one file take turns: a write waits while another station's
// transaction on the file is open and is served once that station commits;
// one whose turn does not come within its wait is refused with "91" and
// writes nothing.
TEST_P(StationLocks, AWriteWaitsForTheFilesTurnAndIsRefusedWhenItDoesNotComeInTime) {
    if (onServer()) GTEST_SKIP() << "the server queues writers itself";
    ASSERT_EQ(stationB().writeInScope("BLOQUEO", "MESA03"), "00");
    DataContext impatient = stationA.data();
    impatient.writeWait = std::chrono::milliseconds(200);
    IndexedFile refused(impatient, "BLOQUEO"), patient(stationA.data(), "BLOQUEO");
    ASSERT_TRUE(refused.open(OpenMode::Update).ok());
    ASSERT_TRUE(patient.open(OpenMode::Update).ok());
    put(refused, 1, "MESA04");
    {
        platform::log::Capture log;
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(refused.write().code(), "91");
        // The station's own limit, not a longer one: refused once it ran out.
        const auto waited = std::chrono::steady_clock::now() - asked;
        EXPECT_GE(waited, impatient.writeWait);
        EXPECT_LT(waited, impatient.writeWait + std::chrono::milliseconds(500));
        EXPECT_TRUE(log.contains("otra estación sigue escribiendo el archivo"));
    }
    put(patient, 1, "MESA05");
    std::string status;
    std::thread writer([&] { status = patient.write().code(); });
    EXPECT_TRUE(someoneWaitsForTheTurn(stationA.data())) << "the write never waited for its turn";
    stationB().release();  // B's scope commits
    writer.join();
    EXPECT_EQ(status, "00");
    EXPECT_EQ(lockTable(refused, "MESA03").code(), "00");
    EXPECT_EQ(lockTable(refused, "MESA04").code(), "23");
    EXPECT_EQ(lockTable(refused, "MESA05").code(), "00");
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
    EXPECT_TRUE(holder.close().ok());
    EXPECT_EQ(stationBReads("MESA01"), "00");
}

INSTANTIATE_TEST_SUITE_P(Stations, StartedPrograms, ostrel::testing::childProcessOnly(), ostrel::testing::processName);

}  // namespace
