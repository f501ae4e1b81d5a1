// The one failure value: its one text for each kind, the operation's doom
// holding it whole, the one call that dooms and ends, and a record another
// station holds raised as that value where the data layer finds it (the
// locking read, the rewrite, the delete), answered as "99" only where the
// caller asks for it (TryWith) or outside an operation.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/data/failure.h"
#include "platform/data/unit_of_work.h"
#include "platform/operation/failure.h"
#include "platform/operation/operation.h"
#include "platform/text/fit.h"
#include "tests/platform/data/data_test_support.h"

using namespace datatest;
using ostrel::testing::TempWorkdir;

namespace {

struct TextCase {
    platform::operation::Failure failure;
    const char* problem;
    const char* text;
};

TEST(FailureValue, EachKindHasOneText) {
    using platform::operation::FailureKind;
    const TextCase cases[] = {
        {{FailureKind::Read, "PEDIDOS-R", "error de entrada/salida", 92, {}}, "PEDIDOS-R: error de entrada/salida (92)",
         "Problemas al leer PEDIDOS-R: error de entrada/salida (92)!"},
        {{FailureKind::Write, "PEDIDOS-T", "registro 0002 bloqueado por otra estación", 99, {}},
         "PEDIDOS-T: registro 0002 bloqueado por otra estación (99)",
         "Problemas al grabar PEDIDOS-T: registro 0002 bloqueado por otra estación (99)!"},
        {{FailureKind::Read, "CAJAS", "archivo no existe", 35, {}}, "CAJAS: archivo no existe (35)",
         "Problemas al leer CAJAS: archivo no existe (35)!"},
        {{FailureKind::Station, {}, "la estación no graba más", 97, "Esta estación dejó de grabar."},
         "la estación no graba más", "Esta estación dejó de grabar."},
        {{FailureKind::Station, "PEDIDOS-R", "la estación no graba más", 97, "Esta estación dejó de grabar."},
         "PEDIDOS-R: la estación no graba más (97)", "Esta estación dejó de grabar."},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.failure.problem(), c.problem);
        EXPECT_EQ(c.failure.text(), c.text);
    }
    EXPECT_EQ(platform::data::failureOf(FailureKind::Write, "MESAS", Status::DiskFull).text(),
              "Problemas al grabar MESAS: disco lleno (95)!");
    for (const Status s : {Status::Ok, Status::NotPresent, Status::IoError, Status::Unsure, Status::Locked})
        EXPECT_EQ(statusOfNumber(statusNumber(s)), s) << statusCode(s);
}

// The doom is the failure itself, whole: the first one kept, told in its
// text; the stop carries the same value; outside an operation the one call
// returns and nothing is doomed.
TEST(FailureValue, TheDoomHoldsTheFirstFailureWholeAndTheStopCarriesIt) {
    const Failure first = failureOf(FailureKind::Read, "MESAS", Status::DamagedFile);
    failOperation(first);  // outside any operation: nothing happens
    EXPECT_EQ(platform::operation::doomed(), nullptr);

    platform::operation::Scope operation;
    try {
        failOperation(first);
        ADD_FAILURE() << "the operation did not end";
    } catch (const FileFailed& stop) {
        EXPECT_EQ(stop.failure().text(), first.text());
        EXPECT_EQ(stop.what(), first.text());
        EXPECT_EQ(stop.status(), Status::DamagedFile);
        EXPECT_EQ(stop.title(), std::string(kSystemTitle));
    }
    try {
        failOperation(failureOf(FailureKind::Write, "PEDIDOS-T", Status::DiskFull));
        ADD_FAILURE() << "the operation did not end";
    } catch (const FileFailed& stop) {
        EXPECT_EQ(stop.what(), first.text()) << "the first failure is the one told";
    }
    ASSERT_NE(operation.doomed(), nullptr);
    const Failure& held = operation.doomed()->failure;
    EXPECT_EQ(held.kind, FailureKind::Read);
    EXPECT_EQ(held.file, "MESAS");
    EXPECT_EQ(held.cause, "archivo dañado");
    EXPECT_EQ(held.status, 93);
    EXPECT_EQ(platform::operation::toldAs(*operation.doomed()), "Problemas al leer MESAS: archivo dañado (93)!");
    // A unit opened in the doomed operation commits nothing, naming the failure.
    const TempWorkdir dir;
    UnitOfWork unit(contextFor(dir));
    EXPECT_TRUE(unit.doomed());
    EXPECT_EQ(unit.problem(), "MESAS: archivo dañado (93)");
}

