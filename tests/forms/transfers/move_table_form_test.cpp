// The move-table picker driven headless over real data files: the floor of
// destinations it paints, its refusals (each leaving the files as they were),
// the supervisor asked for a discounted table, the destination held by
// another station, and a move that closes the picker.
#include <gtest/gtest.h>

#include <string>

#include "forms/common/tables/table_hold.h"
#include "platform/data/fault_seams.h"
#include "platform/text/fit.h"
#include "records/items/authorization.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/items/transfers.h"
#include "tests/forms/transfers/transfer_records.h"
#include "tests/support/armed_faults.h"
#include "tests/support/station_fixture.h"

namespace {

using namespace records::items;
using namespace transferstest;
using ostrel::testing::StationFixture;
using platform::text::fit;

// Sets the same small floor for each test: the order to move is on table 0001, 0002 has an order
// too, 0003 an unpaid document, 0004 is deactivated, 0009 gives a discount and 0010 lies in the
// second area. A test changes a shared item or a file where it needs to, plays a script of input
// and expected screens against frmMudarMesa, then reads the files and items to see what the picker
// left behind.
class MoveTablePickerTest : public ::testing::Test {
protected:
    MoveTablePickerTest() : station({.demo = false}) {
        station.load("AMBIENTES", {area("A", "SALON"), area("B", "TERRAZA")});
        station.load("MESAS", {table("0001"), table("0001S1"), table("0002"), table("0003"),
                               table("0004", 0, false, 'A'), table("0009", 1500), table("0010", 0, false, ' ', "B")});
        // Amounts are given in hundredths and quantities in thousandths: the line loaded below is
        // 3.000 at 10.00, which makes the 30.00 of this header of 0001. Table 0002 has a header of
        // 10.00 but no lines, so a figure recounted from lines can be told from one added to the
        // old header.
        station.load("PEDIDOS-T", {order("0001", "007", 3000), order("0002", "003", 1000)});
        station.load("PEDIDOS-R", {line("0001", "12000000", 1, 3000, 1000)});
        station.load("FACTURAS-T", {unpaidDocument("0100000007", "0003")});
        // The first flag is the right to move onto a discounted table. With '0' the picker asks
        // for a supervisor before it takes 0009.
        station.item(kRegUsrPar).set(user('0'));
        // The origin of the move is read from this item, not typed, so it has to be set before the
        // picker runs.
        station.item(kMesaLectura).set("0001");
    }

    // Keys are stored at full width, so the table code is padded to 20 characters before the
    // lookup.
    bool hasOrder(std::string_view table) { return station.find("PEDIDOS-T", fit(table, 20)).has_value(); }

