// The least of the forms the floor and the order screen reach, each opened
// by itself: the split form's seat sub-tables, the options menu opened from
// the floor, the payment form's lock by origin, the reopen form's area.
#include <gtest/gtest.h>

#include <ostream>

#include "records/items/order_context.h"
#include "tests/forms/floor/floor_records.h"
#include "tests/forms/order/order_fixture.h"
#include "tests/support/case_name.h"

namespace {

using floortest::area;
using ordertest::OrderStation;
namespace items = records::items;

std::string withCode(std::string record, std::string_view code) {
    record.replace(1, 20, std::string(code) + std::string(20 - code.size(), ' '));
    return record;
}

TEST(SplitForm, RefreshesTheSeatsAskedAndLeavesTheOthers) {
    OrderStation station;
    const std::string oldSeat = withCode(ordertest::tableRecord("0012", "ANTES"), "0012S3");
    station.put("MESAS", withCode(ordertest::tableRecord("0012", "ANTES"), "0012S1"));
    station.put("MESAS", oldSeat);
    station.item(items::kSillas).set("2");
    // The table's list has the focus; Esc there closes the form.
    const auto closed = station.run("key Esc\n", "frmDividirMesa");
    EXPECT_EQ(closed.exitStatus, 0) << closed.transcript << closed.diagnostics;
    const std::string table = *station.find("MESAS", "0012");
    EXPECT_EQ(station.find("MESAS", "0012S1"), withCode(table, "0012S1"));  // a fresh copy
    EXPECT_EQ(station.find("MESAS", "0012S2"), withCode(table, "0012S2"));
    EXPECT_EQ(station.find("MESAS", "0012S3"), oldSeat);  // above the count: as it was
}

class SplitRefused : public ::testing::TestWithParam<const char*> {};

TEST_P(SplitRefused, ATableWhoseCodeCannotTakeTheSeatMark) {
    const char* table = GetParam();
    OrderStation station;
    station.put("MESAS", ordertest::tableRecord(table));
    const auto before = station.find("MESAS", "MESAS1");
    station.item(items::kMesaLectura).set(table);
    station.item(items::kSillas).set("4");
    const auto run = station.run(
        "expect-message Mesa no se puede dividir: su código tiene más de 4 caracteres!\nanswer ok\n", "frmDividirMesa");
    EXPECT_EQ(run.exitStatus, 0) << table << run.transcript << run.diagnostics;
    EXPECT_EQ(station.find("MESAS", "MESAS1"), before) << table;
    EXPECT_FALSE(station.find("MESAS", "0012S1S1")) << table;
}

INSTANTIATE_TEST_SUITE_P(SplitForm, SplitRefused, ::testing::Values("MESA10", "0012S1"), ostrel::testing::CaseNamer());

TEST(SplitForm, ATableHeldByAnotherStationIsRefusedAndNoSeatIsWritten) {
    OrderStation station;
    platform::data::DataContext other = station.data();
    other.station = "OTRA";
    platform::data::IndexedFile tables(other, "MESAS");
    ASSERT_TRUE(tables.open(platform::data::OpenMode::Update).ok());
    records::RecordRef<records::Mesas> held(tables.area());
    held.setKey(0, "0012");
    ASSERT_TRUE(tables.read(0, platform::data::LockMode::With).ok());

    station.item(items::kSillas).set("2");
    const auto run = station.run("expect-message Mesa bloqueada por otra estación!\nanswer ok\n", "frmDividirMesa");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_FALSE(station.find("MESAS", "0012S1"));

    // Once the other station lets the table go, the split goes through.
    EXPECT_TRUE(tables.close().ok());
    const auto again = station.run("key Esc\n", "frmDividirMesa");
    EXPECT_EQ(again.exitStatus, 0) << again.transcript << again.diagnostics;
    EXPECT_TRUE(station.find("MESAS", "0012S2"));
}

TEST(OptionsMenu, FromTheFloorOffersNoActionOnATable) {
    OrderStation station;
    station.item(items::kOrigenOpciones).set(items::OrigenOpciones::fromFloor);
    const auto run = station.run("expect-enabled btnCambiarMesonero no\nexpect-enabled btnAnularPedido no\n"
                                 "expect-enabled btnDividirMesa no\nexpect-enabled btnDescuento no\nclick btnSalir\n",
                                 "frmOpcionesAdicionales");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}

// Only the payment of a table's unpaid document, opened from the floor,
// holds the table; paying the order screen's own order does not (the order
// screen holds it already).
TEST(PaymentForm, HoldsTheTableOnlyWhenOpenedFromTheFloor) {
    struct Case {
        std::string_view origin;
        const char* script;
    };
    for (const Case c :
         {Case{items::OrigenCancelacion::fromFloor, "expect-message Mesa bloqueada por otra estación!\nanswer ok\n"},
          Case{items::OrigenCancelacion::fromOrder, "expect-text lblMesa 0012\nclick btnSalir\n"}}) {
        OrderStation station;
        station.load("FACTURAS-T", {ordertest::unpaidDocument("0012")});
        station.item(items::kDocumentoACancelar).set("0100000001");
        station.item(items::kOrigenCancelacion).set(c.origin);
        platform::data::DataContext other = station.data();
        other.station = "OTRA";
        platform::data::IndexedFile held(other, records::Bloqueo::file);
        ASSERT_TRUE(held.open(platform::data::OpenMode::Update).ok());
        held.setRecord(ordertest::lockRecord("0012"));
        ASSERT_TRUE(held.read(0, platform::data::LockMode::With).ok());
        const auto run = station.run(c.script, "frmCancelacion");
        EXPECT_EQ(run.exitStatus, 0) << c.origin << run.transcript << run.diagnostics;
    }
}

// Its tables are painted with the transfer work; until then the form shows
// the first area, which the floor plan repaints afterwards.
TEST(ReopenForm, ShowsTheFirstAreaForTheFloorPlanToRepaint) {
    OrderStation station;
    station.item(items::kAmbienteTrabajo).setInt32(4);
    const auto run = station.run("click btnSalir\n", "frmReabrirMesa");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.item(items::kAmbienteTrabajo).int32(), 1);
}

