// The seat picker over a table split into seats, and the seat-count dialog:
// which seats show and in which colour, what a choice leaves in MESA-LECTURA
// and SILLAS, and the ways out without a choice.
#include <gtest/gtest.h>

#include <ostream>

#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "tests/forms/seats/seat_records.h"
#include "tests/support/case_name.h"

namespace {

using namespace records::items;
using ostrel::testing::StationFixture;
using seatstest::document;
using seatstest::order;
using seatstest::table;

// The tests share one set of records, built so that each seat of table 0012 is in a different
// state. The form takes its table from MESA-LECTURA and leaves its choice there too, so the item
// is read again after the run.
class SeatPickerTest : public ::testing::Test {
protected:
    SeatPickerTest() : station({.demo = false}) {
        station.load("MESAS", {table("0012"), table("0012S1"), table("0012S2"), table("0012S3"),
                               table("0012S4", "MESA", 'A'), table("0013"), table("00123"), table("00123S1")});
        // Seats 1 and 3 have orders; seat 2 an order and an unpaid document;
        // the deactivated seat 4 an order; the next table and a long code too.
        station.load("PEDIDOS-T",
                     {order("0012S1", 1000), order("0012S2", 500), order("0012S3", 250), order("0012S4", 100),
                      order("0013", 900), order("00123", 800), order("00123S1", 800)});
        // A blank status is an unpaid document and C a paid one. Seat 3 therefore stays in the
        // colour of a plain order, and the unpaid document of 0013 must not colour any seat of
        // 0012.
        station.load("FACTURAS-T", {document("0100000007", "0012S2", ' '), document("0100000008", "0012S3", 'C'),
                                    document("0100000009", "0013", ' ')});
        station.item(kRegUsrPar).set(seatstest::user());
        station.item(kSalirEscogerSilla).set("NO");
    }

    // The table has to be in MESA-LECTURA before the form opens, so it is set here on each run and
    // not in the constructor.
    ostrel::testing::StationRun picker(std::string_view tableCode, std::string_view script) {
        station.item(kMesaLectura).set(tableCode);
        return station.run(script, module.from("frmEscogerSilla"));
    }

    StationFixture station;
    seatstest::Module module;
};

// Seat 4 has an order but is deactivated, and the table 0012 has no order of its own, so buttons 4
// and 5 stay hidden. Choosing seat 3 leaves its code in MESA-LECTURA, filled to 20 characters, and
// its number in SILLAS.
TEST_F(SeatPickerTest, ShowsSeatsInUseAndTurnsTheTableIntoTheSeatChosen) {
    const auto run = picker("0012", "expect-visible btnSilla(1) yes\n"
                                    "expect-color btnSilla(1) #FFFF00\n"
                                    "expect-visible btnSilla(2) yes\n"
                                    "expect-color btnSilla(2) #FF0000\n"
                                    "expect-enabled btnSilla(2) yes\n"
                                    "expect-color btnSilla(3) #FFFF00\n"
                                    "expect-visible btnSilla(4) no\n"
                                    "expect-visible btnSilla(5) no\n"
                                    "click btnSilla(3)\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_EQ(station.item(kMesaLectura).view(), "0012S3              ");
    EXPECT_EQ(station.item(kSillas).view(), "3");
    EXPECT_EQ(station.item(kSalirEscogerSilla).view(), "NO");
}

// Seat 2 keeps the red of its unpaid document, so the user can see why it cannot be chosen. The
// first test checks the same seat enabled for a user without the bar.
TEST_F(SeatPickerTest, AnUnpaidSeatIsShownButDisabledForAUserBarredFromSettling) {
    station.item(kRegUsrPar).set(seatstest::user({{records::Usuarios::settleTablesBar, '1'}}));
    const auto run = picker("0012",
                            "expect-color btnSilla(2) #FF0000\nexpect-enabled btnSilla(2) no\nclick btnSalir\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
}

// `put` adds this order to those already loaded. That is what makes button 5 appear, and choosing
// it leaves the code of the table without a seat mark.
TEST_F(SeatPickerTest, TheOriginalTableWithAnOrderOfItsOwnKeepsItsCode) {
    station.put("PEDIDOS-T", order("0012", 4200));
    const auto run = picker("0012", "expect-visible btnSilla(5) yes\nclick btnSilla(5)\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_EQ(station.item(kMesaLectura).view(), "0012                ");
    EXPECT_EQ(station.item(kSalirEscogerSilla).view(), "NO");
}

class SeatPickerLeaving : public SeatPickerTest, public ::testing::WithParamInterface<const char*> {};

// SI in SALIR-ESCOGER-SILLA is what tells leaving from choosing, since MESA-LECTURA holds 0012
// both here and after button 5. The item starts at NO, so the SI can come only from the form.
TEST_P(SeatPickerLeaving, WithoutAChoiceAnswersSi) {
    const char* way = GetParam();
    station.item(kSalirEscogerSilla).set("NO");
    const auto run = picker("0012", way);
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_EQ(station.item(kSalirEscogerSilla).view(), "SI");
    EXPECT_EQ(station.item(kMesaLectura).view(), "0012                ");
}

INSTANTIATE_TEST_SUITE_P(SeatPickerTest, SeatPickerLeaving, ::testing::Values("key Esc\n", "click btnSalir\n"),
                         ostrel::testing::CaseNamer());

// Table 00123 has an order, and so does the record 00123S1, so the buttons are not hidden for lack
// of orders: a code of five characters takes no seats.
TEST_F(SeatPickerTest, ATableCodeTooLongForSeatsShowsNoSeat) {
    const auto run = picker("00123", "expect-visible btnSilla(1) no\nexpect-visible btnSilla(5) no\nclick btnSalir\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
}

// A seat count does three things: it opens the split form, leaves the number in SILLAS and sets
// SALIR-DEL-PEDIDO to SI. Leaving with btnSalir must do neither the first nor the last.
TEST(SeatCountTest, ASeatCountOpensTheSplitAndEndsTheOrder) {
    StationFixture station({.demo = false});
    seatstest::Module module;
    station.item(kSalirDelPedido).set("NO");
    auto run = station.run("click btnSilla(2)\n", module.from("frmSillas"));
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_NE(run.transcript.find("open FRMDIVIDIRMESA"), std::string::npos) << run.transcript;
    EXPECT_EQ(station.item(kSillas).view(), "2");
    EXPECT_EQ(station.item(kSalirDelPedido).view(), "SI");

    // The first run left SI here, so the item goes back to NO before the second one. `run` is
    // replaced as well, and its transcript covers the new run alone; otherwise the earlier
    // FRMDIVIDIRMESA would still be found.
    station.item(kSalirDelPedido).set("NO");
    run = station.run("click btnSalir\n", module.from("frmSillas"));
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_EQ(run.transcript.find("FRMDIVIDIRMESA"), std::string::npos) << run.transcript;
    EXPECT_EQ(station.item(kSalirDelPedido).view(), "NO");
}

}  // namespace
