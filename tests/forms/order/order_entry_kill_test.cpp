// A product added to an order and a whole-order discount, each a station
// killed (SIGKILL) at every write of its unit and right after its commit:
// the table's lines and header are as before or as the whole operation left
// them, never a line without the header's figures for it nor half the lines
// discounted. The same operations with the sync of their commit failing
// tell the waiter only that the operation could not be made sure on disk.
// The station runs each from the order screen as a waiter would, over the
// demo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/data_context.h"
#include "tests/support/folder_station.h"
#include "tests/support/station_kill.h"
#include "tests/support/sync_faults.h"
#include "tests/support/temp_workdir.h"

namespace {

constexpr const char* kToTable = R"(clock 20261214 13000000
type txtClave 1111
click btnAceptar
expect-form frmEscogerMesa
type txtMesa 0002
key Enter
expect-form frmPedidos
)";

constexpr const char* kLeave = R"(key F2
expect-form frmEscogerMesa
click btnSalir
expect-message Desea Salir del Sistema?
answer yes
)";

// A soft drink (no kitchen ticket, no follow-on) onto table 0002.
constexpr const char* kAddLine = "type txtProducto REF01\nkey Enter\n";

constexpr const char* kDiscount = R"(click btnDescuento
expect-form frmDescuentoTotal
type txtDescuento 10,00
click btnAplicar
)";

const std::vector<std::string> kOrderFiles{"PEDIDOS-R", "PEDIDOS-T"};

struct EntryKill {
    const char* name;
    const char* action;
    // The files compared. After a discount the order screen shows the
    // order again, rewriting the header's figures on their own: that test
    // compares the lines alone.
    std::vector<std::string> files;
    const char* setting;
    bool whole;
};

void PrintTo(const EntryKill& c, std::ostream* os) { *os << c.name << " " << c.setting; }

class KilledOrderEntry : public ::testing::TestWithParam<EntryKill> {};

TEST_P(KilledOrderEntry, LeavesTheOrderAsBeforeOrAsTheWholeOperation) {
    const EntryKill& c = GetParam();
    ostrel::testing::expectWholeOrNothing(std::string(kToTable) + c.action + kLeave, c.files, c.setting, c.whole);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPoint, KilledOrderEntry,
    ::testing::Values(
        // The line, then the header with the order's new figures.
        EntryKill{"Line", kAddLine, kOrderFiles, "OSTREL_KILL_AT_UNIT_WRITE=1", false},
        EntryKill{"Line", kAddLine, kOrderFiles, "OSTREL_KILL_AT_UNIT_WRITE=2", false},
        EntryKill{"Line", kAddLine, kOrderFiles, "OSTREL_KILL_AFTER_UNIT_COMMIT=1", true},
        // The table's two lines, then the header's percentage.
        EntryKill{"Discount", kDiscount, {"PEDIDOS-R"}, "OSTREL_KILL_AT_UNIT_WRITE=1", false},
        EntryKill{"Discount", kDiscount, {"PEDIDOS-R"}, "OSTREL_KILL_AT_UNIT_WRITE=2", false},
        EntryKill{"Discount", kDiscount, {"PEDIDOS-R"}, "OSTREL_KILL_AT_UNIT_WRITE=3", false},
        EntryKill{"Discount", kDiscount, {"PEDIDOS-R"}, "OSTREL_KILL_AFTER_UNIT_COMMIT=1", true}),
    [](const auto& tested) {
        return std::string(tested.param.name) + "_" + ostrel::testing::killSettingName(tested.param.setting);
    });

struct UnsureEntry {
    const char* name;
    const char* action;
};

void PrintTo(const UnsureEntry& c, std::ostream* os) { *os << c.name; }

class UnsureOrderEntry : public ::testing::TestWithParam<UnsureEntry> {};

TEST_P(UnsureOrderEntry, IsToldAsUnsureOnlyAndTheStationStopsWriting) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the embedded engine's log";
    ostrel::testing::TempWorkdir folder;
    const auto data = ostrel::testing::dataContext(folder);
    ostrel::testing::buildDemoIn(data);
    ostrel::testing::StationRun run;
    const auto unsure = ostrel::testing::withSyncFailing(
        1, [&] { run = ostrel::testing::runOver(data, std::string(kToTable) + GetParam().action + "answer ok\n"); });
    EXPECT_TRUE(unsure.stopped);
    EXPECT_TRUE(ostrel::testing::toldUnsureOnly(run.transcript)) << run.transcript;
}

INSTANTIATE_TEST_SUITE_P(Operations, UnsureOrderEntry,
                         ::testing::Values(UnsureEntry{"Line", kAddLine}, UnsureEntry{"Discount", kDiscount}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
