// The move-products road driven headless over real data files with a frozen
// clock: the picker's refusals, the form's lists and labels, a line moved
// unit by unit and whole, a line moved back, both headers as the side rule
// gives them, the destination held for the form's life, and the kitchen
// hand-off on "SALIR" (none on Esc).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/common/tables/table_hold.h"
#include "platform/text/fit.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/items/transfers.h"
#include "tests/forms/transfers/transfer_records.h"
#include "tests/support/station_fixture.h"

namespace {

using namespace records::items;
using namespace transferstest;
using ostrel::testing::StationFixture;
using platform::text::fit;
using platform::values::Decimal;
using records::PedidosR;
using records::PedidosT;

// Builds a table record on top of table(code) and returns its raw bytes, ready for load() or an
// item. The percentage is given in hundredths, so 1000 means 10,00 %. The charged switch is kept
// apart from the percentage, so a table can carry a rate and still be marked as not charging it.
std::string servedTable(std::string_view code, std::int64_t serviceHundredths, bool charged, char kitchenSwitch = '0') {
    records::Record<records::Mesas> r(table(code));
    r.setDigit(records::Mesas::serviceSwitch, charged ? 1 : 0);
    r.move(records::Mesas::servicePercentage, Decimal{serviceHundredths, 2});
    // Written straight into the record as one character at the field's offset, so the argument
    // must be the digit character '0' or '1' and not the number.
    r.mutableBytes()[static_cast<std::size_t>(records::Mesas::takeAwaySwitch.offset)] = kitchenSwitch;
    return std::string(r.bytes());
}

// An order line with its own tax rate. Three scales meet in the arguments: quantity in
// thousandths, price and rate in hundredths. So 2500, 1033, 800 reads as 2,500 units at 10,33
// taxed at 8,00 %.
std::string taxedLine(std::string_view table, std::string_view time, int number, std::int64_t qty, std::int64_t price,
                      std::int64_t rateHundredths) {
    records::Record<PedidosR> r(line(table, time, number, qty, price));
    r.move(PedidosR::taxRate, Decimal{rateHundredths, 2});
    return std::string(r.bytes());
}

// Counts how many times the transcript records the opening of a program, by searching again from
// just past each match.
int opened(const std::string& transcript, std::string_view program) {
    int n = 0;
    // The closing newline makes the match exact: without it, a search for FRMIMPRIMIRCOMANDA would
    // also count every FRMIMPRIMIRCOMANDA2.
    const std::string wanted = "open " + std::string(program) + "\n";
    for (std::size_t at = transcript.find(wanted); at != std::string::npos; at = transcript.find(wanted, at + 1)) ++n;
    return n;
}

// Sets up the same small restaurant for each test: origin 0001 with two lines, destination 0002
// with no order, and 0003 with a pending document. googletest builds a new object per test, so
// what one test moves is not seen by the next. Tests change switches or take holds first, then run
// a script, then read the files through linesOf() and header().
class MoveProductsTest : public ::testing::Test {
protected:
    MoveProductsTest() : station({.demo = false}) {
        station.load("AMBIENTES", {area("A", "SALON")});
        // Kept in a variable because the same bytes go to the MESAS file and to the kReg08Par
        // item; the two must agree about the origin's service.
        const std::string origin = servedTable("0001", 1000, true);
        station.load("MESAS", {origin, servedTable("0002", 0, false), table("0003")});
        station.load("PEDIDOS-T", {order("0001", "007", 0)});
        // The two lines are chosen to behave differently. The first is 3,000 units at 10,33, or
        // 30,99, and can be split into units. The second is 2,500 units, or 25,825 cut to 25,82,
        // and has a fraction. Their rates, 16 % and 8 %, show whether tax follows the line.
        station.load("PEDIDOS-R", {taxedLine("0001", "12000000", 1, 3000, 1033, 1600),
                                   taxedLine("0001", "12000100", 2, 2500, 1033, 800)});
        // This document is what makes the picker refuse 0003 and paint it #FF0000.
        station.load("FACTURAS-T", {unpaidDocument("0100000007", "0003")});
        station.load("CONSECUTIVOS", {counters()});
        station.item(kRegUsrPar).set(user('1'));
        station.item(kMesaLectura).set("0001");
        station.item(kReg08Par).set(origin);
        station.item(kMesoneroLectura).set("007");
        records::Record<records::Cajas> desk;
        desk.setCode(records::Cajas::deskCode, "01");
        station.item(kReg07Par).set(desk.bytes());
        // Default for the tests: units move one by one and the kitchen gets both print programs. A
        // test that wants otherwise calls company() again before its run.
        company(0, 0);
    }

