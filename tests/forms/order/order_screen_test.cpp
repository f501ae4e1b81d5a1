// The order screen on the floor's road: it holds its table through BLOQUEO
// for as long as it is open, refuses a table held by another station, makes
// the lock file when it is missing, and is left by its buttons and Esc as
// the desk says. Driven headless from frmPedidos as the start form.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/station_main.h"
#include "platform/forms/catalog.h"
#include "platform/forms/program.h"
#include "platform/items/registry.h"
#include "tests/forms/order/order_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/data_files.h"

namespace {

using ordertest::OrderStation;
using ordertest::Setup;
using platform::forms::Ev;
using records::Cajas;
using records::Usuarios;
namespace items = records::items;

bool closedAtEnd(const ostrel::testing::StationRun& run) {
    return run.exitStatus == 0 && run.transcript.find("close FRMPEDIDOS") != std::string::npos;
}

struct LeaveCase {
    const char* name;
    char fixedTableDesk;  // REG-07-PAR byte 46
    const char* script;
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeavingTheOrder : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeavingTheOrder, ClosesTheScreenAndFreesTheTable) {
    const LeaveCase& c = GetParam();
    OrderStation station({.desk = {{Cajas::fixedTableSwitch, c.fixedTableDesk}}});
    const auto run = station.run(c.script, "frmPedidos");
    EXPECT_TRUE(closedAtEnd(run)) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.otherStationReads("0012"), "00");
}

