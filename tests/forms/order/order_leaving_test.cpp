// Leaving the order screen: which roads open the kitchen-order forms, how
// often, and when none; and the active table of ESTADO-SISTEMA kept by the
// opening and the closing, with another station in the picture. Driven
// headless from frmPedidos over real files.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/station_main.h"
#include "platform/forms/catalog.h"
#include "platform/forms/program.h"
#include "records/estado_sistema.h"
#include "records/items/order_entry.h"
#include "records/pedidos_r.h"
#include "tests/forms/order/order_fixture.h"

namespace {

using ordertest::OrderStation;
using platform::values::Decimal;
using records::Cajas;
using records::Empresas;
using records::EstadoSistema;
using records::Mesas;
namespace items = records::items;

// One order line of quantity 1.000 (1000 with three decimals). The text in `amount` must parse as
// a decimal, since the result is dereferenced unchecked.
std::string orderLine(std::string_view table, std::string_view amount) {
    records::Record<records::PedidosR> r;
    r.setText(records::PedidosR::tableCode, table);
    r.setText(records::PedidosR::entryTime, "12000000");
    r.setText(records::PedidosR::lineTableCode, table);
    r.setCode(records::PedidosR::lineNumber, "001");
    r.setText(records::PedidosR::productText, "CAFE");
    r.move(records::PedidosR::quantity, Decimal{1000, 3});
    r.move(records::PedidosR::lineAmount, *platform::values::parseDecimal(amount));
    return std::string(r.bytes());
}

// Counts the times the transcript tells of `form` being opened. The line break ending the searched
// text keeps names apart: without it, "open FRMIMPRIMIRCOMANDA" would also be found in each "open
// FRMIMPRIMIRCOMANDA2".
int opened(const std::string& transcript, std::string_view form) {
    const std::string line = "open " + std::string(form) + "\n";
    int count = 0;
    for (auto at = transcript.find(line); at != std::string::npos; at = transcript.find(line, at + 1)) ++count;
    return count;
}

struct KitchenCase {
    const char* name;
    const char* script;
    // Whether the order has its one line of 10.00, and so a total; without it the order is empty.
    bool lines;
    // The three switches are digits kept as characters, '0' or '1'. The company's two go into the
    // record as they are; the table's is turned into a number first.
    char takeAway;        // table byte 54
    char alsoTakeAway;    // company byte 788
    char singleForm;      // company byte 1553
    bool singleFormFirm;  // the company named "EL PATIO GRUMO, C.A."
    int first, second;    // openings of FRMIMPRIMIRCOMANDA and FRMIMPRIMIRCOMANDA2
};

// Found by GoogleTest through the argument's type, so a failing case is shown by its name and not
// as raw bytes.
void PrintTo(const KitchenCase& c, std::ostream* os) { *os << c.name; }

class KitchenOrdersOnLeaving : public ::testing::TestWithParam<KitchenCase> {};

TEST_P(KitchenOrdersOnLeaving, OpenTheFormsAsTheRoadAndTheTableSay) {
    const KitchenCase& c = GetParam();
    // The price check is not named here, so the fixture turns it on, and the tick scripts can go
    // through its form.
    OrderStation station(
        {.company = {{Empresas::automaticKitchenOrders, c.alsoTakeAway}, {Empresas::singleKitchenCopy, c.singleForm}}});
    if (c.lines) station.load("PEDIDOS-R", {orderLine("0012", "10.00")});
    // The shared items are edited in place through a RecordRef, after the fixture filled them and
    // before the run, so the screen opens with the case's switches.
    records::RecordRef<Mesas>(station.item(items::kReg08Par).bytes()).setDigit(Mesas::takeAwaySwitch, c.takeAway - '0');
    records::RecordRef<Empresas> company(station.item(items::kRegEmpPar).bytes());
    company.move(Empresas::orderIdlePeriod, Decimal{30, 0});
    if (c.singleFormFirm) company.setText(Empresas::companyName, "EL PATIO GRUMO, C.A.");
    const auto run = station.run(c.script, "frmPedidos");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(opened(run.transcript, "FRMIMPRIMIRCOMANDA"), c.first) << run.transcript;
    EXPECT_EQ(opened(run.transcript, "FRMIMPRIMIRCOMANDA2"), c.second) << run.transcript;
    // The document type is looked at only where a form is expected to open; the other cases say
    // nothing about it.
    if (c.first > 0) {
        EXPECT_EQ(station.item(records::items::kTipoFactura).text(), "2");
    }
}

// The buttons send, then Closing sends again when the order has a total; Esc
// leaves Closing alone to send; the tick sends whatever the total.
constexpr const char* kMesas = "click BtnMesas\n";
// Enter is not pressed after the typed text, so Esc comes with the product box filled and no line
// entered from it.
constexpr const char* kEsc = "type txtProducto 1\nkey Esc\n";
constexpr const char* kTick = "click btnPrecios\nexpect-form frmConsultaPrecios\nclick btnSalir\ntick Timer\n";

// Each pair of counts adds the road's own sending to Closing's. BtnMesas with a total gives 1 + 1
// = 2, and on an empty order 1 + 0 = 1; Esc gives 0 + 1 = 1, and on an empty order 0. A take-away
// table brings both forms to 0 unless the company's switch is '1'. The single-form switch, or the
// firm's name with that switch at '0', takes away the second form alone.
INSTANTIATE_TEST_SUITE_P(
    Roads, KitchenOrdersOnLeaving,
    ::testing::Values(KitchenCase{"MesasWithATotal", kMesas, true, '0', '0', '0', false, 2, 2},
                      KitchenCase{"MesasOfAnEmptyOrder", kMesas, false, '0', '0', '0', false, 1, 1},
                      KitchenCase{"MesasOfATakeAwayTable", kMesas, true, '1', '0', '0', false, 0, 0},
                      KitchenCase{"TakeAwaySentByTheCompany", kMesas, true, '1', '1', '0', false, 2, 2},
                      KitchenCase{"SecondFormOff", kMesas, true, '0', '0', '1', false, 2, 0},
                      KitchenCase{"TheOneFirmWithOneForm", kMesas, true, '0', '0', '0', true, 2, 0},
                      KitchenCase{"EscSendsOnlyOnClosing", kEsc, true, '0', '0', '0', false, 1, 1},
                      KitchenCase{"EscOfAnEmptyOrder", kEsc, false, '0', '0', '0', false, 0, 0},
                      KitchenCase{"TickWithATotal", kTick, true, '0', '0', '0', false, 2, 2},
                      KitchenCase{"TickOfAnEmptyOrder", kTick, false, '0', '0', '0', false, 1, 1},
                      KitchenCase{"TickOfATakeAwayTable", kTick, true, '1', '0', '0', false, 0, 0}),
    [](const auto& instance) { return std::string(instance.param.name); });

std::string systemState(std::string_view activeTable) {
    records::Record<EstadoSistema> r;
    r.setKey(0, EstadoSistema::recordKey);
    r.setText(EstadoSistema::activeTable, activeTable);
    r.setDigit(EstadoSistema::printingSwitch, 1);
    return std::string(r.bytes());
}

// The text comes back at its full width of 20, blanks included: "MESA10" is followed by 14 spaces.
// The record must exist, as the search result is dereferenced unchecked.
std::string activeTable(const OrderStation& station) {
    return station.find(EstadoSistema::file, "01")->substr(EstadoSistema::activeTable.offset, 20);
}

// Stands in for the price check: shows the active table as the record holds
// it, and may make it another station's table meanwhile.
class ActiveTableProbe : public platform::forms::Program {
public:
    // It writes what the other station would.
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }
    static const platform::forms::EventTable<ActiveTableProbe> events;
    // Static because the test registers the program by its type and has no instance to hand these
    // to. The pointer is to a station local to the test, so each case sets it before its run.
    static OrderStation* station;
    static bool otherStationOpens;
    void opened() {
        // Shown before the other station's write below, so the message tells this station's own
        // table in both cases.
        showMessage(activeTable(*station), "QV", 0);
        // The order screen is still open beneath this form; its closing comes later and must find
        // MESA10 here and leave it.
        if (otherStationOpens) station->put(EstadoSistema::file, systemState("MESA10"));
        closeForm();
    }
};
OrderStation* ActiveTableProbe::station = nullptr;
bool ActiveTableProbe::otherStationOpens = false;
const platform::forms::EventTable<ActiveTableProbe> ActiveTableProbe::events = {
    {"frmConsultaPrecios", platform::forms::Ev::Opened, &ActiveTableProbe::opened},
};