    // Replaces the whole company record, so both switches must be given on each call. With
    // wholeLines at 1 a chosen line moves complete instead of one unit at a time; with singleCopy
    // at 1 only FRMIMPRIMIRCOMANDA opens, without FRMIMPRIMIRCOMANDA2.
    void company(int wholeLines, int singleCopy) {
        records::Record<records::Empresas> r;
        r.setText(records::Empresas::companyName, "RESTAURANTE DEMO, C.A.");
        r.setDigit(records::Empresas::wholeLineMoves, wholeLines);
        r.setDigit(records::Empresas::singleKitchenCopy, singleCopy);
        station.item(kRegEmpPar).set(r.bytes());
    }

    // Reads a table's lines by exact key, the table code padded to 20 characters plus the entry
    // time, and returns them in order of time.
    std::vector<records::Record<PedidosR>> linesOf(std::string_view table) {
        std::vector<records::Record<PedidosR>> found;
        // The two 12… times are the loaded lines; the 13… ones are those a move can give with the
        // clock frozen at 13000000, one hundredth apart. A test with another clock or more moved
        // lines must extend this list, since a line under a time not listed is not returned.
        for (const char* time : {"12000000", "12000100", "13000000", "13000001", "13000002", "13000003"})
            if (auto r = station.find("PEDIDOS-R", fit(table, 20) + time)) found.emplace_back(*r);
        return found;
    }
    // Empty when the table has no order header, so callers assert on it before reading fields.
    std::optional<records::Record<PedidosT>> header(std::string_view table) {
        if (auto r = station.find("PEDIDOS-T", fit(table, 20))) return records::Record<PedidosT>(*r);
        return std::nullopt;
    }

    StationFixture station;
};

// Walks through the refusals in a single run. The bare Enter after the first refusal is answered
// with "no existe" and not with the same-table message, which shows that the refused code no
// longer counts. The last click on mesa(1) shows that the plan goes through the same check as
// typing.
TEST_F(MoveProductsTest, PickerRefusesWhatItCannotTakeAndStaysOpenAfterEnter) {
    const auto run = station.run("expect-form frmMudarProductoMesa\n"
                                 "expect-color mesa(3) #FF0000\n"
                                 "type txtMesa 0001\nkey Enter\n"
                                 "expect-message Mesa origen es la misma mesa destino!\nanswer ok\n"
                                 "key Enter\n"
                                 "expect-message Mesa no existe o está desactivada!\nanswer ok\n"
                                 "type txtMesa 0003\nkey Enter\n"
                                 "expect-message Mesa tiene una factura pendiente!\nanswer ok\n"
                                 "type txtMesa 0002\nkey Enter\n"
                                 "expect-form frmMudarProducto\n"
                                 "key Esc\n"
                                 "expect-form frmMudarProductoMesa\n"
                                 "expect-text txtMesa \"\"\n"
                                 "click mesa(1)\n"
                                 "expect-message Mesa origen es la misma mesa destino!\nanswer ok\n",
                                 "frmMudarProductoMesa");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // Each check that reaches the document test starts it afresh.
    EXPECT_EQ(station.item(kDocumentoACancelar).view(), "0000000000");
    EXPECT_EQ(opened(run.transcript, "FRMIMPRIMIRCOMANDA"), 0) << run.transcript;
    // The opening refreshed the origin: its header holds the lines' figures.
    const auto h = header("0001");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->number(PedidosT::subtotal), (Decimal{5681, 2}));  // 30,99 + 25,82
    // Opening the form and leaving it with nothing chosen must not create a header for the
    // destination.
    EXPECT_FALSE(header("0002"));
}

