// One write path: a change of a shared file made outside any unit is a unit
// of its own; a change or a commit the file or the disk refuses, inside a
// unit or not, dooms the running operation in the one shape and ends it
// there; the write seam refuses every kind of change at the store; a breach
// of the lock order ends the process under strict checks.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/fault_seams.h"
#include "platform/data/unit_of_work.h"
#include "platform/data/write_failed.h"
#include "platform/operation/operation.h"
#include "platform/text/fit.h"

#include "tests/platform/data/data_test_support.h"
#include "tests/support/armed_faults.h"

using namespace datatest;
using ostrel::testing::TempWorkdir;

namespace {

// MESAS: primary key 1+20.
void keyedRecord(IndexedFile& file, std::string_view key, std::string_view tail = "") {
    file.setRecord("");
    put(file, 1, key);
    if (!tail.empty()) put(file, 100, tail);
}

// A folder of its own: MESAS with M01 and M02, open for update.
struct WriteFolder {
    WriteFolder() {
        EXPECT_EQ(runTool(dir, {"load", "MESAS"}, " M01\r\n M02\r\n").exit, 0);
        EXPECT_TRUE(tables.open(OpenMode::Update).ok());
    }
    // The tail of `key` as a station outside any unit reads it; none when not there.
    std::optional<std::string> onFile(std::string_view key) {
        IndexedFile other(contextFor(dir, "OTRA"), "MESAS");
        if (!other.open(OpenMode::ReadOnly).ok()) return "?";
        keyedRecord(other, key);
        if (!other.read().ok()) return std::nullopt;
        return std::string(platform::text::trimRight(other.record().substr(100, 8)));
    }

