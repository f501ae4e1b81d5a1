// Units of work on real files: several files committed at once or not at
// all, reads of the unit's own writes, joined units, refusals, counters drawn
// inside units by stations at once, and a station killed at each write.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/closed_folder.h"
#include "platform/data/fault_seams.h"
#include "platform/data/log_sync.h"
#include "platform/data/pg_store.h"
#include "platform/data/record_locks.h"
#include "platform/data/unit_of_work.h"
#include "platform/data/write_failed.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"

#include "tests/platform/data/data_test_support.h"
#include "tests/support/armed_faults.h"
#include "tests/support/two_stations.h"

using namespace datatest;
using ostrel::testing::ChildProcess;
using ostrel::testing::DataStation;
using ostrel::testing::TempWorkdir;

namespace {

// MESAS: primary key 1+20; BLOQUEO: primary key 1+6.
FileOutcome writeKey(IndexedFile& file, std::string_view key, std::string_view tail = "") {
    file.setRecord("");
    put(file, 1, key);
    if (!tail.empty()) put(file, 100, tail);
    return file.write();
}

// A write in an operation that the stopped station refuses ends the
// operation there (platform::operation::Stopped) with the status it got:
// the status, or "not stopped" when the write went on.
std::string writeStopsIt(IndexedFile& file, std::string_view key) {
    try {
        (void)writeKey(file, key);
    } catch (const platform::operation::Stopped&) {
        return std::string(file.statusCode());
    }
    return "not stopped";
}

FileOutcome readKey(IndexedFile& file, std::string_view key) {
    file.setRecord("");
    put(file, 1, key);
    return file.read();
}

// Whether `file` of the folder holds `key`, read by a station outside any unit.
bool holds(const TempWorkdir& dir, std::string_view name, std::string_view key) {
    IndexedFile file(contextFor(dir, "OTRA"), name);
    if (!file.open(OpenMode::ReadOnly).ok()) return false;
    return readKey(file, key).ok();
}

class UnitOfWorkFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(runTool(dir, {"load", "MESAS"}, " M01\r\n M02\r\n").exit, 0);
        ASSERT_EQ(runTool(dir, {"load", "BLOQUEO"}, " B01\r\n").exit, 0);
        ASSERT_TRUE(tables.open(OpenMode::Update).ok());
        ASSERT_TRUE(locks.open(OpenMode::Update).ok());
    }

    TempWorkdir dir;
    DataContext context = contextFor(dir);
    IndexedFile tables{context, "MESAS"}, locks{context, "BLOQUEO"};
};

TEST_F(UnitOfWorkFiles, WritesToSeveralFilesAreSeenInsideTheUnitAndByOthersOnlyOnceItCommits) {
    UnitOfWork unit(context);
    ASSERT_TRUE(writeKey(tables, "M03").ok());
    ASSERT_TRUE(writeKey(locks, "B02").ok());
    ASSERT_TRUE(readKey(tables, "M01").ok());
    put(tables, 100, "CAMBIADA");
    ASSERT_TRUE(tables.rewrite().ok());
    ASSERT_TRUE(readKey(locks, "B01").ok());
    ASSERT_TRUE(locks.remove().ok());

    // Another connection of the station, opened inside the unit, reads its writes.
    IndexedFile again(context, "MESAS");
    ASSERT_TRUE(again.open(OpenMode::ReadOnly).ok());
    EXPECT_TRUE(readKey(again, "M03").ok());
    ASSERT_TRUE(readKey(again, "M01").ok());
    EXPECT_EQ(again.record().substr(100, 8), "CAMBIADA");
    EXPECT_EQ(readKey(locks, "B01").code(), "23");
    // Another station sees none of it yet.
    EXPECT_FALSE(holds(dir, "MESAS", "M03"));
    EXPECT_TRUE(holds(dir, "BLOQUEO", "B01"));

    EXPECT_EQ(unit.commit().code(), "00");
    EXPECT_TRUE(holds(dir, "MESAS", "M03"));
    EXPECT_TRUE(holds(dir, "BLOQUEO", "B02"));
    EXPECT_FALSE(holds(dir, "BLOQUEO", "B01"));
    ASSERT_TRUE(readKey(tables, "M01").ok());
    EXPECT_EQ(tables.record().substr(100, 8), "CAMBIADA");
}

// A read that fails (an I/O error here; on a server the connection cut under
// it) dooms the operation it belongs to: a unit opened later in it writes
// nothing and answers the read's status, with the file in its problem; the
// next operation commits as usual.
TEST_F(UnitOfWorkFiles, AReadThatFailedDoomsEveryUnitOfItsOperation) {
    {
        platform::operation::Scope operation;
        ostrel::testing::ArmedReadFault readFault(1);
        const std::string told = std::string("Problemas al leer MESAS: ") +
                                 (onServer() ? "se perdió la conexión con el servidor de datos"
                                             : "error de entrada/salida al leer (falla provocada)") +
                                 " (92)!";
        // The failed read ends the operation where it happens, told once in
        // its one text; it is never "not found".
        try {
            (void)readKey(tables, "M01");
            ADD_FAILURE() << "the operation went on past a failed read";
        } catch (const platform::data::FileFailed& stopped) {
            EXPECT_EQ(stopped.what(), told);
            EXPECT_EQ(stopped.status(), platform::data::Status::IoError);
        }
        readFault.disarm();
        UnitOfWork unit(context);
        // A unit opened later in the operation is doomed: it takes no write,
        // nor commits; either ends the operation with the read that doomed it.
        try {
            (void)writeKey(locks, "B02");
            ADD_FAILURE() << "the write into a doomed unit went on";
        } catch (const platform::data::WriteFailed& stopped) {
            EXPECT_EQ(stopped.what(), told);
        }
        try {
            (void)unit.commit();
            ADD_FAILURE() << "the doomed unit's commit went on";
        } catch (const platform::data::WriteFailed& stopped) {
            EXPECT_EQ(stopped.what(), told);
        }
        EXPECT_NE(unit.problem().find("MESAS"), std::string::npos) << unit.problem();
    }
    EXPECT_FALSE(holds(dir, "BLOQUEO", "B02"));
    platform::operation::Scope next;
    UnitOfWork unit(context);
    ASSERT_TRUE(writeKey(locks, "B03").ok());
    EXPECT_EQ(unit.commit().code(), "00");
    EXPECT_TRUE(holds(dir, "BLOQUEO", "B03"));
}