// Choosing the first line three times takes it from 3,000 to 2,000, 1,000 and gone, adding a
// destination row each time. The 2,500 line then becomes row 1 of the origin, so the fourth choice
// takes it, whole. After the first unit the destination shows 10,33 plus 1,65 tax (1,6528 cut),
// 11,98 in total.
TEST_F(MoveProductsTest, UnitsMoveOneByOneFractionsWholeAndALineGoesBack) {
    const auto run = station.run("clock 20261214 13000000\n"
                                 "type txtMesa 0002\nkey Enter\n"
                                 "expect-form frmMudarProducto\n"
                                 "expect-caption lblMesaDestino 0002\n"
                                 "expect-rows ListViewPedidoOrigen 2\n"
                                 "expect-text lblSubtotalOrigen 56,81\n"
                                 "choose ListViewPedidoOrigen 1\n"
                                 "expect-rows ListViewPedidoDestino 1\n"
                                 "expect-cell ListViewPedidoOrigen 1 4 20,66\n"
                                 "expect-text lblSubtotalDestino 10,33\n"
                                 "expect-text lblIvaDestino 1,65\n"
                                 "expect-text lblPorcentajeDestino 0,00\n"
                                 "expect-text lblTotalDestino 11,98\n"
                                 "choose ListViewPedidoOrigen 1\n"
                                 "choose ListViewPedidoOrigen 1\n"
                                 "expect-rows ListViewPedidoOrigen 1\n"
                                 "expect-rows ListViewPedidoDestino 3\n"
                                 "choose ListViewPedidoOrigen 1\n"
                                 "expect-rows ListViewPedidoOrigen 0\n"
                                 "expect-cell ListViewPedidoDestino 4 4 25,82\n"
                                 "expect-text lblTotalOrigen 0,00\n"
                                 "choose ListViewPedidoDestino 4\n"
                                 "expect-rows ListViewPedidoOrigen 1\n"
                                 "expect-text lblSubtotalOrigen 25,82\n"
                                 "click btnSalir\n"
                                 "expect-form frmMudarProductoMesa\nclick btnSalir\n",
                                 "frmMudarProductoMesa");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(opened(run.transcript, "FRMIMPRIMIRCOMANDA"), 1) << run.transcript;
    EXPECT_EQ(opened(run.transcript, "FRMIMPRIMIRCOMANDA2"), 1) << run.transcript;

    // Three units of 1,000 on the destination, each at its own hundredth.
    const auto moved = linesOf("0002");
    // Asserted and not just expected, because the loop below builds its expected times and numbers
    // from the index.
    ASSERT_EQ(moved.size(), 3u);
    for (std::size_t k = 0; k < moved.size(); ++k) {
        EXPECT_EQ(moved[k].text(PedidosR::entryTime), "1300000" + std::to_string(k));
        EXPECT_EQ(moved[k].number(PedidosR::quantity), (Decimal{1000, 3}));
        EXPECT_EQ(moved[k].number(PedidosR::lineAmount), (Decimal{1033, 2}));
        EXPECT_EQ(moved[k].number(PedidosR::lineNumber), (Decimal{static_cast<int>(k) + 1, 0}));
    }
    // The fraction went whole and came back under the time of the move, free
    // on the origin, numbered 1.
    const auto back = linesOf("0001");
    ASSERT_EQ(back.size(), 1u);
    // The line does not get its old 12000100 back. Entry time is part of the key, and 13000000 is
    // free here although 0002 has a line with that same time.
    EXPECT_EQ(back[0].text(PedidosR::entryTime), "13000000");
    EXPECT_EQ(back[0].number(PedidosR::lineNumber), (Decimal{1, 0}));
    EXPECT_EQ(back[0].number(PedidosR::quantity), (Decimal{2500, 3}));
    EXPECT_EQ(back[0].number(PedidosR::lineAmount), (Decimal{2582, 2}));

    // The destination's header was made for it: its own (uncharged) service,
    // tax at each line's rate, the waiter, the time and a new order number.
    const auto dest = header("0002");
    ASSERT_TRUE(dest);
    EXPECT_EQ(dest->number(PedidosT::subtotal), (Decimal{3099, 2}));
    EXPECT_EQ(dest->number(PedidosT::service), (Decimal{0, 2}));
    EXPECT_EQ(dest->number(PedidosT::tax), (Decimal{495, 2}));  // 30,99 at 16 %, cut
    EXPECT_EQ(dest->number(PedidosT::total), (Decimal{3594, 2}));
    EXPECT_EQ(dest->code(PedidosT::waiterCode), "007");
    EXPECT_EQ(dest->text(PedidosT::createdTime), "13000000");
    EXPECT_EQ(dest->text(PedidosT::preBillFlag), "N");
    EXPECT_EQ(dest->code(PedidosT::orderNumber), "00000008");
    // The origin keeps its header with the 8 % line at its own rate and 10 % service.
    const auto orig = header("0001");
    ASSERT_TRUE(orig);
    // Service is 10 % of 25,82, or 2,58. Tax is 8 % of 25,82 alone, 2,0656 cut to 2,06; with
    // service in the base it would be 2,27. The sum is 30,46.
    EXPECT_EQ(orig->number(PedidosT::subtotal), (Decimal{2582, 2}));
    EXPECT_EQ(orig->number(PedidosT::service), (Decimal{258, 2}));
    EXPECT_EQ(orig->number(PedidosT::tax), (Decimal{206, 2}));
    EXPECT_EQ(orig->number(PedidosT::total), (Decimal{3046, 2}));
}

