// Where the order screen leads on the floor's road, through the real forms:
// "DIVIDIR MESA" to the seat count and the split form (seat sub-tables made,
// the screen closed afterwards), and the options menu to the waiter change,
// whose new waiter reaches the screen and the order header.
#include <gtest/gtest.h>

#include "records/items/order_context.h"
#include "records/items/transfers.h"
#include "tests/forms/order/order_fixture.h"

namespace {

using ordertest::OrderStation;
using records::Usuarios;
namespace items = records::items;

// Bytes 1 to 20 hold the code, padded on the right: "0012S1" is followed by 14 spaces. Byte 0 and
// the rest of the record stay as they were, so the length does not change. The code may have at
// most 20 characters, since a longer one would wrap the unsigned padding count.
std::string roadWithCode(std::string record, std::string_view code) {
    record.replace(1, 20, std::string(code) + std::string(20 - code.size(), ' '));
    return record;
}

TEST(OrderRoads, SplitTableMakesTheSeatsAndClosesTheScreen) {
    OrderStation station;
    const auto run = station.run(
        "key Ctrl+F4\nexpect-form frmSillas\nclick btnSilla(2)\n"
        "expect-form frmDividirMesa\nexpect-caption lblMesaOrigen 0012\n"
        "expect-visible btnSilla2 yes\nexpect-visible btnSilla3 no\nexpect-color btnSilla1 #00FF00\n"
        "click btnSilla2\nexpect-color btnSilla2 #00FF00\nexpect-color btnSilla1 #C0C0C0\n"
        "click btnSalir\n",
        "frmPedidos");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_NE(run.transcript.find("close FRMPEDIDOS"), std::string::npos) << run.transcript;

    // Read after the run, so the seats are compared with the table as the split left it. Each
    // expected seat is that record with a new code, which means a difference in any other byte
    // fails the test.
    const std::string table = *station.find("MESAS", "0012");
    EXPECT_EQ(station.find("MESAS", "0012S1"), roadWithCode(table, "0012S1"));
    EXPECT_EQ(station.find("MESAS", "0012S2"), roadWithCode(table, "0012S2"));
    EXPECT_FALSE(station.find("MESAS", "0012S3"));
    // The script clicked seat 2 last, and that click moved the green from seat 1 to seat 2. The
    // destination is therefore 0012S2 and not the seat that was selected at first. The item is
    // wider than the code, hence the cut to six characters.
    EXPECT_EQ(station.item(items::kMesaDestinoLectura).view().substr(0, 6), "0012S2");
    EXPECT_EQ(station.item(items::kSalirDelPedido).view(), "SI");
    // "00" is the status of a successful locking read, so closing after a split has also released
    // the table.
    EXPECT_EQ(station.otherStationReads("0012"), "00");
}

TEST(OrderRoads, SplitWithoutTheRightAndNoSupervisorKeepsTheScreen) {
    // With the split right at '0', the button leads to the authorisation form. Leaving that form
    // unauthorised must return to the order, and the seat count form must never show up in the
    // transcript.
    OrderStation station({.user = {{Usuarios::rightSplitTable, '0'}}});
    const auto run = station.run(
        "click btnAbrirGaveta\nexpect-form frmAutorizacion\nclick btnSalir\nexpect-form frmPedidos\nclick BtnMesas\n",
        "frmPedidos");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(run.transcript.find("FRMSILLAS"), std::string::npos) << run.transcript;
}

TEST(OrderRoads, WaiterChangedInTheOptionsMenuReachesScreenAndHeader) {
    OrderStation station;
    // Waiter codes are three digits on file. The script types 12, which has to find "012", and the
    // caption then shows it without the leading zero.
    station.load("MESONEROS", {ordertest::waiterRecord("007", "ANA"), ordertest::waiterRecord("012", "LUIS")});
    station.put("PEDIDOS-T", ordertest::orderHeader("0012", "007"));
    const auto run = station.run(
        "key Ctrl+F9\nexpect-form frmOpcionesAdicionales\n"
        "expect-enabled btnCambiarMesonero yes\nexpect-enabled btnAnularPedido yes\n"
        "click btnCambiarMesonero\nexpect-form frmCambiarMesonero\ntype txtMesonero 12\nkey Enter\n"
        "expect-form frmPedidos\nexpect-caption lblMesonero 12\nclick BtnMesas\n",
        "frmPedidos");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.item(items::kMesoneroCambiado).view(), "SI");
    // The view gives the item at its full width, so the expected text carries seven trailing
    // spaces after its 13 characters.
    EXPECT_EQ(station.item(items::kOrigenOpciones).view(), "DESDE PEDIDOS       ");
    // The header was stored with waiter 007, so 012 here can only come from the change made in the
    // menu.
    EXPECT_EQ(station.find("PEDIDOS-T", "0012")->substr(records::PedidosT::waiterCode.offset, 3), "012");
}

TEST(OrderRoads, OptionsMenuLeftWithoutActionOnlyGivesTheFocusBack) {
    OrderStation station;
    station.put("PEDIDOS-T", ordertest::orderHeader("0012", "001"));
    // Typing into the code box straight after Esc shows that the order screen takes input again.
    // The two items checked below must still say that no waiter was changed and no order was
    // deleted.
    const auto run = station.run(
        "click btnOpciones\nexpect-form frmOpcionesAdicionales\nkey Esc\nexpect-form frmPedidos\n"
        "type txtProducto 1\nclick BtnMesas\n",
        "frmPedidos");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.item(items::kMesoneroCambiado).view(), "NO");
    EXPECT_EQ(station.item(items::kPedidoEliminado).view(), "0");
}

}  // namespace