TEST_F(UnitOfWorkFiles, AReadThatFailsInsideAUnitDoomsItWhateverTheCallerMakesOfIt) {
    {
        UnitOfWork unit(context);
        ASSERT_TRUE(writeKey(locks, "B02").ok());
        ostrel::testing::ArmedReadFault readFault(1);
        (void)readKey(tables, "M01");  // a caller that looks no further
        readFault.disarm();
        EXPECT_FALSE(unit.commit().ok());
    }
    EXPECT_FALSE(holds(dir, "BLOQUEO", "B02"));
}

// The log's sync after the commit fails: the disk may hold the unit or not.
// The commit says so ("96"), never "nothing written", and the station takes
// no more writes until it is restarted. Every later refusal is the stopped
// station's own ("97", nothing written): a unit opened in an operation stops
// it before it writes, with the stopped station's message, or silently in
// the operation whose commit it was (told by its notice), and so does a
// write outside a unit; outside any operation the unit and every write
// answer "97".
TEST_F(UnitOfWorkFiles, ACommitWhoseSyncFailedIsUnsureAndStopsTheStationsWrites) {
    if (onServer()) GTEST_SKIP() << "the embedded engine's log";
    struct Restart {
        ~Restart() { platform::data::resumeWrites(); }
    } restart;
    const auto unitStops = [&](std::string& message) {
        try {
            UnitOfWork refused(context);
        } catch (const platform::operation::Stopped& e) {
            message = e.what();
            return true;
        }
        return false;
    };
    {
        platform::operation::Scope operation;
        UnitOfWork unit(context);
        ASSERT_TRUE(writeKey(locks, "B02").ok());
        ostrel::testing::ArmedSyncFault syncFault(1);
        const FileOutcome done = unit.commit();
        syncFault.disarm();
        EXPECT_EQ(done.code(), "96");
        EXPECT_TRUE(platform::data::writesStopped());
        EXPECT_NE(platform::data::whyWritesStopped().find(unit.id()), std::string::npos);
        const auto notices = operation.takeNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].message.find("supervisor"), std::string::npos);
        ASSERT_TRUE(operation.doomed());
        EXPECT_TRUE(operation.doomed()->told);
        std::string message = "none";
        EXPECT_TRUE(unitStops(message));
        EXPECT_EQ(message, "") << "told once, by the notice";
    }
    {
        platform::operation::Scope operation;
        std::string message;
        EXPECT_TRUE(unitStops(message));
        EXPECT_EQ(message, platform::data::stoppedStationMessage());
        ASSERT_TRUE(operation.doomed());
        EXPECT_EQ(operation.doomed()->failure.text(), platform::data::stoppedStationMessage());
    }
    {
        platform::operation::Scope operation;
        EXPECT_EQ(writeStopsIt(locks, "B03"), "97");
        ASSERT_TRUE(operation.doomed()) << "a refused write dooms its operation";
        EXPECT_EQ(operation.doomed()->failure.text(), platform::data::stoppedStationMessage());
    }
    {
        UnitOfWork unit(context);
        EXPECT_EQ(writeKey(locks, "B03").code(), "97");
        EXPECT_EQ(unit.commit().code(), "97");
    }
    EXPECT_TRUE(readKey(locks, "B01").ok()) << "reads go on";
    platform::data::resumeWrites();
    EXPECT_TRUE(writeKey(locks, "B03").ok());
}

// Once stopped, the refusal is told once for each input of the user: a later
// unit or write of the same input (the close its procedure asked for, the
// procedure that opened a refused dialog) says nothing, and the next input
// is told again.
TEST_F(UnitOfWorkFiles, TheStoppedStationsRefusalIsToldOnceForEachInput) {
    if (onServer()) GTEST_SKIP() << "the embedded engine's log";
    struct Restart {
        ~Restart() { platform::data::resumeWrites(); }
    } restart;
    const auto unitStops = [&] {
        try {
            UnitOfWork refused(context);
        } catch (const platform::operation::Stopped& e) {
            return std::string(e.what());
        }
        return std::string("not stopped");
    };
    {
        platform::operation::Scope operation;
        UnitOfWork unit(context);
        ASSERT_TRUE(writeKey(locks, "B02").ok());
        ostrel::testing::ArmedSyncFault syncFault(1);
        EXPECT_EQ(unit.commit().code(), "96");
    }
    ASSERT_TRUE(platform::data::writesStopped());
    for (int input = 1; input <= 2; ++input) {
        SCOPED_TRACE("input " + std::to_string(input));
        platform::operation::Action action{platform::operation::Carried{}};
        {
            platform::operation::Scope click;
            EXPECT_EQ(unitStops(), platform::data::stoppedStationMessage());
        }
        {
            platform::operation::Scope close;
            EXPECT_EQ(writeStopsIt(locks, "B03"), "97");
            ASSERT_TRUE(close.doomed());
            EXPECT_TRUE(close.doomed()->told) << "told by the click's box";
            EXPECT_EQ(unitStops(), "");
        }
        EXPECT_TRUE(platform::data::refusedByStoppedStation());
    }
}

