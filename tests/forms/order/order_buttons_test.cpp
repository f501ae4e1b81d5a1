// The dialogs around the order, driven from the real order screen: the
// whole-order discount (from its button and from the options menu), the
// price level, the printing switch, moves, and grouping.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/scripted_run.h"
#include "platform/data/data_context.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program.h"
#include "platform/items/registry.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/estado_sistema.h"
#include "records/items/order_context.h"
#include "records/pedidos_t.h"
#include "tests/forms/order/line_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/data_context.h"
#include "tests/support/sync_faults.h"

namespace {

using namespace linetest;
using records::Cajas;
using records::ConstRecordRef;
using records::PedidosT;
using records::Usuarios;

std::string number(const Record<PedidosR>& line, const records::FieldInfo& field) {
    return platform::values::toString(line.number(static_cast<const records::NumericField<PedidosR>&>(field)));
}

// The discount and surcharge percentages the header keeps.
std::string headerPercentages(const LineStation& station) {
    const auto header = station.find(PedidosT::file, "0012");
    if (!header) return "no header";
    const ConstRecordRef<PedidosT> h(*header);
    return platform::values::toString(h.number(PedidosT::discountPercentage)) + " " +
           platform::values::toString(h.number(PedidosT::surchargePercentage));
}

std::string discount(const char* off, const char* on) {
    std::string s = "click btnDescuento\nexpect-form frmDescuentoTotal\n";
    if (*off) s += std::string("type txtDescuento ") + off + "\n";
    if (*on) s += std::string("type txtRecargo ") + on + "\n";
    return s + "click btnAplicar\n";
}

const Shape kDiscountDesk{.setup = {.desk = {{Cajas::discountButton, '1'}}}};

TEST(WholeOrderDiscount, PricesWithAndWithoutTaxCutAlikeAndTheHeaderCombines) {
    LineStation station(kDiscountDesk);
    station.lines({{1, "P1", "3.000", "10.01"}, {2, "P2", "1.000", "12.35"}});
    auto run = station.order(discount("10,00", ""));
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    auto lines = station.lines();
    EXPECT_EQ(number(lines[0], PedidosR::unitPrice), "9.00");
    EXPECT_EQ(number(lines[0], PedidosR::lineAmount), "27.00");
    EXPECT_EQ(number(lines[0], PedidosR::listPrice), "10.44");  // 11,61 less 1,161
    EXPECT_EQ(station.item(records::items::kDescuentoAplicado).view(), "SI");
    EXPECT_EQ(headerPercentages(station), "10.00 0.00");

    // A second 10,00 compounds, and the header holds what the two made.
    run = station.order(discount("10,00", ""));
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(number(station.lines()[0], PedidosR::unitPrice), "8.10");
    EXPECT_EQ(headerPercentages(station), "19.00 0.00");

    // 0,00 and 0,00 leave prices and header as they are.
    run = station.order(discount("", ""));
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(number(station.lines()[0], PedidosR::unitPrice), "8.10");
    EXPECT_EQ(headerPercentages(station), "19.00 0.00");
}

TEST(WholeOrderDiscount, SurchargeAndTheRefusalOfBoth) {
    LineStation station(kDiscountDesk);
    station.lines({{1, "P2", "1.000", "12.35"}});
    auto run = station.order(discount("", "10,00"));
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(number(station.lines()[0], PedidosR::unitPrice), "13.58");
    EXPECT_EQ(headerPercentages(station), "0.00 10.00");

    run = station.order(discount("5,00", "5,00") +
                        "expect-message No se puede aplicar descuento y recargo a la vez!\nanswer ok\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(number(station.lines()[0], PedidosR::unitPrice), "13.58");
    EXPECT_EQ(headerPercentages(station), "0.00 10.00");
    EXPECT_EQ(station.item(records::items::kDescuentoAplicado).view(), "NO");
}

TEST(WholeOrderDiscount, NothingWithoutTheDesksSwitchAndFromTheOptionsMenu) {
    LineStation off;
    off.lines({{1, "P1", "1.000", "10.00"}});
    auto run = off.order("click btnDescuento\nexpect-form frmPedidos\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(run.transcript.find("FRMDESCUENTOTOTAL"), std::string::npos);

    LineStation station(kDiscountDesk);
    station.lines({{1, "P1", "3.000", "10.01"}});
    run = station.order(
        "click btnOpciones\nexpect-form frmOpcionesAdicionales\nclick btnDescuento\nexpect-form frmDescuentoTotal\n"
        "type txtDescuento 10,00\nclick btnAplicar\nexpect-form frmPedidos\nexpect-cell ListViewPedido 1 4 27,00\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.item(records::items::kDescuentoAplicado).view(), "SI");
}

TEST(PriceLevel, TheUsersRightOrASupervisor) {
    LineStation own({.setup = {.user = {{Usuarios::rightChoosePrice, '1'}}}});
    auto run = own.order("key F12\nexpect-form frmEscogerPrecio\nclick btnPrecio2\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(own.item(items::kNroPrecioDefecto).view(), "2");
    EXPECT_EQ(std::string(own.item(items::kUsuarioQueAutoriza).view()), std::string(30, ' '));

    // Any digit but 1 asks; the supervisor is left named.
    LineStation asks({.setup = {.user = {{Usuarios::rightChoosePrice, '2'}}}});
    run = asks.order(std::string("key F12\n") + kGrant + "expect-form frmEscogerPrecio\nclick btnPrecio3\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(asks.item(items::kNroPrecioDefecto).view(), "3");
    EXPECT_EQ(asks.item(items::kUsuarioQueAutoriza).view().substr(0, 10), "CARLA JEFE");

    run = asks.order(std::string("key F12\n") + kRefuse);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(run.transcript.find("open FRMESCOGERPRECIO"), std::string::npos);
}

std::string stateRecord(int printing) {
    Record<records::EstadoSistema> r;
    r.setKey(0, records::EstadoSistema::recordKey);
    r.setText(records::EstadoSistema::activeTable, "MESA10");
    r.setDigit(records::EstadoSistema::printingSwitch, printing);
    return std::string(r.bytes());
}

int storedPrinting(const LineStation& station) {
    const auto state = station.find(records::EstadoSistema::file, "01");
    return state ? ConstRecordRef<records::EstadoSistema>(*state).digit(records::EstadoSistema::printingSwitch) : -1;
}

TEST(PrintingSwitch, TwoPressesRestoreItAndTheLabelShowsWhatIsStored) {
    LineStation station({.setup = {.user = {{Usuarios::printingToggle, '1'}}}});
    station.load(records::EstadoSistema::file, {stateRecord(0)});
    auto run = station.order("expect-caption lblImpresionActiva NO\nclick btnImpresionActiva\n"
                             "expect-caption lblImpresionActiva SI\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(storedPrinting(station), 1);
    run = station.order("click btnImpresionActiva\nexpect-caption lblImpresionActiva NO\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(storedPrinting(station), 0);
    // The other station's field came through both rewrites.
    EXPECT_EQ(station.find(records::EstadoSistema::file, "01")->substr(83, 6), "MESA10");

    LineStation without;
    without.load(records::EstadoSistema::file, {stateRecord(1)});
    run = without.order("click btnImpresionActiva\nexpect-caption lblImpresionActiva SI\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(storedPrinting(without), 1);

    // No record: the message, and the label keeps the old state.
    LineStation missing({.setup = {.user = {{Usuarios::printingToggle, '1'}}}});
    missing.load(records::EstadoSistema::file, {});
    run = missing.order("click btnImpresionActiva\nexpect-message Problemas al actualizar impresión activa!\n"
                        "answer ok\nexpect-caption lblImpresionActiva NO\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}

// Another station holds the working state past its wait: the switch cannot
// turn, told in the data layer's words, and the label goes on showing the
// stored "SI".
TEST(PrintingSwitch, HeldElsewhereTheLabelKeepsWhatIsStored) {
    LineStation station({.setup = {.user = {{Usuarios::printingToggle, '1'}}}});
    station.load(records::EstadoSistema::file, {stateRecord(1)});
    platform::data::DataContext other = station.data();
    other.station = "OTRA";
    platform::data::IndexedFile held(other, records::EstadoSistema::file);
    ASSERT_TRUE(held.open(platform::data::OpenMode::Update).ok());
    held.setRecord(stateRecord(1));
    ASSERT_TRUE(held.read(0, platform::data::LockMode::With).ok());
    const auto run = station.order(
        "expect-caption lblImpresionActiva SI\nkey Ctrl+Shift+F11\n"
        "expect-message Problemas al leer ESTADO-SISTEMA: registro 01 bloqueado por otra estación (99)!\nanswer ok\n"
        "expect-caption lblImpresionActiva SI\n");
    EXPECT_TRUE(held.close().ok());
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(storedPrinting(station), 1);
}

struct MoveFormsCase {
    const char* button;
    records::DigitField<Usuarios> right;
    char digit;
    const char* answer;
    const char* form;
};

void PrintTo(const MoveFormsCase& c, std::ostream* os) { *os << c.button << " " << c.digit; }

class MoveForms : public ::testing::TestWithParam<MoveFormsCase> {};

TEST_P(MoveForms, OpenThenTheScreenCloses) {
    const MoveFormsCase& c = GetParam();
    LineStation station({.setup = {.user = {{c.right, c.digit}}}});
    // Each picker waits for a choice; leaving it moves nothing.
    const auto run = station.run(std::string("click ") + c.button + "\n" + c.answer + "click btnSalir\n", "frmPedidos");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto opened = run.transcript.find(std::string("open ") + c.form);
    ASSERT_NE(opened, std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find("close FRMPEDIDOS", opened), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MoveForms,
    ::testing::Values(MoveFormsCase{"BtnMudarMesa", Usuarios::rightMoveTable, '1', "", "FRMMUDARMESA"},
                      MoveFormsCase{"BtnMudarMesa", Usuarios::rightMoveTable, '0', kGrant, "FRMMUDARMESA"},
                      MoveFormsCase{"btnMudarProducto", Usuarios::rightMoveProduct, '5', "", "FRMMUDARPRODUCTOMESA"}),
    ostrel::testing::CaseNamer());

TEST(Moves, ARefusedMoveOpensNoTransferForm) {
    LineStation refused({.setup = {.user = {{Usuarios::rightMoveTable, ' '}}}});
    const auto run = refused.order(std::string("click BtnMudarMesa\n") + kRefuse);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(run.transcript.find("FRMMUDARMESA"), std::string::npos);
}

TEST(Grouping, AskedFirstAndDoneOnYes) {
    const std::vector<LineSpec> twice = {{1, "P1", "1.000", "1.00"}, {2, "P1", "1.000", "1.00"}};
    LineStation station({.setup = {.user = {{Usuarios::rightGroup, '3'}}}});
    station.lines(twice);
    auto run = station.order("key F5\nexpect-message Desea agrupar pedido?\nanswer no\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.lines().size(), 2u);
    run = station.order("key F5\nexpect-message Desea agrupar pedido?\nanswer yes\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.summary(), (std::vector<std::string>{"001 P1 2.000"}));

    // A digit of 0 asks a supervisor; refused, no question.
    LineStation asks;
    asks.lines(twice);
    run = asks.order(std::string("key F5\n") + kRefuse + "expect-form frmPedidos\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(asks.lines().size(), 2u);
}

// The regrouping's commit could not be made sure on disk: the waiter is told
// that a supervisor must check it, nothing else, and the station writes no
// more. The disk kept the lines folded, in one piece.
TEST(Grouping, ACommitNotMadeSureOnDiskIsToldAsUnsureOnly) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the embedded engine's log";
    LineStation station({.setup = {.user = {{Usuarios::rightGroup, '3'}}}});
    station.lines({{1, "P1", "1.000", "1.00"}, {2, "P2", "1.000", "2.00"}, {3, "P1", "2.000", "1.00"}});
    ostrel::testing::StationRun run;
    // The first sync is the unit that keeps the order's header as the screen
    // opens; the second, the regrouping's.
    // Leaving the screen then sends the table's kitchen orders: a new input,
    // refused by the stopped station and told once for it.
    const auto unsure = ostrel::testing::withSyncFailing(2, [&] {
        run = station.run("clock 20261214 10150000\nkey F5\nexpect-message Desea agrupar pedido?\nanswer yes\n"
                          "answer ok\nexpect-form frmPedidos\nclick BtnMesas\n"
                          "expect-message Esta estación dejó de grabar tras una grabación que no se pudo asegurar: "
                          "reiníciela; un supervisor debe revisar la última operación.\nanswer ok\n",
                          "frmPedidos");
    });
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_TRUE(unsure.stopped);
    EXPECT_TRUE(ostrel::testing::toldUnsureOnly(run.transcript)) << run.transcript;
    EXPECT_EQ(station.summary(), (std::vector<std::string>{"001 P1 3.000", "002 P2 1.000"}));
}

}  // namespace

namespace {

// An options menu that voids the whole order: the table's lines and header
// deleted, PEDIDO-ELIMINADO "1" (the menu's own void is built with the
// cash-desk work).
class VoidingMenu : public platform::forms::Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }
    static const platform::forms::EventTable<VoidingMenu> events;
    void opened() {
        auto& registry = context().service<platform::items::Registry>();
        const std::string table(registry.bind(records::items::kMesaLectura).view());
        const auto& data = context().service<platform::data::DataContext>();
        for (const auto* file : {&PedidosR::file, &PedidosT::file}) {
            platform::data::IndexedFile f(data, *file);
            EXPECT_TRUE(f.open(platform::data::OpenMode::Update).ok());
            std::vector<std::string> keep;
            EXPECT_TRUE(f.select([&](std::string_view r) { return r.substr(1, 20) != table; }, keep).ok());
            EXPECT_TRUE(f.removeAll().ok());
            for (const auto& r : keep) {
                f.setRecord(r);
                EXPECT_TRUE(f.write().ok());
            }
            EXPECT_TRUE(f.close().ok());
        }
        registry.bind(records::items::kPedidoEliminado).set(records::items::kOrderVoided);
        closeForm();
    }
};
const platform::forms::EventTable<VoidingMenu> VoidingMenu::events = {
    {"frmOpcionesAdicionales", platform::forms::Ev::Opened, &VoidingMenu::opened},
};

const platform::forms::ProgramRegistry& programsWithVoidingMenu() {
    static const platform::forms::ProgramRegistry programs = [] {
        platform::forms::ProgramRegistry registry = ostrel::testing::StationFixture::systemPrograms();
        registry.add<VoidingMenu>("FRMOPCIONESADICIONALES");
        return registry;
    }();
    return programs;
}

TEST(OptionsHandOff, AVoidedOrderClosesTheScreenOrOnAFixedTableDeskStartsAgain) {
    const app::StationModule module{ostrel::testing::StationFixture::systemCatalog(), programsWithVoidingMenu(),
                                    "frmPedidos"};
    LineStation ordinary;
    ordinary.lines({{1, "P1"}});
    auto run = ordinary.run("clock 20261214 10150000\nclick btnOpciones\n", module);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_NE(run.transcript.find("close FRMOPCIONESADICIONALES\nclose FRMPEDIDOS"), std::string::npos)
        << run.transcript;

    LineStation fixed({.setup = {.desk = {{Cajas::fixedTableSwitch, '1'}}}});
    fixed.lines({{1, "P1"}, {2, "P2"}});
    run = fixed.run("clock 20261214 10150000\nexpect-rows ListViewPedido 2\nclick btnOpciones\nexpect-form frmPedidos\n"
                    "expect-rows ListViewPedido 0\nclick BtnMesas\n",
                    module);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_TRUE(fixed.lines().empty());
    // The order opened again has its header.
    EXPECT_TRUE(fixed.find(PedidosT::file, "0012").has_value());
}

}  // namespace

namespace {

// The customer button: the order's lines re-taxed by the decree however the
// customer form was left, where the company works with the decree rate.
TEST(CustomerButton, TheDecreeRetaxesTheOrderAfterTheCustomerForm) {
    const auto rateOfFirstLine = [](const LineStation& s) { return number(s.lines()[0], PedidosR::taxRate); };
    const char* electronic =
        "key F7\nexpect-form frmDatosCliente\ntype txtDatosCliente(1) V1\ntype txtDatosCliente(2) ANA\n"
        "click btnFormaPago\nexpect-caption btnFormaPago 1 - MEDIO ELECTRONICO\nclick btnAceptar\n"
        "expect-form frmPedidos\n";
    LineStation decree({.setup = {.company = {{records::Empresas::decree2602, '1'}}}});
    decree.company(
        [](Record<records::Empresas>& c) { c.move(records::Empresas::decree2602AmountLimit, d("1000.00")); });
    decree.lines({{1, "P1", "1.000", "4.35"}});
    auto run = decree.order(electronic);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(decree.find(PedidosT::file, "0012")->substr(105, 2), "V1");
    EXPECT_EQ(rateOfFirstLine(decree), "8.00");  // rate 2: the subtotal is below the threshold

    // Without the company's switch the customer form changes no rate.
    LineStation plain;
    plain.lines({{1, "P1", "1.000", "4.35"}});
    run = plain.order("key F7\nexpect-form frmDatosCliente\nclick btnSalir\nexpect-form frmPedidos\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(rateOfFirstLine(plain), "16.00");
}

}  // namespace