class ActiveTable : public ::testing::TestWithParam<bool> {};

TEST_P(ActiveTable, IsSetWhileOpenAndClearedOnlyWhileItIsStillThisTable) {
    const bool otherOpens = GetParam();
    // This desk switch is on in both tests of the active table; the fixture's default leaves it 0.
    OrderStation station({.desk = {{Cajas::activeTableRecord, '1'}}});
    station.load(EstadoSistema::file, {systemState("")});
    ActiveTableProbe::station = &station;
    ActiveTableProbe::otherStationOpens = otherOpens;
    auto programs = OrderStation::systemPrograms();
    // Added to this test's own copy of the system's programs, so F11 on the order screen opens the
    // probe in place of the price check.
    programs.add<ActiveTableProbe>("FRMCONSULTAPRECIOS");
    const auto run = station.run("key F11\nexpect-message 0012\nanswer ok\nexpect-form frmPedidos\nclick BtnMesas\n",
                                 app::StationModule{OrderStation::systemCatalog(), programs, "frmPedidos"});
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // Alone, the closing blanks all 20 characters. With the other station's table written
    // meanwhile, clearing would wipe out MESA10, so it has to stay.
    EXPECT_EQ(activeTable(station), otherOpens ? "MESA10              " : std::string(20, ' '));
}