class UnitNotCommitted : public UnitOfWorkFiles, public ::testing::WithParamInterface<bool> {};

TEST_P(UnitNotCommitted, LeavesEveryFileAsItWas) {
    const bool explicitRollback = GetParam();
    {
        UnitOfWork unit(context);
        ASSERT_TRUE(writeKey(tables, "M03").ok());
        ASSERT_TRUE(readKey(tables, "M02").ok());
        ASSERT_TRUE(tables.remove().ok());
        ASSERT_TRUE(writeKey(locks, "B02").ok());
        ASSERT_TRUE(locks.removeAll().ok());
        if (explicitRollback) {
            unit.rollback();
            EXPECT_FALSE(unit.commit().ok());
        }
    }
    EXPECT_FALSE(holds(dir, "MESAS", "M03"));
    EXPECT_TRUE(holds(dir, "MESAS", "M02"));
    EXPECT_TRUE(holds(dir, "BLOQUEO", "B01"));
    EXPECT_FALSE(holds(dir, "BLOQUEO", "B02"));
    // The files are free again: a write outside any unit commits at once.
    ASSERT_TRUE(writeKey(tables, "M09").ok());
    EXPECT_TRUE(holds(dir, "MESAS", "M09"));
    ASSERT_TRUE(tables.remove().ok());
}

INSTANTIATE_TEST_SUITE_P(UnitOfWorkFiles, UnitNotCommitted, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& named) {
                             return std::string(named.param ? "RolledBack" : "LeftWithoutItsCommit");
                         });

TEST_F(UnitOfWorkFiles, AUnitOpenedInsideAnotherJoinsItAndOnlyTheOuterOneCommits) {
    {
        UnitOfWork outer(context);
        ASSERT_TRUE(writeKey(tables, "M03").ok());
        {
            UnitOfWork inner(context);
            EXPECT_TRUE(inner.joined());
            ASSERT_TRUE(writeKey(locks, "B02").ok());
            EXPECT_EQ(inner.commit().code(), "00");
        }
        EXPECT_FALSE(holds(dir, "BLOQUEO", "B02"));
        EXPECT_EQ(outer.commit().code(), "00");
    }
    EXPECT_TRUE(holds(dir, "MESAS", "M03"));
    EXPECT_TRUE(holds(dir, "BLOQUEO", "B02"));

    // An inner unit that ends without its commit fails the outer one whole.
    {
        UnitOfWork outer(context);
        ASSERT_TRUE(writeKey(tables, "M04").ok());
        {
            UnitOfWork inner(context);
            ASSERT_TRUE(writeKey(locks, "B03").ok());
        }
        EXPECT_FALSE(outer.commit().ok());
    }
    EXPECT_FALSE(holds(dir, "MESAS", "M04"));
    EXPECT_FALSE(holds(dir, "BLOQUEO", "B03"));
}

TEST_F(UnitOfWorkFiles, AWriteRefusedForItsRecordLeavesTheUnitToCommitTheRest) {
    UnitOfWork unit(context);
    ASSERT_TRUE(writeKey(tables, "M03").ok());
    EXPECT_EQ(writeKey(locks, "B01").code(), "22");
    EXPECT_EQ(readKey(locks, "B09").code(), "23");
    EXPECT_EQ(unit.commit().code(), "00");
    EXPECT_TRUE(holds(dir, "MESAS", "M03"));
}

// A file that fails under the unit (its store damaged after it was opened,
// or the engine undoing the transaction) refuses the write with its status;
// nothing of the unit is written, not even what other files took before.
struct Harm {
    std::string name;
    std::string sql;  // run on BLOQUEO's store once the files are open
    bool embeddedOnly;
};

void PrintTo(const Harm& harm, std::ostream* out) { *out << harm.name; }

class UnitRefusals : public ::testing::TestWithParam<Harm> {};

TEST_P(UnitRefusals, AFileThatFailsUnderTheUnitRefusesItAndNothingOfTheUnitIsWritten) {
    if (onServer() && GetParam().embeddedOnly) GTEST_SKIP() << "an SQLite trigger";
    TempWorkdir dir;
    ASSERT_EQ(runTool(dir, {"load", "MESAS"}, " M01\r\n").exit, 0);
    ASSERT_EQ(runTool(dir, {"load", "BLOQUEO"}, " B01\r\n").exit, 0);
    const DataContext context = contextFor(dir);
    IndexedFile a(context, "MESAS"), b(context, "BLOQUEO");
    ASSERT_TRUE(a.open(OpenMode::Update).ok());
    ASSERT_TRUE(b.open(OpenMode::Update).ok());
    ASSERT_TRUE(rawSql(dir, "BLOQUEO", GetParam().sql));
    platform::log::Capture log;
    UnitOfWork unit(context);
    ASSERT_TRUE(writeKey(a, "M02").ok());
    EXPECT_FALSE(writeKey(b, "B02").ok());
    EXPECT_FALSE(writeKey(a, "M03").ok());  // nothing more goes in
    const FileOutcome committed = unit.commit();
    EXPECT_FALSE(committed.ok());
    EXPECT_FALSE(unit.problem().empty());
    EXPECT_FALSE(holds(dir, "MESAS", "M02"));
    EXPECT_FALSE(holds(dir, "MESAS", "M03"));
    EXPECT_TRUE(holds(dir, "MESAS", "M01"));
}

INSTANTIATE_TEST_SUITE_P(
    UnitOfWork, UnitRefusals,
    ::testing::Values(Harm{"Damaged", "DROP TABLE rec", false},
                      Harm{"UndoneByTheEngine",
                           "CREATE TRIGGER undo BEFORE INSERT ON rec BEGIN SELECT RAISE(ROLLBACK, 'deshecha'); END",
                           true}),
    [](const auto& tested) { return tested.param.name; });