    StationFixture station;
};

TEST_F(MoveTablePickerTest, PaintsTheAreaAndRefusesDestinationsItCannotTake) {
    // Buttons are numbered by what is painted, not by record. The sub-table 0001S1 gets none, so
    // mesa(2) is 0002 in yellow for its order and mesa(3) is 0003 in red for its unpaid document.
    // A red table stays enabled for this user. Each refusal returns to the picker, which is why
    // one run can type the next destination straight after the last message.
    const auto run = station.run("expect-form frmMudarMesa\n"
                                 "expect-caption mesa(1) MESA\\n0001\n"
                                 "expect-color mesa(1) #FFFF00\n"
                                 "expect-color mesa(2) #FFFF00\n"
                                 "expect-color mesa(3) #FF0000\n"
                                 "expect-enabled mesa(3) yes\n"
                                 "expect-color mesa(4) #C0C0C0\n"
                                 "expect-visible mesa(5) no\n"
                                 "type txtMesa 0001\nkey Enter\n"
                                 "expect-message Mesa origen es la misma mesa destino!\nanswer ok\n"
                                 "type txtMesa 0004\nkey Enter\n"
                                 "expect-message Mesa no existe o está desactivada!\nanswer ok\n"
                                 "type txtMesa 0002\nkey Enter\n"
                                 "expect-message Desea destino tiene un pedido, desea continuar con la mudanza?\n"
                                 "answer no\n"
                                 "type txtMesa 0009\nkey Enter\n"
                                 "expect-form frmAutorizacion\nclick btnSalir\n"
                                 "expect-message Mesa Con Descuentos, no tieme autorización!\nanswer ok\n"
                                 "type txtMesa 0003\nkey Enter\n"
                                 "expect-message Mesa tiene una factura pendiente!\nanswer ok\n"
                                 "click Ambiente(2)\n"
                                 "expect-caption mesa(1) MESA\\n0010\n"
                                 "key Esc\n",
                                 "frmMudarMesa");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // Refusing 0003 leaves the number of its unpaid document in this item, so a refusal may change
    // shared items although it leaves the files alone.
    EXPECT_EQ(station.item(kDocumentoACancelar).view(), "0100000007");
    // Set by the click on Ambiente(2), and still there after Esc has closed the picker.
    EXPECT_EQ(station.item(kAmbienteTrabajo).int32(), 2);
    EXPECT_TRUE(hasOrder("0001"));
    EXPECT_FALSE(hasOrder("0009"));
}

TEST_F(MoveTablePickerTest, ARedTableIsDisabledForAUserBarredFromSettling) {
    // The second flag bars the user from settling. The first stays '0', so the flag under test is
    // the one difference from the fixture's user.
    station.item(kRegUsrPar).set(user('0', '1'));
    const auto run = station.run("expect-enabled mesa(3) no\nclick btnSalir\n", "frmMudarMesa");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}

// The destination keeps its header (waiter 003 here) and all its figures
// follow its lines after the move, service by its own table record (10 %).
TEST_F(MoveTablePickerTest, ConfirmedMoveOntoAnOrderClosesThePicker) {
    records::Record<records::Mesas> serviced(table("0002"));
    serviced.setDigit(records::Mesas::serviceSwitch, 1);
    serviced.move(records::Mesas::servicePercentage, platform::values::Decimal{1000, 2});
    // Table 0002 now charges service at 10.00 %, held in hundredths as 1000. With two tables on
    // the floor it is still mesa(2).
    station.load("MESAS", {table("0001"), std::string(serviced.bytes())});
    // Two questions come in order: first whether to go on although the destination has an order,
    // then whether to move at all. The script ends on the second answer with no btnSalir, as the
    // finished move closes the form by itself.
    const auto run = station.run("click mesa(2)\n"
                                 "expect-message Desea destino tiene un pedido, desea continuar con la mudanza?\n"
                                 "answer yes\n"
                                 "expect-message Desea mudar la mesa?\nanswer yes\n",
                                 "frmMudarMesa");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_FALSE(hasOrder("0001"));
    // The line keeps its time of entry and changes only the table part of its key.
    EXPECT_TRUE(station.find("PEDIDOS-R", fit("0002", 20) + "12000000").has_value());
    EXPECT_EQ(station.item(kMesaDestinoLectura).view(), fit("0002", 20));
    using records::PedidosT;
    const records::Record<PedidosT> header(*station.find("PEDIDOS-T", fit("0002", 20)));
    EXPECT_EQ(header.code(PedidosT::waiterCode), "003");
    const auto shown = [&](const auto& field) { return platform::values::toString(header.number(field)); };
    // Only the moved line counts: 3 x 10.00 is 30.00. Adding it to the 10.00 the header held
    // before would give 40.00.
    EXPECT_EQ(shown(PedidosT::subtotal), "30.00");
    // 10 % of 30.00. With no tax on the line, the total is 30.00 + 3.00 and the whole subtotal is
    // exempt.
    EXPECT_EQ(shown(PedidosT::service), "3.00");
    EXPECT_EQ(shown(PedidosT::tax), "0.00");
    EXPECT_EQ(shown(PedidosT::total), "33.00");
    EXPECT_EQ(shown(PedidosT::exemptBase), "30.00");
    // The header keeps the percentage without decimals, so the table's 10.00 is shown as 10.
    EXPECT_EQ(shown(PedidosT::servicePercentage), "10");
}

TEST_F(MoveTablePickerTest, AUserWithTheRightMovesOntoADiscountedTableWithoutASupervisor) {
    station.item(kRegUsrPar).set(user('1'));
    // Table 0009 has no order, so the question about an occupied destination is not asked, and
    // frmAutorizacion does not come up either.
    const auto run = station.run("type txtMesa 0009\nkey Enter\n"
                                 "expect-message Desea mudar la mesa?\nanswer yes\n",
                                 "frmMudarMesa");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_TRUE(hasOrder("0009"));
    EXPECT_FALSE(hasOrder("0001"));
}

TEST_F(MoveTablePickerTest, ADestinationAnotherStationHoldsIsRefusedAndNothingMoves) {
    auto other = station.data();
    // A copy of the station's own context under another name reaches the same files, yet its holds
    // count as somebody else's.
    other.station = "OTRA";
    // The hold must last until the run is over, so it lives in the test's scope.
    forms::common::TableHold hold(other);
    ASSERT_EQ(hold.take("0002"), forms::common::TableHold::Result::Held);
    // Both questions are answered before the hold is found: the destination is taken only once the
    // move is confirmed.
    const auto run = station.run("type txtMesa 0002\nkey Enter\n"
                                 "expect-message Desea destino tiene un pedido, desea continuar con la mudanza?\n"
                                 "answer yes\n"
                                 "expect-message Desea mudar la mesa?\nanswer yes\n"
                                 "expect-message Mesa bloqueada por otra estación!\nanswer ok\n"
                                 "expect-form frmMudarMesa\nclick btnSalir\n",
                                 "frmMudarMesa");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_TRUE(hasOrder("0001"));
    EXPECT_TRUE(station.find("PEDIDOS-R", fit("0001", 20) + "12000000").has_value());
}

// The destination's lock record, refused by a full disk, is told as the
// write it was, and nothing moves.
TEST_F(MoveTablePickerTest, ADestinationLockRecordRefusedIsToldAsAWrite) {
    // Fails the first write, which here is the lock record and not a line of the order.
    ostrel::testing::ArmedWriteFault writeFault(1);
    const auto run = station.run("type txtMesa 0002\nkey Enter\n"
                                 "expect-message Desea destino tiene un pedido, desea continuar con la mudanza?\n"
                                 "answer yes\n"
                                 "expect-message Desea mudar la mesa?\nanswer yes\n"
                                 "expect-message Problemas al grabar BLOQUEO: disco lleno (95)!\nanswer ok\n"
                                 "expect-form frmMudarMesa\nclick btnSalir\n",
                                 "frmMudarMesa");
    // Disarmed before the files are examined, so the fault stays confined to the run.
    writeFault.disarm();
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_TRUE(hasOrder("0001"));
    EXPECT_TRUE(station.find("PEDIDOS-R", fit("0001", 20) + "12000000").has_value());
}

}  // namespace