    TempWorkdir dir;
    DataContext context = contextFor(dir);
    IndexedFile tables{context, "MESAS"};
};

// Armed by `refuse`, the seam refuses the change itself (for a bulk scope,
// its commit, after its writes went in).
struct OneWriteChange {
    const char* name;
    std::function<FileOutcome(IndexedFile&, bool refuse)> run;
    const char* m01After;  // what M01 holds once the change went through; none: gone
};

void refuseChangeIf(bool refuse) { platform::data::armWriteFault(refuse ? 1 : 0); }

const OneWriteChange kOneWriteChanges[] = {
    {"NewRecord",
     [](IndexedFile& f, bool refuse) {
         keyedRecord(f, "M03");
         refuseChangeIf(refuse);
         return f.write();
     },
     ""},
    {"Rewrite",
     [](IndexedFile& f, bool refuse) {
         keyedRecord(f, "M01");
         (void)f.read();
         put(f, 100, "CAMBIADA");
         refuseChangeIf(refuse);
         return f.rewrite();
     },
     "CAMBIADA"},
    {"Delete",
     [](IndexedFile& f, bool refuse) {
         keyedRecord(f, "M01");
         (void)f.read();
         refuseChangeIf(refuse);
         return f.remove();
     },
     nullptr},
    {"Emptying",
     [](IndexedFile& f, bool refuse) {
         refuseChangeIf(refuse);
         return f.removeAll();
     },
     nullptr},
    {"BulkCommit",
     [](IndexedFile& f, bool refuse) {
         BulkScope scope(f);
         keyedRecord(f, "M01");
         (void)f.read();
         put(f, 100, "CAMBIADA");
         (void)f.rewrite();
         refuseChangeIf(refuse);
         return scope.finish();
     },
     "CAMBIADA"},
};

// What ended an operation: the failure's words and status, or nothing.
struct Ended {
    std::string words;
    int status = 0;
};
std::optional<Ended> stoppedBy(const std::function<void()>& step) {
    try {
        step();
    } catch (const platform::data::WriteFailed& failed) {
        return Ended{failed.what(), failed.failureStatus()};
    }
    return std::nullopt;
}

constexpr const char* kRefusedMesas = "Problemas al grabar MESAS: disco lleno (95)!";

// Every kind of change, outside any unit and inside one: refused by the seam
// at the store it changes nothing, dooms the operation in the one shape and
// ends it there (WriteFailed), at the change itself or, for a bulk scope
// inside a unit, at the unit's commit, where the store refuses it. A unit
// opened later in that operation commits nothing; the next operation writes
// as usual. Outside any operation the change answers "95" and nothing stops.
// Unrefused, it goes through as a unit of its own.
TEST(OneWritePath, EveryChangeTheDiskRefusesEndsItsOperationInTheOneShape) {
    for (const OneWriteChange& change : kOneWriteChanges) {
        for (const bool inUnit : {false, true}) {
            SCOPED_TRACE(std::string(change.name) + (inUnit ? " in a unit" : " outside units"));
            WriteFolder folder;
            {
                platform::operation::Scope operation;
                std::optional<UnitOfWork> unit;
                if (inUnit) unit.emplace(folder.context);
                std::optional<FileOutcome> answered;
                const std::optional<Ended> ended = stoppedBy([&] {
                    const ostrel::testing::ArmedWriteFault seam(0);  // disarmed however the step ends
                    answered = change.run(folder.tables, true);
                    if (unit) (void)unit->commit();
                });
                ASSERT_TRUE(ended.has_value()) << "the refusal ends the operation";
                EXPECT_EQ(ended->words, kRefusedMesas);
                EXPECT_EQ(ended->status, platform::data::statusNumber(platform::data::Status::DiskFull));
                // A bulk scope joined to a unit commits with it: refused there.
                if (std::string_view(change.name) != "BulkCommit") {
                    EXPECT_FALSE(answered.has_value()) << "the change itself did not come back";
                }
                ASSERT_NE(operation.doomed(), nullptr) << "the data layer dooms the operation";
                EXPECT_EQ(platform::operation::toldAs(*operation.doomed()), kRefusedMesas);
                EXPECT_FALSE(operation.doomed()->told) << "the runtime tells it";
                unit.reset();
                UnitOfWork later(folder.context);
                keyedRecord(folder.tables, "M09");
                EXPECT_THROW((void)folder.tables.write(), platform::data::WriteFailed)
                    << "nothing more of the action is written";
                EXPECT_THROW((void)later.commit(), platform::data::WriteFailed);
            }
            EXPECT_EQ(folder.onFile("M01"), std::optional<std::string>("")) << "the refused change left M01 as it was";
            EXPECT_EQ(folder.onFile("M03"), std::nullopt);
            EXPECT_EQ(folder.onFile("M09"), std::nullopt);
            // The next operation writes as usual.
            platform::operation::Scope next;
            keyedRecord(folder.tables, "M10");
            EXPECT_TRUE(folder.tables.write().ok());
        }
    }
    // Outside any operation (the data tool) the change answers its status.
    for (const OneWriteChange& change : kOneWriteChanges) {
        SCOPED_TRACE(std::string(change.name) + " outside any operation");
        WriteFolder folder;
        const ostrel::testing::ArmedWriteFault seam(0);
        EXPECT_EQ(change.run(folder.tables, true).code(), "95");
        EXPECT_EQ(folder.onFile("M01"), std::optional<std::string>(""));
    }
    // Unrefused, each change goes through as a unit of its own.
    for (const OneWriteChange& change : kOneWriteChanges) {
        SCOPED_TRACE(change.name);
        WriteFolder folder;
        platform::operation::Scope operation;
        const std::uint64_t units = platform::data::unitCommitsSoFar();
        ASSERT_TRUE(change.run(folder.tables, false).ok());
        EXPECT_EQ(operation.doomed(), nullptr);
        EXPECT_GT(platform::data::unitCommitsSoFar(), units) << "committed as a unit";
        EXPECT_EQ(folder.onFile("M01"), change.m01After ? std::optional<std::string>(change.m01After) : std::nullopt);
    }
}

// A refusal of the record itself (a key already there) is the operation's to
// decide: nothing is doomed. A file kept outside units (not business data)
// writes on its own: its refusal dooms nothing else either.
TEST(OneWritePath, ARecordsRefusalAndAFileKeptOutsideUnitsDoomNothing) {
    WriteFolder folder;
    IndexedFile& tables = folder.tables;
    const DataContext& context = folder.context;
    platform::operation::Scope operation;
    keyedRecord(tables, "M01");
    EXPECT_EQ(tables.write().code(), "22");
    EXPECT_EQ(operation.doomed(), nullptr);
    IndexedFile kept(context, "MESAS");
    kept.keepOutsideUnits();
    ASSERT_TRUE(kept.open(OpenMode::Update).ok());
    const std::uint64_t units = platform::data::unitCommitsSoFar();
    keyedRecord(kept, "M04");
    ASSERT_TRUE(kept.write().ok());
    EXPECT_EQ(platform::data::unitCommitsSoFar(), units) << "no unit for a file kept outside units";
    {
        keyedRecord(kept, "M05");
        const ostrel::testing::ArmedWriteFault seam(1);
        EXPECT_EQ(kept.write().code(), "95");
    }
    EXPECT_EQ(operation.doomed(), nullptr);
}

// A single write outside any unit whose sync fails is a unit's failed sync:
// "96", the station stops writing, told once by its notice.
TEST(OneWritePath, ASingleWriteWhoseSyncFailedStopsTheStation) {
    if (onServer()) GTEST_SKIP() << "the embedded engine's log";
    WriteFolder folder;
    IndexedFile& tables = folder.tables;
    struct Restart {
        ~Restart() { platform::data::resumeWrites(); }
    } restart;
    platform::operation::Scope operation;
    const ostrel::testing::ArmedSyncFault seam(1);
    keyedRecord(tables, "M03");
    EXPECT_EQ(tables.write().code(), "96");
    EXPECT_TRUE(platform::data::writesStopped());
    const auto notices = operation.takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].message.find("No se pudo asegurar"), std::string::npos) << notices[0].message;
    ASSERT_NE(operation.doomed(), nullptr);
    EXPECT_TRUE(operation.doomed()->told);
}