// A counter drawn inside a unit that does not commit is not taken; another
// station drawing meanwhile waits for the unit and gets the next number.
TEST_F(UnitOfWorkFiles, ACounterDrawnInAUnitIsTakenOnlyWhenTheUnitCommits) {
    ASSERT_EQ(runTool(dir, {"load", "CONSECUTIVOS"}, " 0100000007\n").exit, 0);
    IndexedFile counters(context, "CONSECUTIVOS");
    ASSERT_TRUE(counters.open(OpenMode::Update).ok());
    auto draw = [&] {
        EXPECT_TRUE(readKey(counters, "01").ok());
        const long next = std::stol(std::string(counters.record().substr(3, 8))) + 1;
        std::string digits = std::to_string(next);
        put(counters, 3, std::string(8 - digits.size(), '0') + digits);
        EXPECT_TRUE(counters.rewrite().ok());
        return next;
    };
    {
        UnitOfWork unit(context);
        EXPECT_EQ(draw(), 8);
        ASSERT_TRUE(writeKey(tables, "M08").ok());
    }
    ostrel::testing::OtherStation other(ostrel::testing::StationProcess::SameProcess, dir.path(), "CAJA2");
    {
        UnitOfWork unit(context);
        EXPECT_EQ(draw(), 8);
        other.startDrawing(1);
        EXPECT_TRUE(ostrel::testing::someoneWaitsFor(context, "CONSECUTIVOS")) << "the other station never waited";
        EXPECT_EQ(unit.commit().code(), "00");
    }
    EXPECT_EQ(other.drawn(), std::vector<long>{9});
}

// A station the move could not see (an older build, a lock file swept away)
// still runs when its folder is closed: its next unit draws nothing there,
// so the old files never issue the number the server issues next.
TEST_F(UnitOfWorkFiles, AFolderClosedUnderTheStationRefusesItsNextUnitWithTheClosedFolderMessage) {
    if (onServer()) GTEST_SKIP() << "the embedded engine's folder";
    ASSERT_EQ(runTool(dir, {"load", "CONSECUTIVOS"}, " 0100000001\n").exit, 0);
    IndexedFile counters(context, "CONSECUTIVOS");
    ASSERT_TRUE(counters.open(OpenMode::Update).ok());
    const auto drawn = [&] {
        EXPECT_TRUE(readKey(counters, "01").ok());
        return std::string(counters.record().substr(3, 8));
    };
    const auto draw = [&] {
        const std::string next = std::to_string(std::stol(drawn()) + 1);
        put(counters, 3, std::string(8 - next.size(), '0') + next);
        return counters.rewrite();
    };
    {
        UnitOfWork unit(context);
        ASSERT_TRUE(draw().ok());
        ASSERT_EQ(unit.commit().code(), "00");
    }
    ASSERT_EQ(platform::data::closeFolder(dir.path(), "postgresql://caja:s3cr3t@srv/rest"), "");
    const std::string said = "está cerrada: sus datos se mudaron a postgresql://caja:***@srv/rest";
    {
        platform::operation::Scope operation;
        UnitOfWork unit(context);
        const FileOutcome refused = draw();
        EXPECT_EQ(refused.code(), "94");
        EXPECT_NE(counters.problem().find(said), std::string::npos) << counters.problem();
        EXPECT_EQ(unit.commit().code(), "94");
        const auto notices = operation.takeNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].message.find(said), std::string::npos) << notices[0].message;
        EXPECT_EQ(notices[0].message.find("s3cr3t"), std::string::npos);
    }
    // Every later write is refused the same way, without a second notice; reads go on.
    {
        platform::operation::Scope operation;
        EXPECT_EQ(writeStopsIt(tables, "M09"), "94");
        EXPECT_NE(tables.problem().find(said), std::string::npos) << tables.problem();
        EXPECT_TRUE(operation.takeNotices().empty());
    }
    EXPECT_EQ(drawn(), "00000002");
    EXPECT_FALSE(holds(dir, "MESAS", "M09"));

    // Reopened and restarted, the station writes on its files again.
    ASSERT_EQ(platform::data::reopenFolder(dir.path()).error, "");
    platform::data::resumeWrites();
    {
        UnitOfWork unit(context);
        ASSERT_TRUE(draw().ok());
        EXPECT_EQ(unit.commit().code(), "00");
    }
    EXPECT_EQ(drawn(), "00000003");
}

// Byte locks that note what is let go, in order, and at each release of a
// write turn (byte 0 of a lock file) the records still held in any file.
struct TurnWatch {
    std::mutex mutex;
    std::set<std::pair<std::string, std::int64_t>> held;
    std::vector<std::size_t> heldAtTurnEnd;
    std::vector<std::string> letGo;  // file names, "turno" for a turn
};

class WatchedBytes : public ByteLocks {
public:
    WatchedBytes(std::shared_ptr<TurnWatch> watch, std::string file)
        : watch_(std::move(watch)), file_(std::move(file)) {}
    bool tryLock(std::int64_t offset) override {
        std::lock_guard lock(watch_->mutex);
        return watch_->held.insert({file_, offset}).second;
    }
    void unlock(std::int64_t offset) override {
        std::lock_guard lock(watch_->mutex);
        watch_->held.erase({file_, offset});
        if (offset != 0) {
            const std::string name = std::filesystem::path(file_).filename().string();
            if (watch_->letGo.empty() || watch_->letGo.back() != name) watch_->letGo.push_back(name);
            return;
        }
        watch_->letGo.push_back("turno");
        std::size_t records = 0;
        for (const auto& [file, at] : watch_->held) records += at != 0;
        watch_->heldAtTurnEnd.push_back(records);
    }
    bool heldElsewhere(std::int64_t) override { return false; }

private:
    std::shared_ptr<TurnWatch> watch_;
    std::string file_;
};