INSTANTIATE_TEST_SUITE_P(Stations, ActiveTable, ::testing::Bool(), [](const auto& instance) {
    return instance.param ? "AnotherStationOpensMeanwhile" : "Alone";
});

TEST(ActiveTableRecord, ARefusedScreenLeavesItAndAMissingRecordIsSaid) {
    OrderStation station({.desk = {{Cajas::activeTableRecord, '1'}}});
    station.load(EstadoSistema::file, {systemState("MESA10")});
    platform::data::DataContext other = station.data();
    // A different station name makes the lock taken below another station's, which the order
    // screen then meets as held.
    other.station = "OTRA";
    platform::data::IndexedFile held(other, records::Bloqueo::file);
    ASSERT_TRUE(held.open(platform::data::OpenMode::Update).ok());
    held.setRecord(ordertest::lockRecord("0012"));
    ASSERT_TRUE(held.read(0, platform::data::LockMode::With).ok());
    const auto refused = station.run("expect-message Mesa bloqueada por otra estación!\nanswer ok\n", "frmPedidos");
    ASSERT_EQ(refused.exitStatus, 0) << refused.transcript << refused.diagnostics;
    // The record began with MESA10, neither blank nor 0012, so either a setting or a clearing by
    // the refused screen would show here.
    EXPECT_EQ(activeTable(station), "MESA10              ");
    EXPECT_FALSE(station.find("PEDIDOS-T", "0012"));
    EXPECT_EQ(opened(refused.transcript, "FRMIMPRIMIRCOMANDA"), 0);
    // The lock has to go before the second run, which would otherwise be refused again and not
    // reach the active table.
    EXPECT_TRUE(held.close().ok());

    // An empty load leaves the file with no record, so both the opening and the closing fail to
    // update it. The message is therefore expected twice, on either side of BtnMesas, and the
    // screen still opens and closes normally.
    station.load(EstadoSistema::file, {});
    const auto missing = station.run(
        "expect-message Problemas al actualizar estado con mesa activa!\nanswer ok\nclick BtnMesas\n"
        "expect-message Problemas al actualizar estado con mesa activa!\nanswer ok\n",
        "frmPedidos");
    EXPECT_EQ(missing.exitStatus, 0) << missing.transcript << missing.diagnostics;
}

}  // namespace