// A unit that waits for the counters record with its write turn taken (a
// draw, watched) breaks the lock order: under strict checks (every test
// run) the process ends, in every build.
TEST(OneWritePath, AUnitWaitingForACounterWithItsTurnTakenEndsTheTest) {
    WriteFolder folder;
    IndexedFile& tables = folder.tables;
    const DataContext& context = folder.context;
    ASSERT_EQ(runTool(folder.dir, {"load", "CONSECUTIVOS"}, " 0100000007\n").exit, 0);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::setenv("OSTREL_STRICT_CHECKS", "1", 1);
    EXPECT_DEATH(
        {
            IndexedFile counters(context, "CONSECUTIVOS");
            if (!counters.open(OpenMode::Update).ok()) std::exit(3);
            UnitOfWork unit(context);
            keyedRecord(tables, "M03");
            if (!tables.write().ok()) std::exit(4);
            counters.setRecord("");
            put(counters, 1, "01");
            (void)counters.read(0, LockMode::With);
        },
        "orden de bloqueos");
}

}  // namespace

namespace {

// The ranked order of waits: the counters held, a stock record is waited for
// after them, against the order every operation takes them in (stock, then
// counters): under strict checks the process ends. Taken in order, both are
// held and nothing breaks.
TEST(OneWritePath, AStockRecordWaitedForAfterTheCountersEndsTheTest) {
    WriteFolder folder;
    const DataContext& context = folder.context;
    ASSERT_EQ(runTool(folder.dir, {"load", "CONSECUTIVOS"}, " 0100000007\n").exit, 0);
    ASSERT_EQ(runTool(folder.dir, {"load", "PRODUCTOS"}, " HAMB01\n").exit, 0);
    const auto take = [&](IndexedFile& file, std::string_view key) {
        if (!file.open(OpenMode::Update).ok()) std::exit(3);
        file.setRecord("");
        put(file, 1, std::string(key));
        if (!file.read(0, LockMode::With).ok() || !file.holdsLock()) std::exit(4);
    };
    {
        IndexedFile products(context, "PRODUCTOS");
        IndexedFile counters(context, "CONSECUTIVOS");
        take(products, "HAMB01");
        take(counters, "01");
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::setenv("OSTREL_STRICT_CHECKS", "1", 1);
    EXPECT_DEATH(
        {
            IndexedFile counters(context, "CONSECUTIVOS");
            IndexedFile products(context, "PRODUCTOS");
            take(counters, "01");
            take(products, "HAMB01");
        },
        "orden de bloqueos: se espera el registro HAMB01");
}

}  // namespace