class WatchedLocks : public LockProvider {
public:
    explicit WatchedLocks(std::shared_ptr<TurnWatch> watch) : watch_(std::move(watch)) {}
    std::shared_ptr<RecordLocks> forFile(const std::filesystem::path& file, std::error_code&) override {
        auto& locks = locks_[file.string()];
        if (!locks) locks = std::make_shared<RecordLocks>(std::make_unique<WatchedBytes>(watch_, file.string()));
        return locks;
    }

private:
    std::shared_ptr<TurnWatch> watch_;
    std::map<std::string, std::shared_ptr<RecordLocks>> locks_;
};

// A unit lets go of the records it changed before its write turn, the last
// taken first: a station that takes the turn next, or the record the unit
// took first (a counter drawn before the writes), finds the others free.
TEST_F(UnitOfWorkFiles, TheRecordsAUnitChangedAreFreeBeforeItsTurnTheFirstTakenLast) {
    if (onServer()) GTEST_SKIP() << "the embedded engine's write turn";
    const auto watch = std::make_shared<TurnWatch>();
    DataContext watched = context;
    watched.locks = std::make_shared<WatchedLocks>(watch);
    IndexedFile tablesHere(watched, "MESAS"), locksHere(watched, "BLOQUEO");
    ASSERT_TRUE(tablesHere.open(OpenMode::Update).ok());
    ASSERT_TRUE(locksHere.open(OpenMode::Update).ok());
    for (const bool commit : {true, false}) {
        watch->heldAtTurnEnd.clear();
        watch->letGo.clear();
        {
            UnitOfWork unit(watched);
            locksHere.setRecord("");
            put(locksHere, 1, "B01");
            ASSERT_TRUE(locksHere.read(0, LockMode::With).ok());
            ASSERT_TRUE(locksHere.rewrite().ok());
            for (const std::string_view key : {"M01", "M02"}) {
                tablesHere.setRecord("");
                put(tablesHere, 1, key);
                ASSERT_TRUE(tablesHere.read(0, LockMode::With).ok());
                ASSERT_TRUE(tablesHere.rewrite().ok());
            }
            if (commit) {
                ASSERT_TRUE(unit.commit().ok());
            }
        }
        const char* how = commit ? "committed" : "rolled back";
        EXPECT_EQ(watch->heldAtTurnEnd, std::vector<std::size_t>{0}) << how;
        EXPECT_EQ(watch->letGo, (std::vector<std::string>{"MESAS.DAT", "BLOQUEO.DAT", "turno"})) << how;
    }
}

// The frames in the shared database's log, from its header's page size.
std::uintmax_t logFrames(const std::filesystem::path& log) {
    std::ifstream in(log, std::ios::binary);
    unsigned char header[32] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
    const std::uintmax_t page = (std::uintmax_t(header[8]) << 24) | (std::uintmax_t(header[9]) << 16) |
                                (std::uintmax_t(header[10]) << 8) | header[11];
    return (std::filesystem::file_size(log) - 32) / (page + 24);
}

// Units that each rewrite a dozen records far apart (a dozen pages of the
// log a unit) write this many units for a log well past the length at which
// a committing unit checkpoints it itself.
constexpr int kUnitsPastTheLogsLength = platform::data::kWaitedCheckpointPages * 5 / 2 / 12;

// A unit's commit leaves the log's checkpoint until its turn is let go; it
// must still happen, or the shared database's log grows with every unit. In
// a run of commits the log may outgrow its usual length, never the length at
// which the committing unit checkpoints it itself.
TEST_F(UnitOfWorkFiles, TheLogIsCheckpointedAfterUnitsAndStaysWithinItsLength) {
    if (onServer()) GTEST_SKIP() << "the embedded engine's log";
    constexpr int kRecords = 2000, kUnits = kUnitsPastTheLogsLength, kPerUnit = 12;
    const auto key = [](int n) { return "N" + std::to_string(10000 + n); };
    {
        UnitOfWork unit(context);
        for (int n = 0; n < kRecords; ++n) ASSERT_TRUE(writeKey(tables, key(n), "A").ok());
        ASSERT_TRUE(unit.commit().ok());
    }
    // Each unit rewrites records far apart: a dozen pages of the log a
    // unit, several times the longest log in all.
    for (int u = 0; u < kUnits; ++u) {
        UnitOfWork unit(context);
        for (int r = 0; r < kPerUnit; ++r) {
            ASSERT_TRUE(readKey(tables, key((u * kPerUnit + r) * 167 % kRecords)).ok());
            put(tables, 100, std::to_string(u));
            ASSERT_TRUE(tables.rewrite().ok());
        }
        ASSERT_TRUE(unit.commit().ok());
    }
    const std::uintmax_t frames = logFrames(dir.path() / "DATA" / "OSTREL.DB-wal");
    EXPECT_GT(frames, 0u);
    EXPECT_LT(frames, std::uintmax_t(platform::data::kWaitedCheckpointPages + 200));
    ASSERT_TRUE(readKey(tables, key(kRecords - 1)).ok());
}