// MESAS: primary key 1+20.
void keyed(IndexedFile& file, std::string_view key) {
    file.setRecord("");
    put(file, 1, key);
}

// M01 held by another station of the folder, which B is.
struct HeldFolder {
    HeldFolder() {
        EXPECT_EQ(runTool(dir, {"load", "MESAS"}, " M01\r\n M02\r\n").exit, 0);
        EXPECT_TRUE(other.open(OpenMode::Update).ok());
        keyed(other, "M01");
        EXPECT_TRUE(other.read(0, LockMode::With).ok());
        EXPECT_TRUE(tables.open(OpenMode::Update).ok());
    }
    TempWorkdir dir;
    IndexedFile other{contextFor(dir, "OTRA"), "MESAS"};
    IndexedFile tables{contextFor(dir), "MESAS"};
};

constexpr const char* kHeldM01 = "Problemas al grabar MESAS: registro M01 bloqueado por otra estación (99)!";

struct HeldCase {
    const char* name;
    std::function<FileOutcome(IndexedFile&)> step;
};

const HeldCase kHeldSteps[] = {
    {"LockingRead", [](IndexedFile& f) { return f.read(0, LockMode::With); }},
    {"HoldingRead", [](IndexedFile& f) { return f.read(0, LockMode::Hold); }},
    {"Rewrite",
     [](IndexedFile& f) {
         put(f, 100, "CAMBIADA");
         return f.rewrite();
     }},
    {"Delete", [](IndexedFile& f) { return f.remove(); }},
};

// In an operation the held record ends it where it is found, in the one
// shape, nothing written and the unit doomed; outside one the step answers
// "99" and nothing is doomed.
TEST(FailureValue, ARecordHeldElsewhereEndsTheOperationWhereItIsFound) {
    for (const HeldCase& c : kHeldSteps) {
        SCOPED_TRACE(c.name);
        HeldFolder folder;
        keyed(folder.tables, "M01");
        EXPECT_EQ(c.step(folder.tables).status, Status::Locked) << "outside an operation: the status";
        {
            platform::operation::Scope operation;
            std::optional<UnitOfWork> unit;
            unit.emplace(contextFor(folder.dir));
            keyed(folder.tables, "M01");
            try {
                (void)c.step(folder.tables);
                ADD_FAILURE() << "the operation did not end";
            } catch (const FileFailed& stop) {
                EXPECT_EQ(stop.what(), std::string(kHeldM01));
                EXPECT_EQ(stop.status(), Status::Locked);
            }
            ASSERT_NE(operation.doomed(), nullptr);
            EXPECT_EQ(operation.doomed()->failure.text(), kHeldM01);
            EXPECT_TRUE(unit->doomed());
        }
        folder.other.releaseLock();
        IndexedFile reader(contextFor(folder.dir, "TERCERA"), "MESAS");
        ASSERT_TRUE(reader.open(OpenMode::ReadOnly).ok());
        keyed(reader, "M01");
        ASSERT_TRUE(reader.read().ok()) << "nothing deleted";
        EXPECT_EQ(platform::text::trimRight(reader.record().substr(100, 8)), "") << "nothing rewritten";
    }
}

// A caller whose business the held record is (the table's lock) hears it as
// "99", in an operation too, and nothing is doomed.
TEST(FailureValue, TryWithAnswersTheHeldRecordToItsCaller) {
    HeldFolder folder;
    platform::operation::Scope operation;
    keyed(folder.tables, "M01");
    EXPECT_EQ(folder.tables.read(0, LockMode::TryWith).status, Status::Locked);
    EXPECT_EQ(operation.doomed(), nullptr);
    keyed(folder.tables, "M02");
    EXPECT_TRUE(folder.tables.read(0, LockMode::TryWith).ok());
    EXPECT_TRUE(folder.tables.holdsLock());
}

}  // namespace