// With whole lines on, one choice does what took three in the unit test: a single destination line
// of 3,000 for 30,99, while the fraction stays on the origin.
TEST_F(MoveProductsTest, WholeLineSwitchAndSingleKitchenCopy) {
    // Must come before the run, as the form works from the company record held in the item.
    company(1, 1);
    const auto run = station.run("clock 20261214 13000000\n"
                                 "type txtMesa 0002\nkey Enter\n"
                                 "choose ListViewPedidoOrigen 1\n"
                                 "expect-rows ListViewPedidoOrigen 1\n"
                                 "expect-cell ListViewPedidoDestino 1 4 30,99\n"
                                 "click btnSalir\n"
                                 "key Esc\n",
                                 "frmMudarProductoMesa");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(opened(run.transcript, "FRMIMPRIMIRCOMANDA"), 1) << run.transcript;
    EXPECT_EQ(opened(run.transcript, "FRMIMPRIMIRCOMANDA2"), 0) << run.transcript;
    ASSERT_EQ(linesOf("0002").size(), 1u);
    EXPECT_EQ(linesOf("0002")[0].number(PedidosR::quantity), (Decimal{3000, 3}));
}

// Runs the same move twice, first against a destination held under another station's name and then
// against a free one, and finally checks that the station's own hold has ended.
TEST_F(MoveProductsTest, ADestinationAnotherStationHoldsIsRefusedAndFreedAfterTheForm) {
    auto other = station.data();
    // other is a copy, so renaming it leaves the fixture's own context with its own station name.
    other.station = "OTRA";
    {
        // The block bounds the life of this hold: it has to last through the refused run and be
        // over before the next one, which needs 0002 free to reach the form.
        forms::common::TableHold hold(other);
        ASSERT_EQ(hold.take("0002"), forms::common::TableHold::Result::Held);
        const auto run = station.run("type txtMesa 0002\nkey Enter\n"
                                     "expect-message Mesa bloqueada por otra estación!\nanswer ok\n"
                                     "expect-form frmMudarProductoMesa\nclick btnSalir\n",
                                     "frmMudarProductoMesa");
        EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    }
    // This station holds it while the form is open, and lets it go after.
    const auto run = station.run("type txtMesa 0002\nkey Enter\nexpect-form frmMudarProducto\nkey Esc\n"
                                 "click btnSalir\n",
                                 "frmMudarProductoMesa");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // Taken under the other station's name, so a hold left behind by the form would show up here
    // as a refusal.
    forms::common::TableHold after(other);
    EXPECT_EQ(after.take("0002"), forms::common::TableHold::Result::Held);
    EXPECT_EQ(linesOf("0002").size(), 0u);
}

}  // namespace