// A process forked after its parent's units left a checkpoint to the
// checkpoint thread (as the counter-draw processes are) checkpoints on its
// own: its units neither hang nor let the log grow past its length. The fork
// comes right after the parent's last unit handed a checkpoint over, while
// the thread may still be running it.
TEST_F(UnitOfWorkFiles, AForkedProcessCheckpointsItsOwnLog) {
    if (onServer()) GTEST_SKIP() << "the embedded engine's log";
    constexpr int kRecords = 2000, kPerUnit = 12;
    const auto key = [](int n) { return "N" + std::to_string(10000 + n); };
    const auto rewriteUnits = [&](int from, int units) {
        for (int u = from; u < from + units; ++u) {
            UnitOfWork unit(context);
            for (int r = 0; r < kPerUnit; ++r) {
                if (!readKey(tables, key((u * kPerUnit + r) * 167 % kRecords)).ok()) return false;
                put(tables, 100, std::to_string(u));
                if (!tables.rewrite().ok()) return false;
            }
            if (!unit.commit().ok()) return false;
        }
        return true;
    };
    {
        UnitOfWork unit(context);
        for (int n = 0; n < kRecords; ++n) ASSERT_TRUE(writeKey(tables, key(n), "A").ok());
        ASSERT_TRUE(unit.commit().ok());
    }
    ASSERT_TRUE(rewriteUnits(0, 60));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool done = rewriteUnits(60, kUnitsPastTheLogsLength);
        const std::uintmax_t frames = logFrames(dir.path() / "DATA" / "OSTREL.DB-wal");
        ::_exit(done && frames < std::uintmax_t(platform::data::kWaitedCheckpointPages + 200) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Stations drawing numbers inside units at once: consecutive numbers, none
// twice, and each number's records written with it.
class UnitStations
    : public ostrel::testing::TwoStations<DataStation, std::tuple<ostrel::testing::StationProcess, int>> {};

TEST_P(UnitStations, StationsDrawingInsideUnitsAtOnceGetConsecutiveNumbersWithTheirRecords) {
    const int stations = std::get<1>(GetParam());
    const int draws = stations == 2 ? 20 : 8;
    ASSERT_EQ(runTool(stationA.workdir(), {"load", "CONSECUTIVOS"}, " 0100000000\n").exit, 0);
    for (const char* file : {"MESAS", "BLOQUEO"}) ASSERT_EQ(runTool(stationA.workdir(), {"load", file}, "").exit, 0);
    std::vector<std::string> names;
    for (int i = 0; i < stations; ++i) names.push_back("CAJA" + std::to_string(i));
    for (const auto& name : names) station(name).startDrawing(draws, true);
    std::multiset<long> numbers;
    for (const auto& name : names) {
        const auto drawn = station(name).drawn();
        EXPECT_EQ(drawn.size(), std::size_t(draws)) << name;
        numbers.insert(drawn.begin(), drawn.end());
    }
    ASSERT_EQ(numbers.size(), std::size_t(stations * draws));
    long expected = 1;
    for (long n : numbers) EXPECT_EQ(n, expected++);
    const ToolRun tables = runTool(stationA.workdir(), {"dump", "MESAS"});
    const ToolRun locks = runTool(stationA.workdir(), {"dump", "BLOQUEO"});
    for (long n = 1; n <= stations * draws; ++n) {
        std::string key = std::to_string(n);
        key = "U" + std::string(8 - key.size(), '0') + key;
        EXPECT_NE(tables.out.find(key), std::string::npos) << key;
        EXPECT_NE(locks.out.find(key), std::string::npos) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Stations, UnitStations,
                         ::testing::Combine(ostrel::testing::bothProcesses(), ::testing::Values(2, 8)),
                         [](const auto& tested) {
                             return std::string(ostrel::testing::nameOf(std::get<0>(tested.param))) + "_" +
                                    std::to_string(std::get<1>(tested.param));
                         });

// A station killed (SIGKILL) after each write of a unit, and after its
// commit: the unit's writes are all there or none, its number taken only
// with them, and the next unit draws the next number.
class KilledUnit : public ::testing::TestWithParam<std::string> {};

TEST_P(KilledUnit, AStationKilledInsideAUnitLeavesAllOfItOrNothing) {
    TempWorkdir dir;
    ASSERT_EQ(runTool(dir, {"load", "CONSECUTIVOS"}, " 0100000000\n").exit, 0);
    for (const char* file : {"MESAS", "BLOQUEO"}) ASSERT_EQ(runTool(dir, {"load", file}, "").exit, 0);
    const std::string station = (ostrel::testing::binaryDir() / "ostrel-test-other-station").string();
    ChildProcess child({station, dir.path().string(), "CAJA1"},
                       {.input = "unitdraw 1\n", .quiet = true, .environment = {GetParam()}});
    child.readAll();
    EXPECT_EQ(child.wait(), -1) << "the station was not killed";

    IndexedFile counters(contextFor(dir), "CONSECUTIVOS");
    ASSERT_TRUE(counters.open(OpenMode::ReadOnly).ok());
    ASSERT_TRUE(readKey(counters, "01").ok());
    const std::string number(counters.record().substr(3, 8));
    const bool taken = number == "00000001";
    EXPECT_TRUE(taken || number == "00000000") << number;
    EXPECT_EQ(holds(dir, "MESAS", "U00000001"), taken);
    EXPECT_EQ(holds(dir, "BLOQUEO", "U00000001"), taken);
    if (taken) {
        IndexedFile tables(contextFor(dir), "MESAS");
        ASSERT_TRUE(tables.open(OpenMode::ReadOnly).ok());
        ASSERT_TRUE(readKey(tables, "U00000001").ok());
        EXPECT_EQ(tables.record().substr(100, 6), "UNIDAD");
    }
    EXPECT_EQ(GetParam() == "OSTREL_KILL_AFTER_UNIT_COMMIT=1", taken);

    ostrel::testing::StationActions next(dir.path(), "CAJA2");
    EXPECT_EQ(next.drawInUnits(1), std::vector<long>{taken ? 2 : 1});
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, KilledUnit,
                         ::testing::Values("OSTREL_KILL_AT_UNIT_WRITE=1", "OSTREL_KILL_AT_UNIT_WRITE=2",
                                           "OSTREL_KILL_AT_UNIT_WRITE=3", "OSTREL_KILL_AT_UNIT_WRITE=4",
                                           "OSTREL_KILL_AFTER_UNIT_COMMIT=1"),
                         [](const auto& tested) {
                             std::string name = tested.param;
                             std::erase_if(name, [](char c) { return c == '_' || c == '='; });
                             return name;
                         });

}  // namespace

namespace {

// The server ends the unit's connection (pg_terminate_backend), as a cut
// cable or a restarted server would: at a statement inside the unit, and
// during its commit. The unit fails whole and nothing after the loss runs on
// another connection; a commit whose outcome the station could not hear is
// looked up by the unit's id and answered truthfully.
class UnitConnection : public UnitOfWorkFiles {
protected:
    void SetUp() override {
        if (!onServer()) GTEST_SKIP() << "a server connection";
        UnitOfWorkFiles::SetUp();
    }

    // Ends every other session of the test's database that is inside a transaction.
    void endUnitSessions(const char* state = "idle in transaction") {
        PGconn* conn = PQconnectdb(dir.dataLocation().c_str());
        const std::string sql = std::string("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE "
                                            "datname=current_database() AND pid<>pg_backend_pid() AND state='") +
                                state + "'";
        PGresult* r = PQexec(conn, sql.c_str());
        ended += PQresultStatus(r) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(r, 0, 0)) : 0;
        PQclear(r);
        PQfinish(conn);
    }

    // A session of the test's database is running a COMMIT (the slow check
    // holds it there); gives up after 10 s.
    void waitForActiveCommit() {
        PGconn* conn = PQconnectdb(dir.dataLocation().c_str());
        const std::string sql = "SELECT count(*) FROM pg_stat_activity WHERE datname=current_database() AND "
                                "pid<>pg_backend_pid() AND state='active' AND query LIKE '%COMMIT%'";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (bool running = false; !running && std::chrono::steady_clock::now() < deadline;) {
            PGresult* r = PQexec(conn, sql.c_str());
            running = PQresultStatus(r) == PGRES_TUPLES_OK && std::string(PQgetvalue(r, 0, 0)) != "0";
            PQclear(r);
            if (!running) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        PQfinish(conn);
    }

    int ended = 0;
};

TEST_F(UnitConnection, AConnectionLostAtAStatementFailsTheWholeUnitAndNothingGoesOnElsewhere) {
    {
        UnitOfWork unit(context);
        ASSERT_TRUE(writeKey(tables, "M03").ok());
        endUnitSessions();
        ASSERT_EQ(ended, 1);
        platform::log::Capture log;
        EXPECT_EQ(writeKey(locks, "B02").code(), "92");
        EXPECT_EQ(writeKey(tables, "M04").code(), "92");
        EXPECT_EQ(unit.commit().code(), "92");
    }
    for (const char* key : {"M03", "M04"}) EXPECT_FALSE(holds(dir, "MESAS", key)) << key;
    EXPECT_FALSE(holds(dir, "BLOQUEO", "B02"));
    // The next unit connects again and commits.
    UnitOfWork next(context);
    ASSERT_TRUE(writeKey(tables, "M05").ok());
    EXPECT_EQ(next.commit().code(), "00");
    EXPECT_TRUE(holds(dir, "MESAS", "M05"));
}

TEST_F(UnitConnection, AConnectionLostDuringTheCommitIsAnsweredByWhatTheServerKept) {
    // Not committed: the session ends while the commit runs (a deferred
    // check that takes a second).
    ASSERT_TRUE(rawSql(dir, "BLOQUEO",
                       "CREATE FUNCTION slow_check() RETURNS trigger LANGUAGE plpgsql AS "
                       "'BEGIN PERFORM pg_sleep(1); RETURN NULL; END';"
                       "CREATE CONSTRAINT TRIGGER slow AFTER INSERT ON rec DEFERRABLE INITIALLY DEFERRED "
                       "FOR EACH ROW EXECUTE FUNCTION slow_check()"));
    {
        UnitOfWork unit(context);
        ASSERT_TRUE(writeKey(tables, "M03").ok());
        ASSERT_TRUE(writeKey(locks, "B02").ok());
        std::thread cut([&] {
            waitForActiveCommit();
            endUnitSessions("active");
        });
        platform::log::Capture log;
        const FileOutcome committed = unit.commit();
        cut.join();
        ASSERT_EQ(ended, 1);
        EXPECT_EQ(committed.code(), "92");
        EXPECT_NE(unit.problem().find("no se grabó"), std::string::npos) << unit.problem();
    }
    EXPECT_FALSE(holds(dir, "MESAS", "M03"));
    EXPECT_FALSE(holds(dir, "BLOQUEO", "B02"));

    // Committed, its answer lost: the station learns it was written.
    {
        UnitOfWork unit(context);
        ASSERT_TRUE(writeKey(tables, "M04").ok());
        loseNextCommitAnswer();
        platform::log::Capture log;
        EXPECT_EQ(unit.commit().code(), "00");
        EXPECT_TRUE(log.contains("el servidor la grabó")) << log.text();
    }
    EXPECT_TRUE(holds(dir, "MESAS", "M04"));
}

// A write outside units is a unit of its own whose COMMIT goes in the
// round trip of its statement: the answers of both lost, what the server
// kept is learnt by the unit's id and the record's row, as for a commit.
TEST_F(UnitConnection, AWriteCommittedWithItsStatementIsSettledWhenItsAnswerIsLost) {
    // Cut once sent, the server may have run the statement and its COMMIT
    // before the station ends the cut session, or not yet: either way the
    // station tells what the server kept.
    enum class Kept { No, Yes, AsTheServerDid };
    struct Case {
        const char* name;
        void (*arm)();
        Kept kept;  // told written ("00", "02"), else "92"
    };
    const Case cases[] = {
        {"cut under its statement", cutNextUnitWrite, Kept::No},
        {"cut once sent", cutNextCommitAfterSending, Kept::AsTheServerDid},
        {"commit's answer lost", loseNextCommitAnswer, Kept::Yes},
    };
    int n = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = "M0" + std::to_string(n++);
        platform::log::Capture log;
        c.arm();
        const FileOutcome written = writeKey(tables, key);
        const bool kept = holds(dir, "MESAS", key);
        if (c.kept != Kept::AsTheServerDid) {
            EXPECT_EQ(kept, c.kept == Kept::Yes);
        }
        EXPECT_TRUE(kept ? written.ok() : written.code() == "92") << written.code() << log.text();
        if (kept) {
            EXPECT_TRUE(log.contains("el servidor la grabó")) << log.text();
        }
    }
    // Not committed: the session ends while the commit runs.
    ASSERT_TRUE(rawSql(dir, "MESAS",
                       "CREATE FUNCTION slow_check() RETURNS trigger LANGUAGE plpgsql AS "
                       "'BEGIN PERFORM pg_sleep(1); RETURN NULL; END';"
                       "CREATE CONSTRAINT TRIGGER slow AFTER INSERT ON rec DEFERRABLE INITIALLY DEFERRED "
                       "FOR EACH ROW EXECUTE FUNCTION slow_check()"));
    std::thread cut([&] {
        waitForActiveCommit();
        endUnitSessions("active");
    });
    EXPECT_EQ(writeKey(tables, "M09").code(), "92");
    cut.join();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(holds(dir, "MESAS", "M09"));
    EXPECT_FALSE(platform::data::writesStopped());
}

// The commit went with a change that found its record changed since it was
// read: that transaction ended with nothing of the change, and the change is
// made again, looked up anew, in a transaction of its own with its commit.
TEST_F(UnitConnection, AChangeThatFoundItsRecordChangedGoesAgainInATransactionOfItsOwn) {
    ASSERT_TRUE(readKey(tables, "M01").ok());
    IndexedFile other(contextFor(dir, "OTRA"), "MESAS");
    ASSERT_TRUE(other.open(OpenMode::Update).ok());
    ASSERT_TRUE(readKey(other, "M01").ok());
    put(other, 100, "OTRA");
    ASSERT_TRUE(other.rewrite().ok());
    put(tables, 100, "ESTA");
    const std::uint64_t units = platform::data::unitCommitsSoFar();
    EXPECT_TRUE(tables.rewrite().ok());
    EXPECT_GT(platform::data::unitCommitsSoFar(), units);
    ASSERT_TRUE(readKey(other, "M01").ok());
    EXPECT_EQ(other.record().substr(100, 4), "ESTA");
    // Nothing is left open on the unit's connection: the next write commits.
    ASSERT_TRUE(writeKey(tables, "M05").ok());
    EXPECT_TRUE(holds(dir, "MESAS", "M05"));
}

// A write of a unit of its own that a refusal ended from inside leaves no
// trace on its file: a later unit's write does not carry that unit's commit,
// and the unit undone leaves nothing.
TEST_F(UnitConnection, AnOwnUnitsRefusalLeavesTheNextUnitToCommitOnItsOwn) {
    {
        platform::operation::Scope operation;
        const ostrel::testing::ArmedWriteFault seam(0);
        platform::data::armWriteFault(1);
        EXPECT_THROW((void)writeKey(tables, "M03"), platform::data::WriteFailed);
    }
    {
        UnitOfWork unit(context);
        ASSERT_TRUE(writeKey(tables, "M04").ok());
        unit.rollback();
    }
    EXPECT_FALSE(holds(dir, "MESAS", "M03"));
    EXPECT_FALSE(holds(dir, "MESAS", "M04"));
}

// The connection is cut right after the commit reached the server, while the
// server still works on it (a deferred check waits for a lock this test
// holds). The station does not answer before that session has ended: it ends
// it and waits, so what it says stays true once the held-up commit could
// have gone on.
TEST_F(UnitConnection, ACommitHeldUpOnTheServerIsSettledBeforeTheStationSpeaks) {
    ASSERT_TRUE(rawSql(dir, "BLOQUEO",
                       "CREATE FUNCTION held_check() RETURNS trigger LANGUAGE plpgsql AS "
                       "'BEGIN PERFORM pg_advisory_xact_lock(4242); RETURN NULL; END';"
                       "CREATE CONSTRAINT TRIGGER held AFTER INSERT ON rec DEFERRABLE INITIALLY DEFERRED "
                       "FOR EACH ROW EXECUTE FUNCTION held_check()"));
    PGconn* holder = PQconnectdb(dir.dataLocation().c_str());
    PQclear(PQexec(holder, "SELECT pg_advisory_lock(4242)"));
    std::string code, problem;
    {
        UnitOfWork unit(context);
        ASSERT_TRUE(writeKey(locks, "B02").ok());
        cutNextCommitAfterSending();
        platform::log::Capture log;
        code = std::string(unit.commit().code());
        problem = unit.problem();
    }
    // The held-up commit may go on now, if its session were still there.
    PQclear(PQexec(holder, "SELECT pg_advisory_unlock(4242)"));
    const std::string others = "SELECT count(*) FROM pg_stat_activity WHERE datname=current_database() AND "
                               "pid<>pg_backend_pid() AND state='active'";
    for (int i = 0; i < 100; ++i) {
        PGresult* r = PQexec(holder, others.c_str());
        const bool idle = PQresultStatus(r) == PGRES_TUPLES_OK && std::string(PQgetvalue(r, 0, 0)) == "0";
        PQclear(r);
        if (idle) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    PQfinish(holder);
    EXPECT_EQ(code == "00", holds(dir, "BLOQUEO", "B02")) << code << " " << problem;
    EXPECT_EQ(code, "92") << problem;
}

}  // namespace
