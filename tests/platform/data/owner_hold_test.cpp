// A cash desk held by one station (owner_hold.h), with two stations living in
// one process on one folder: the other station's writes of the desk's
// records are refused and write nothing while the holder's own and other
// desks' go on; the hold waits for a unit already writing the desk, and a
// second holder does not get it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/data/data_location.h"
#include "platform/data/owner_hold.h"
#include "platform/data/record_locks.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "tests/platform/data/data_test_support.h"

using namespace datatest;
using ostrel::testing::TempWorkdir;

namespace {

// A document header of desk `desk`, number `number` (FACTURAS-T: the desk at
// byte 1, the number after it).
std::string header(const char* desk, const char* number) { return std::string(" ") + desk + number; }

struct DeskAtTwoStations {
    DeskAtTwoStations() {
        IndexedFile made(a, "FACTURAS-T");
        opened = made.open(OpenMode::Create).ok() && made.close().ok() && here.open(OpenMode::Update).ok() &&
                 there.open(OpenMode::Update).ok();
    }
    // One header written by `file` in a unit of its own: the write's status.
    static std::string written(IndexedFile& file, const DataContext& context, const std::string& bytes) {
        UnitOfWork unit(context);
        file.setRecord(bytes);
        const FileOutcome out = file.write();
        if (!out.ok()) return std::string(out.code());
        return std::string(unit.commit().code());
    }
    std::size_t onFile() {
        std::size_t n = 0;
        IndexedFile look(a, "FACTURAS-T");
        EXPECT_TRUE(look.open(OpenMode::ReadOnly).ok());
        EXPECT_TRUE(look.scan([&](std::string_view) { return ++n, true; }).ok());
        return n;
    }
    TempWorkdir dir;
    DataContext a = contextFor(dir, "CAJA1");
    DataContext b = contextFor(dir, "CAJA2");
    IndexedFile here{a, "FACTURAS-T"};
    IndexedFile there{b, "FACTURAS-T"};
    bool opened = false;
};

TEST(OwnerHold, AnotherStationsWritesOfTheDeskAreRefusedWhileItsHolderAndOtherDesksGoOn) {
    DeskAtTwoStations s;
    ASSERT_TRUE(s.opened);
    {
        const auto hold = OwnerHold::take(s.a, "01");
        ASSERT_TRUE(hold);
        platform::log::Capture log;
        EXPECT_EQ(DeskAtTwoStations::written(s.there, s.b, header("01", "00000001")), "99");
        EXPECT_TRUE(log.contains("la caja 01 se está cerrando en otra estación")) << log.text();
        EXPECT_EQ(s.onFile(), 0u);
        EXPECT_EQ(DeskAtTwoStations::written(s.there, s.b, header("02", "00000001")), "00");
        EXPECT_EQ(DeskAtTwoStations::written(s.here, s.a, header("01", "00000002")), "00");
        // A second hold of the desk, by another station, is not had.
        DataContext quick = s.b;
        quick.counterWait = std::chrono::milliseconds(20);
        EXPECT_FALSE(OwnerHold::take(quick, "01"));
    }
    // Let go with the hold: the other station writes the desk again.
    EXPECT_EQ(DeskAtTwoStations::written(s.there, s.b, header("01", "00000003")), "00");
    EXPECT_EQ(s.onFile(), 3u);
}

TEST(OwnerHold, IsTakenOnlyOnceTheUnitWritingTheDeskHasEnded) {
    DeskAtTwoStations s;
    ASSERT_TRUE(s.opened);
    auto unit = std::make_unique<UnitOfWork>(s.b);
    s.there.setRecord(header("01", "00000001"));
    ASSERT_TRUE(s.there.write().ok());
    const auto locks = ownerLocks(s.a, s.a.location ? *s.a.location : chooseDataLocation(std::nullopt));
    ASSERT_TRUE(locks);
    std::atomic<bool> held{false};
    std::size_t seenOnFile = 99;
    std::thread holder([&] {
        DataContext patient = s.a;
        patient.counterWait = std::chrono::seconds(30);
        const auto hold = OwnerHold::take(patient, "01");
        // What the holder reads once it has the desk is what the unit committed.
        seenOnFile = s.onFile();
        held = hold != nullptr;
    });
    while (locks->waiting() == 0) std::this_thread::yield();
    EXPECT_FALSE(held);
    ASSERT_TRUE(unit->commit().ok());
    unit.reset();
    holder.join();
    EXPECT_TRUE(held);
    EXPECT_EQ(seenOnFile, 1u);
}

// A share taken outside a unit (a report file being written) is refused
// while another station holds the name, granted to the holder's own station,
// and keeps a holder from taking the name until it is let go.
TEST(OwnerHold, AShareOutsideAUnitMeetsTheHolderBothWays) {
    DeskAtTwoStations s;  // the folder's data files made
    ASSERT_TRUE(s.opened);
    DataContext a = s.a, b = s.b;
    a.counterWait = b.counterWait = std::chrono::milliseconds(20);
    const std::string paper = "REPORTES\\VDOCUMENTOS.TXT";
    {
        const auto hold = OwnerHold::take(a, paper);
        ASSERT_TRUE(hold);
        EXPECT_FALSE(OwnerShare::take(b, paper));
        EXPECT_TRUE(OwnerShare::take(a, paper));
    }
    {
        const auto share = OwnerShare::take(b, paper);
        ASSERT_TRUE(share);
        EXPECT_FALSE(OwnerHold::take(a, paper));
    }
    EXPECT_TRUE(OwnerHold::take(a, paper));
}

}  // namespace