// The area buttons carry the areas the floor plan offers the user: in code
// order from "0", deactivated and barred areas passed over, at most six;
// buttons beyond them stay hidden as designed.
struct AreaCaptionCase {
    const char* name;
    std::vector<std::string> areas;
    const char* script;
};

const AreaCaptionCase kReopenFormAreasCases[] = {
    {"ten areas, one deactivated and one barred",
     {area("!", "BAJO CERO"), area("1", "SALON"), area("2", "TERRAZA", 0, 'A'), area("3", "BARRA"), area("4", "PATIO"),
      area("5", "VIP"), area("6", "JARDIN"), area("7", "AZOTEA"), area("8", "SOTANO"), area("9", "SEPTIMA")},
     "expect-caption Ambiente(1) SALON\nexpect-caption Ambiente(2) PATIO\n"
     "expect-caption Ambiente(5) AZOTEA\nexpect-caption Ambiente(6) SOTANO\n"
     "expect-visible Ambiente(6) yes\nclick btnSalir\n"},
    {"two areas, one barred",
     {area("1", "SALON"), area("3", "BARRA")},
     "expect-caption Ambiente(1) SALON\nexpect-visible Ambiente(2) no\nclick btnSalir\n"},
};

void PrintTo(const AreaCaptionCase& c, std::ostream* os) { *os << c.name; }

class ReopenFormAreas : public ::testing::TestWithParam<AreaCaptionCase> {};

TEST_P(ReopenFormAreas, CaptionsItsAreaButtonsAsTheFloorPlanOffersThem) {
    const AreaCaptionCase& c = GetParam();
    OrderStation station;
    station.load("AMBIENTES", c.areas);
    records::RecordRef<records::Usuarios> user(station.item(items::kRegUsrPar).bytes());
    user.setText(records::Usuarios::barredAreas, "3");
    const auto run = station.run(c.script, "frmReabrirMesa");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}

INSTANTIATE_TEST_SUITE_P(ReopenForm, ReopenFormAreas, ::testing::ValuesIn(kReopenFormAreasCases),
                         ostrel::testing::CaseNamer());

}  // namespace