INSTANTIATE_TEST_SUITE_P(
    Roads, LeavingTheOrder,
    ::testing::Values(LeaveCase{"MesasButton", '0', "click BtnMesas\n"}, LeaveCase{"MesasKeyF2", '1', "key F2\n"},
                      LeaveCase{"SalirClosesAtOnceOnAnOrdinaryDesk", '0', "click btnSalir\n"},
                      LeaveCase{
                          "SalirAsksOnAFixedTableDesk", '1',
                          "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer no\nexpect-form frmPedidos\n"
                          "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n"},
                      LeaveCase{"EscInTheCodeBoxClosesAtOnceOnAnOrdinaryDesk", '0', "type txtProducto 12\nkey Esc\n"},
                      LeaveCase{"EscInTheCodeBoxAsksOnAFixedTableDesk", '1',
                                "type txtProducto 12\nkey Esc\nexpect-message Desea Salir del Sistema?\nanswer yes\n"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// The idle timer runs while the code box has the focus, with the company's
// period; a dialog takes the focus away and stops it.
TEST(OrderScreen, IdleTimerClosesTheScreen) {
    OrderStation station;
    records::RecordRef<records::Empresas> company(station.item(items::kRegEmpPar).bytes());
    company.move(records::Empresas::orderIdlePeriod, platform::values::Decimal{30, 0});
    const auto run = station.run("click btnPrecios\nexpect-form frmConsultaPrecios\nclick btnSalir\ntick Timer\n",
                                 "frmPedidos");
    EXPECT_TRUE(closedAtEnd(run)) << run.transcript << run.diagnostics;

    company.setDigit(records::Empresas::orderIdleTimer, 1);  // the company turns it off
    const auto off = station.run("tick Timer\nclick BtnMesas\n", "frmPedidos");
    EXPECT_NE(off.diagnostics.find("Timer"), std::string::npos) << off.diagnostics;
}

TEST(OrderScreen, SalirWithoutTheRightNeedsASupervisor) {
    OrderStation station({.user = {{Usuarios::rightLeaveOrder, '0'}}, .desk = {{Cajas::fixedTableSwitch, '1'}}});
    // No supervisor comes: the screen stays, then BtnMesas leaves without asking.
    const auto run = station.run(
        "click btnSalir\nexpect-form frmAutorizacion\nclick btnSalir\nexpect-form frmPedidos\nclick BtnMesas\n",
        "frmPedidos");
    EXPECT_TRUE(closedAtEnd(run)) << run.transcript << run.diagnostics;
}

TEST(OrderScreen, OpeningShowsTheTableWaiterAndDate) {
    OrderStation station;
    station.put("PEDIDOS-T", ordertest::orderHeader("0012", "001"));
    const auto run = station.run(
        "clock 20261214 12000000\n"
        "expect-caption lblMesa 0012\nexpect-caption lblMesonero 7\nexpect-caption lblFecha 14/12/2026\n"
        "click BtnMesas\n",
        "frmPedidos");
    EXPECT_TRUE(closedAtEnd(run)) << run.transcript << run.diagnostics;
    // The waiter of the opening goes into the header, recomputed from the
    // table's lines (none here); the pre-bill flag stays.
    const auto header = station.find("PEDIDOS-T", "0012");
    ASSERT_TRUE(header);
    const records::ConstRecordRef<records::PedidosT> h(*header);
    EXPECT_EQ(h.code(records::PedidosT::waiterCode), "007");
    EXPECT_TRUE(platform::values::isZero(h.number(records::PedidosT::total)));
    EXPECT_EQ(h.text(records::PedidosT::preBillFlag), "N");
    EXPECT_EQ(station.item(items::kSalirDelPedido).view(), "NO");
}

TEST(OrderScreen, TableHeldByAnotherStationIsRefusedAndLeftAlone) {
    OrderStation station;
    station.put("PEDIDOS-T", ordertest::orderHeader("0012", "001"));
    platform::data::DataContext other = station.data();
    other.station = "OTRA";
    platform::data::IndexedFile held(other, records::Bloqueo::file);
    ASSERT_TRUE(held.open(platform::data::OpenMode::Update).ok());
    held.setRecord(ordertest::lockRecord("0012"));
    ASSERT_TRUE(held.read(0, platform::data::LockMode::With).ok());

    const auto run = station.run("expect-message Mesa bloqueada por otra estación!\nanswer ok\n", "frmPedidos");
    EXPECT_TRUE(closedAtEnd(run)) << run.transcript << run.diagnostics;
    // The refused screen wrote nothing into the order the other station works on.
    EXPECT_EQ(station.find("PEDIDOS-T", "0012")->substr(21, 3), "001");
    EXPECT_TRUE(held.close().ok());
    EXPECT_EQ(station.otherStationReads("0012"), "00");
}

// A price check opened from the order screen, replaced here by a probe that
// tells what another station's locking read of the table gets meanwhile.
class ProbeWhileOpen : public platform::forms::Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const platform::forms::EventTable<ProbeWhileOpen> events;
    static OrderStation* station;
    void opened() {
        showMessage(station->otherStationReads("0012"), "QV", 0);
        closeForm();
    }
};
OrderStation* ProbeWhileOpen::station = nullptr;
const platform::forms::EventTable<ProbeWhileOpen> ProbeWhileOpen::events = {
    {"frmConsultaPrecios", Ev::Opened, &ProbeWhileOpen::opened},
};

TEST(OrderScreen, HoldsTheTableWhileOpenAndAcrossItsDialogs) {
    OrderStation station;
    ProbeWhileOpen::station = &station;
    auto programs = OrderStation::systemPrograms();
    programs.add<ProbeWhileOpen>("FRMCONSULTAPRECIOS");
    const auto run = station.run("key F11\nexpect-message 99\nanswer ok\nexpect-form frmPedidos\nclick BtnMesas\n",
                                 app::StationModule{OrderStation::systemCatalog(), programs, "frmPedidos"});
    EXPECT_TRUE(closedAtEnd(run)) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.otherStationReads("0012"), "00");
}

TEST(OrderScreen, MissingLockFileIsCreatedAndTheScreenCloses) {
    OrderStation station;
    ASSERT_TRUE(ostrel::testing::removeDataFile(station.workdir().path(), "BLOQUEO"));

    const auto run = station.run("expect-message Archivo de Bloqueo Inicializado!\nanswer ok\n", "frmPedidos");
    EXPECT_TRUE(closedAtEnd(run)) << run.transcript << run.diagnostics;
    EXPECT_TRUE(ostrel::testing::dataFileExists(station.workdir().path(), "BLOQUEO"));
    EXPECT_FALSE(station.find("BLOQUEO", "0012"));  // the floor plan writes it at the next opening
}

TEST(OrderScreen, TableWithoutALockRecordGetsOneAndIsHeld) {
    OrderStation station;
    station.load("BLOQUEO", {});
    auto programs = OrderStation::systemPrograms();
    ProbeWhileOpen::station = &station;
    programs.add<ProbeWhileOpen>("FRMCONSULTAPRECIOS");
    const auto run = station.run("click btnPrecios\nexpect-message 99\nanswer ok\nclick BtnMesas\n",
                                 app::StationModule{OrderStation::systemCatalog(), programs, "frmPedidos"});
    EXPECT_TRUE(closedAtEnd(run)) << run.transcript << run.diagnostics;
    EXPECT_TRUE(station.find("BLOQUEO", "0012"));
}

}  // namespace

// The pole display shows its idle text when the screen opens and again once
// it has closed, on a station that has one; the order screen never writes
// the display file itself.
struct PoleIdleCase {
    char perStation;  // company byte 786
    char deskSwitch;  // desk byte 137
    const char* stationOptions;
    bool shown;
};

const PoleIdleCase kOrderScreenPoleIdleCases[] = {
    {'0', '1', "N", true},   // the desk's switch
    {'0', '0', "S", false},  // the station's answer is not looked at
    {'1', '0', "S", true},   // the station's answer
    {'1', '1', "N", false},  // the desk's switch is not looked at
};

void PrintTo(const PoleIdleCase& c, std::ostream* os) {
    *os << "per station " << c.perStation << " desk switch " << c.deskSwitch << " station answer " << c.stationOptions;
}

class OrderScreenPoleIdle : public ::testing::TestWithParam<PoleIdleCase> {};

TEST_P(OrderScreenPoleIdle, PoleDisplayIdleTextAtOpeningAndAfterClosing) {
    const PoleIdleCase& c = GetParam();
    OrderStation station(
        {.desk = {{Cajas::poleDisplay, c.deskSwitch}}, .company = {{records::Empresas::perStation, c.perStation}}});
    station.item(items::kConfiguracionLocal).set(c.stationOptions);
    const auto run = station.run("click BtnMesas\n", "frmPedidos");
    EXPECT_TRUE(closedAtEnd(run)) << run.transcript << run.diagnostics;
    std::vector<std::string> expected;
    if (c.shown) expected = {"RVISOR.BAT", "MENSAJE.BAT", "RVISOR.BAT", "MENSAJE.BAT"};
    EXPECT_EQ(station.commands().lines(), expected) << c.perStation << c.deskSwitch << c.stationOptions;
}

INSTANTIATE_TEST_SUITE_P(OrderScreen, OrderScreenPoleIdle, ::testing::ValuesIn(kOrderScreenPoleIdleCases),
                         ostrel::testing::CaseNamer());

// The order screen binds the run's shared files on its first opening: a
// later form declaring one gets that same object, unopened by the binding.
TEST(OrderScreen, BindsTheSharedFilesOfTheRun) {
    OrderStation station;
    const auto run = station.run("click BtnMesas\n", "frmPedidos");
    EXPECT_TRUE(closedAtEnd(run)) << run.transcript << run.diagnostics;
    for (const std::string_view name : {"IMPRESORAS", "CLIENTES", "ESTADO-SISTEMA"}) {
        bool made = false;
        const auto& file = station.items().bindShared<platform::data::IndexedFile>(name, [&] {
            made = true;
            return std::make_shared<platform::data::IndexedFile>(station.data(), name);
        });
        EXPECT_FALSE(made) << name;
        EXPECT_FALSE(file.isOpen()) << name;
    }
}
