// The options menu opened from the order screen, over real files with a
// frozen clock: the whole-order void (audit records, tickets, deletions,
// the header, refusals and failures), the guarded buttons and the drawer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/scripted_run.h"
#include "platform/data/fault_seams.h"
#include "platform/forms/program.h"
#include "records/cajas.h"
#include "records/gastos.h"
#include "records/impresoras.h"
#include "records/items/closing.h"
#include "records/items/order_context.h"
#include "records/pedidos_t.h"
#include "tests/forms/order/line_fixture.h"
#include "tests/support/armed_faults.h"
#include "tests/support/case_name.h"
#include "tests/support/held_elsewhere.h"
#include "tests/support/read_faults.h"
#include "tests/support/two_stations.h"

namespace {

using namespace linetest;
using records::Cajas;
using records::PedidosT;
using records::Usuarios;

constexpr const char* kOpenMenu = "clock 20261214 10150099\nclick btnOpciones\nexpect-form frmOpcionesAdicionales\n";
constexpr const char* kVoid = "click btnAnularPedido\nexpect-message Desea eliminar pedido?\nanswer yes\n";

std::string pad(std::string_view text, std::size_t width) {
    std::string out(text);
    out.resize(width, ' ');
    return out;
}

std::string header(std::string_view table) {
    Record<PedidosT> r;
    r.setText(PedidosT::tableCode, table);
    return std::string(r.bytes());
}

// Five lines of table "0012", the 2nd and 4th sent to the kitchen, and a
// line of table "00120" that shares its first characters.
void fiveLinesAndANeighbour(LineStation& station) {
    std::vector<std::string> records;
    for (int n = 1; n <= 5; ++n)
        records.push_back(line({.number = n, .quantity = n == 1 ? "1.500" : "0.125", .sent = n % 2 == 0 ? 1 : 0}));
    Record<PedidosR> neighbour(line({.number = 1, .product = "P9"}));
    neighbour.setText(PedidosR::tableCode, "00120");
    neighbour.setText(PedidosR::lineTableCode, "00120");
    records.emplace_back(neighbour.bytes());
    station.load(PedidosR::file, records);
    station.load(PedidosT::file, {header("0012"), header("00120")});
}

std::vector<std::string> allLines(const LineStation& station) {
    std::vector<std::string> all;
    platform::data::IndexedFile file(station.data(), PedidosR::file);
    if (!file.open(platform::data::OpenMode::ReadOnly).ok()) return all;
    if (file.start(0, 0).ok())
        while (file.readNext().ok()) all.emplace_back(file.record().substr(1, 20));
    return all;
}

struct OrderVoidAuditsCase {
    char sentOnly;
    std::size_t audits;
};

void PrintTo(const OrderVoidAuditsCase& c, std::ostream* os) {
    *os << (c.sentOnly == '1' ? "sent lines only" : "every line");
}

class OrderVoidAudits : public ::testing::TestWithParam<OrderVoidAuditsCase> {};

TEST_P(OrderVoidAudits, EveryLineAuditedAndVoidedThenTheHeaderGoes) {
    const OrderVoidAuditsCase& c = GetParam();
    LineStation station(
        {.setup = {.user = {{Usuarios::rightVoidTable, '2'}}, .desk = {{Cajas::auditOfSentLinesOnly, c.sentOnly}}}});
    fiveLinesAndANeighbour(station);
    station.item(items::kUsuarioQueAutoriza).set("ALGUIEN DE ANTES");
    const auto run = station.run(std::string(kOpenMenu) + kVoid, "frmPedidos");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;

    // Only the neighbour's line and header are left.
    EXPECT_EQ(allLines(station), std::vector<std::string>{pad("00120", 20)});
    EXPECT_FALSE(station.find(PedidosT::file, "0012").has_value());
    EXPECT_TRUE(station.find(PedidosT::file, "00120").has_value());
    EXPECT_EQ(station.item(records::items::kPedidoEliminado).text(), "1");
    EXPECT_EQ(station.item(items::kUsuarioQueAutoriza).text(), std::string(30, ' '));
    EXPECT_EQ(station.item(items::kCajaLectura).text(), "01");

    // Kind 2, the logged-in user, hundredths 99 moved on by the counter.
    const auto audits = station.audits();
    ASSERT_EQ(audits.size(), c.audits);
    std::vector<std::string> times;
    for (const auto& a : audits) {
        EXPECT_EQ(a.substr(1, 10), "0120261214");
        EXPECT_EQ(a.substr(19, 1), "2");
        EXPECT_EQ(a.substr(20, 9), "ANA PEREZ");
        EXPECT_EQ(a.substr(193, 30), std::string(30, ' '));
        times.push_back(a.substr(11, 8));
    }
    if (c.sentOnly == '0') {
        EXPECT_EQ(times, (std::vector<std::string>{"10150000", "10150001", "10150002", "10150003", "10150004"}));
        EXPECT_EQ(audits[0].substr(150, 7), "0000150");  // 1.500 kept to two decimals
        EXPECT_EQ(audits[1].substr(150, 7), "0000012");  // 0.125
    }
    // The last line's copy carries no combo flag or link time as a reason.
    const std::string voided = station.item(items::kRegAnulacion).text();
    EXPECT_EQ(voided.substr(0, 272), line({.number = 5, .quantity = "0.125", .sent = 0}).substr(0, 272));
    EXPECT_EQ(voided.substr(272, 120), std::string(120, ' '));
}

INSTANTIATE_TEST_SUITE_P(OrderVoid, OrderVoidAudits,
                         ::testing::Values(OrderVoidAuditsCase{'0', 5}, OrderVoidAuditsCase{'1', 2}),
                         ostrel::testing::CaseNamer());

// true: the user may void and answers no; false: the right is refused.
class OrderVoidNothing : public ::testing::TestWithParam<bool> {};

TEST_P(OrderVoidNothing, RefusalsAndNoChangeNothing) {
    const std::string answer = GetParam() ? std::string("") : std::string(kRefuse);
    LineStation station({.setup = {.user = {{Usuarios::rightVoidTable, answer.empty() ? '1' : '0'}}}});
    fiveLinesAndANeighbour(station);
    const std::string script = std::string(kOpenMenu) + "click btnAnularPedido\n" +
                               (answer.empty() ? "expect-message Desea eliminar pedido?\nanswer no\n" : answer) +
                               "expect-form frmOpcionesAdicionales\nclick btnSalir\n";
    const auto run = station.order(script);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(allLines(station).size(), 6u);
    EXPECT_TRUE(station.audits().empty());
    EXPECT_EQ(station.item(records::items::kPedidoEliminado).text(), "0");
}

INSTANTIATE_TEST_SUITE_P(OrderVoid, OrderVoidNothing, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& named) {
                             return std::string(named.param ? "AnsweredNo" : "RightRefused");
                         });

// Every record the void deletes is held before its first unit: a line held
// elsewhere stops it with nothing voided, audited or printed.
TEST(OrderVoid, AHeldLineStopsTheVoidBeforeItVoidsAnything) {
    LineStation station({.setup = {.user = {{Usuarios::rightVoidTable, '1'}}}});
    fiveLinesAndANeighbour(station);
    platform::data::DataContext other = station.data();
    other.station = "OTRA";
    platform::data::IndexedFile held(other, PedidosR::file);
    ASSERT_TRUE(held.open(platform::data::OpenMode::Update).ok());
    held.setRecord(line({.number = 3, .quantity = "0.125"}));
    ASSERT_TRUE(held.read(0, platform::data::LockMode::With).ok());
    const auto run = station.run(
        std::string(kOpenMenu) + kVoid +
            "expect-message Problemas al grabar PEDIDOS-R: registro 0012 10000003 bloqueado por otra estación "
            "(99)!\nanswer ok\nexpect-form frmPedidos\nclick BtnMesas\n",
        "frmPedidos");
    EXPECT_TRUE(held.close().ok());
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(allLines(station).size(), 6u);  // the five lines and the neighbour's
    EXPECT_TRUE(station.audits().empty());
    EXPECT_EQ(run.transcript.find("command start"), std::string::npos) << run.transcript;
    EXPECT_TRUE(station.find(PedidosT::file, "0012").has_value());
}

// Another station holds the order's header: the void stops before it
// writes anything, told once in the data layer's words, never voiding the
// lines and leaving the header with its totals.
TEST(OrderVoid, AHeldHeaderStopsTheVoidBeforeAnythingIsWritten) {
    LineStation station({.setup = {.user = {{Usuarios::rightVoidTable, '1'}}}});
    fiveLinesAndANeighbour(station);
    // The other station takes the header once the order screen is open, and
    // lets it go once the box is answered; the files are taken then.
    const std::filesystem::path folder = station.workdir().path();
    ostrel::testing::OtherStation other(ostrel::testing::StationProcess::SameProcess, folder, "OTRA");
    std::string locked;
    std::size_t linesTold = 0, auditsTold = 0;
    std::optional<std::string> header, headerTold;
    std::thread holder([&] {
        ostrel::testing::fileAppears(folder / "OPEN.png");
        locked = other.lock(PedidosT::file, "0012");
        header = station.find(PedidosT::file, "0012");  // as the order screen left it
        std::ofstream(folder / "HELD").put('1');
        ostrel::testing::fileAppears(folder / "TOLD.png");
        linesTold = allLines(station).size();
        auditsTold = station.audits().size();
        headerTold = station.find(PedidosT::file, "0012");
        other.release();
        std::ofstream(folder / "RELEASED").put('1');
    });
    const auto run = station.run("snapshot OPEN.png\nwait-file HELD 60000\n" + std::string(kOpenMenu) + kVoid +
                                     "expect-message Problemas al grabar PEDIDOS-T: registro 0012 bloqueado por otra "
                                     "estación (99)!\nanswer ok\nsnapshot TOLD.png\nwait-file RELEASED 60000\nkey F2\n",
                                 "frmPedidos");
    for (const char* name : {"OPEN.png", "TOLD.png"})
        if (!std::filesystem::exists(folder / name)) std::ofstream(folder / name).put('1');
    holder.join();
    EXPECT_EQ(locked, "00");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(ostrel::testing::boxTexts(run).size(), 2u) << run.transcript;  // the question, then the hold
    EXPECT_EQ(linesTold, 6u);  // the order's five and the neighbour's
    EXPECT_EQ(auditsTold, 0u);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(headerTold, header);
}

// The order gone with its header, the order screen leaves as after a whole
// void: the cashier is not left on a table whose order is gone.
TEST(OrderVoid, ATableWithoutLinesLosesItsHeaderAndTheScreenLeaves) {
    LineStation station({.setup = {.user = {{Usuarios::rightVoidTable, '1'}}}});
    station.load(PedidosR::file, {});
    station.load(PedidosT::file, {header("0012")});
    auto run = station.run(std::string(kOpenMenu) + kVoid, "frmPedidos");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_FALSE(station.find(PedidosT::file, "0012").has_value());
    EXPECT_EQ(station.item(records::items::kPedidoEliminado).text(), "1");
    EXPECT_TRUE(station.audits().empty());
}

// A button that asks for the user's right before it opens its form.
struct GuardedButton {
    const char* button;
    records::DigitField<Usuarios> right;
    const char* form;
    const char* leave = "";  // how the form opened is left, when it stays open
};

const GuardedButton kGuardedButtons[] = {
    {"btnCorteParcial", Usuarios::rightFiscalCut, "FRMCIERRECAJA", "click btnSalir\n"},
    {"btnContarDinero", Usuarios::rightCountMoney, "FRMCONTARDINERO", "click btnSalir\n"},
    {"btnGastos", Usuarios::rightExpenses, "FRMGASTOS", "key Esc\n"},
    {"btnCuentasPorCobrar", Usuarios::rightReceivables, "FRMCUENTASPORCOBRAR", "key Esc\n"},
    {"btnAnularDocumento", Usuarios::rightVoidDocument, "FRMCONSULTADOCUMENTOS", "click btnSalir\n"},
    {"btnAnularDocumentoHistorico", Usuarios::rightVoidDocument, "FRMCONSULTADOCUMENTOSH", "click btnSalir\n"},
};

void PrintTo(const GuardedButton& c, std::ostream* os) { *os << c.button; }

// A guarded button, with the user's own digit for its right.
class GuardedButtons : public ::testing::TestWithParam<std::tuple<GuardedButton, char>> {};

// Each guarded button writes its item first, then asks when the user's own
// digit is 0 or blank; a refusal opens nothing.
TEST_P(GuardedButtons, OpenTheirFormsOrStopAtTheRefusal) {
    const auto& [c, digit] = GetParam();
    LineStation station({.setup = {.user = {{c.right, digit}}}});
    const std::string script = std::string(kOpenMenu) + "click " + c.button + "\n" + (digit == '0' ? kRefuse : "") +
                               (digit == '1' ? c.leave : "") + "expect-form frmOpcionesAdicionales\nclick btnSalir\n";
    const auto run = station.order(script);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(run.transcript.find("open " + std::string(c.form) + "\n") != std::string::npos, digit == '1');
}

INSTANTIATE_TEST_SUITE_P(Buttons, GuardedButtons,
                         ::testing::Combine(::testing::ValuesIn(kGuardedButtons), ::testing::Values('1', '0')),
                         [](const ::testing::TestParamInfo<std::tuple<GuardedButton, char>>& named) {
                             return std::string(std::get<0>(named.param).button) +
                                    (std::get<1>(named.param) == '1' ? "_Granted" : "_Refused");
                         });

// The items stay written after a refusal.
TEST(OptionsMenu, GuardedButtonsWriteTheirItemsEvenWhenRefused) {
    LineStation station({.setup = {.user = {{Usuarios::rightVoidDocument, '0'}}}});
    Record<Usuarios> user(station.item(items::kRegUsrPar).view());
    user.setCode(Usuarios::defaultDesk, "02");
    station.item(items::kRegUsrPar).set(user.bytes());
    auto run = station.order(std::string(kOpenMenu) + "click btnAnularDocumento\n" + kRefuse +
                             "click btnCuentasPorCobrar\n" + kRefuse + "click btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.item(records::items::kTipoConsulta).text(), pad("ANULAR DOCUMENTO", 20));
    EXPECT_EQ(station.item(records::items::kCajaGlobalExternal).text(), "02");
}

// Esc on a button that takes it closes the menu: on "Salir", focused at the
// opening, and on a guarded button after its refusal left the focus there.
class OptionsMenuEsc : public ::testing::TestWithParam<const char*> {};

TEST_P(OptionsMenuEsc, ClosesTheMenuOnTheButtonsThatTakeIt) {
    const char* button = GetParam();
    LineStation station;
    const std::string refused = *button ? std::string("click ") + button + "\n" + kRefuse : "";
    const auto run = station.order(std::string(kOpenMenu) + refused + "key Esc\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}

INSTANTIATE_TEST_SUITE_P(OptionsMenu, OptionsMenuEsc,
                         ::testing::Values("", "btnCorteParcial", "btnGastos", "btnCuentasPorCobrar",
                                           "btnAnularPedido"),
                         [](const ::testing::TestParamInfo<const char*>& named) {
                             return *named.param ? ostrel::testing::caseName(named.param) : std::string("Salir");
                         });

// The user's open-drawer right digit.
class OptionsMenuDrawer : public ::testing::TestWithParam<char> {};

TEST_P(OptionsMenuDrawer, TheDrawerOpensAfterItsRight) {
    const char digit = GetParam();
    LineStation station({.setup = {.user = {{Usuarios::rightOpenDrawer, digit}}, .desk = {{Cajas::cashDrawer, '1'}}}});
    station.desk([](Record<Cajas>& d) { d.setText(Cajas::drawerPort, "COM"); });
    const auto run = station.order(std::string(kOpenMenu) + "click btnDividirMesa\n" + (digit == '0' ? kRefuse : "") +
                                   "click btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(run.transcript.find("command start \"PRINT /D:COM  ABRECAJA.TXT\"") != std::string::npos, digit == '1');
}

INSTANTIATE_TEST_SUITE_P(OptionsMenu, OptionsMenuDrawer, ::testing::Values('1', '0'),
                         [](const ::testing::TestParamInfo<char>& named) {
                             return std::string(named.param == '1' ? "WithTheRight" : "WithoutTheRight");
                         });

// The fiscal-only Z: each model's line, direct and relayed, on the desk's
// cut printer "0" + its last two digits; what is refused says so and starts
// nothing.
constexpr const char* kAsk = "click btnSoloFiscalZ\nexpect-message Esta Seguro de realizar sólo Fiscal Z de la "
                             "Impresora?\nanswer yes\n";
constexpr const char* kNoCommand = "La impresora de la caja no tiene comando de cierre Z, no se envió nada!";
struct FiscalOnlyZCase {
    const char* model;  // of printer 007; nullptr: no such printer
    bool relay;
    const char* expected;  // the command started, or the message shown
};

void PrintTo(const FiscalOnlyZCase& c, std::ostream* os) {
    *os << (c.model ? c.model : "no printer") << (c.model && c.model[0] == 'b' ? " lower case" : "");
}

class FiscalOnlyZ : public ::testing::TestWithParam<FiscalOnlyZCase> {};

TEST_P(FiscalOnlyZ, SendsTheModelsLineOrSaysWhyNot) {
    const FiscalOnlyZCase& c = GetParam();
    LineStation station({.setup = {.user = {{Usuarios::rightFiscalCut, '1'}},
                                   .desk = {{Cajas::sharedFiscalPrinter, c.relay ? '1' : '0'}}}});
    station.desk([](Record<Cajas>& d) { d.setCode(Cajas::documentPrinter, "007"); });
    station.setFiscalStation("CAJA1");
    Record<records::Impresoras> printer;
    printer.setCode(records::Impresoras::printerCode, "007");
    printer.mutableBytes()[0] = 'A';  // a deactivated printer decides all the same
    printer.setText(records::Impresoras::model, c.model ? c.model : "");
    station.load(records::Impresoras::file,
                 c.model ? std::vector<std::string>{std::string(printer.bytes())} : std::vector<std::string>{});
    const bool started = std::string_view(c.expected).starts_with("command");
    const auto run = station.order(std::string(kOpenMenu) + kAsk +
                                   (started ? "" : "expect-message " + std::string(c.expected) + "\nanswer ok\n") +
                                   "expect-form frmOpcionesAdicionales\nclick btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(run.transcript.find("command start") != std::string::npos, started) << run.transcript;
    if (started) {
        EXPECT_NE(run.transcript.find(c.expected), std::string::npos) << run.transcript;
    }
    EXPECT_EQ(station.item(records::items::kImpresoraParaCortesXZ).text(), "07");
}

INSTANTIATE_TEST_SUITE_P(
    OptionsMenu, FiscalOnlyZ,
    ::testing::Values(FiscalOnlyZCase{"BIXOLON 350", false, "command start \"BIXOLON.EXE SendCmd(I0Z)\""},
                      FiscalOnlyZCase{"PP9", false, "command start \"BIXOLON.EXE SendCmd(I0Z)\""},
                      FiscalOnlyZCase{"DT 230", true, "command start \"CLIENT CAJA1  #SendCmd(I0Z)\""},
                      FiscalOnlyZCase{"BIXOLON 270", true, "command start \"CLIENT CAJA1  #SendCmd(I0Z)\""},
                      FiscalOnlyZCase{"EPSON", true, "command start \"ZEPSON.BAT\""},
                      FiscalOnlyZCase{"BEMATECH", false, "command start \"ZBEMATECH.BAT\""},
                      FiscalOnlyZCase{"BMC", true, "command start \"ZBMC.BAT\""},
                      FiscalOnlyZCase{"THHKA", false, kNoCommand}, FiscalOnlyZCase{"bixolon 350", false, kNoCommand},
                      FiscalOnlyZCase{nullptr, false, kNoCommand}),
    ostrel::testing::CaseNamer());

struct FiscalOnlyZRefusedCase {
    const char* name;
    char right;
    const char* printer;
    const char* steps;
};

void PrintTo(const FiscalOnlyZRefusedCase& c, std::ostream* os) { *os << c.name; }

class FiscalOnlyZRefused : public ::testing::TestWithParam<FiscalOnlyZRefusedCase> {};

TEST_P(FiscalOnlyZRefused, SetsAndStartsNothing) {
    const FiscalOnlyZRefusedCase& c = GetParam();
    LineStation station({.setup = {.user = {{Usuarios::rightFiscalCut, c.right}}}});
    station.desk([&](Record<Cajas>& d) { d.setCode(Cajas::documentPrinter, c.printer); });
    station.item(records::items::kImpresoraParaCortesXZ).set("99");
    const auto run = station.order(std::string(kOpenMenu) + "click btnSoloFiscalZ\n" + c.steps +
                                   "expect-form frmOpcionesAdicionales\nclick btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(run.transcript.find("command start"), std::string::npos) << run.transcript;
    EXPECT_EQ(station.item(records::items::kImpresoraParaCortesXZ).text(), "99");
}

INSTANTIATE_TEST_SUITE_P(
    OptionsMenu, FiscalOnlyZRefused,
    ::testing::Values(
        FiscalOnlyZRefusedCase{"right refused", '0', "001", kRefuse},
        FiscalOnlyZRefusedCase{"declined", '1', "001",
                               "expect-message Esta Seguro de realizar sólo Fiscal Z de la Impresora?\nanswer no\n"},
        FiscalOnlyZRefusedCase{"printer past 099", '1', "105",
                               "answer yes\nexpect-message Código de impresora de la caja no válido para cortes "
                               "fiscales!\nanswer ok\n"}),
    ostrel::testing::CaseNamer());

// An expense record of `key` (desk and time) as the file keeps it.
std::string menuExpense(std::string_view key, std::string_view description, const char* amount) {
    Record<records::Gastos> r;
    r.setText(records::Gastos::expenseKey, key);
    r.setText(records::Gastos::description, description);
    r.move(records::Gastos::amount, d(amount));
    return std::string(r.bytes());
}

// Expenses: the desk's own listed with their exact signed total; a second
// expense in the same hundredth takes the next one; bad entries are kept.
TEST(Expenses, RecordedListedAndRefused) {
    LineStation station;
    station.load(records::Gastos::file, {menuExpense("0209000000", "DE OTRA CAJA", "5.00")});
    const auto run = station.run(
        "clock 20261214 10150000\nexpect-form frmGastos\nexpect-rows ListViewGastos 0\n"
        "type txtMonto 1\nclick btnActualizar\nexpect-message Concepto no puede estar vacío!\nanswer ok\n"
        "type txtConcepto HIELO\nclear txtMonto\nclick btnActualizar\nexpect-message Monto no puede ser ceros (0)!\n"
        "answer ok\nexpect-text txtConcepto HIELO\ntype txtMonto 100\nclick btnActualizar\n"
        "type txtConcepto AJUSTE\ntype txtMonto 30-\nclick btnActualizar\nexpect-rows ListViewGastos 2\n"
        "expect-cell ListViewGastos 2 3 30,00-\nexpect-text lbltotal 70,00\nkey Esc\n",
        "frmGastos");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto hielo = station.find(records::Gastos::file, "0110150000");
    const auto ajuste = station.find(records::Gastos::file, "0110150001");
    ASSERT_TRUE(hielo && ajuste) << run.transcript;
    EXPECT_EQ(hielo->substr(11, 40), pad("HIELO", 40));
    EXPECT_EQ(Record<records::Gastos>(*ajuste).number(records::Gastos::amount), d("-30.00"));
}

// An amount wider than its box, or one that would carry the total past what
// its label shows, is refused and emptied, and nothing is written; the
// listed total stays exact.
TEST(Expenses, AmountsTooLargeAreRefused) {
    LineStation station;
    station.load(records::Gastos::file, {menuExpense("0109000000", "GRANDE", "999999998.50")});
    const std::string tooLarge = "click btnActualizar\nexpect-message Monto demasiado grande!\nanswer ok\n"
                                 "expect-text txtMonto \"\"\nexpect-rows ListViewGastos 1\n";
    const auto run = station.run("clock 20261214 10150000\nexpect-form frmGastos\nexpect-text lbltotal 999.999.998,50\n"
                                 "type txtConcepto HIELO\ntype txtMonto 999999999999999999999999999999\n" +
                                     tooLarge + "type txtMonto 1.000.000,00\n" + tooLarge + "type txtMonto 1,50\n" +
                                     tooLarge +
                                     "type txtMonto 1,49\nclick btnActualizar\nexpect-rows ListViewGastos 2\n"
                                     "expect-text lbltotal 999.999.999,99\nkey Esc\n",
                                 "frmGastos");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto hielo = station.find(records::Gastos::file, "0110150000");
    ASSERT_TRUE(hielo) << run.transcript;
    EXPECT_EQ(Record<records::Gastos>(*hielo).number(records::Gastos::amount), d("1.49"));
}

// The expense written, a read showing the list again failing: the box says
// the expense was written, before the failure (every read after the commit
// fails once). A full disk refusing the write names the file and its cause,
// once, and nothing is written.
TEST(Expenses, AFailureAfterOrInTheWriteSaysWhatWasWritten) {
    const std::string entry = "clock 20261214 10150000\nexpect-form frmGastos\ntype txtConcepto HIELO\n"
                              "type txtMonto 100\nclick btnActualizar\n";
    const auto record = [&](int fail) {
        auto station = std::make_unique<LineStation>();
        ostrel::testing::StationRun run;
        const int reads = ostrel::testing::readsOf(
            fail, [&] { run = station->run(entry + "expect-rows ListViewGastos 1\nkey Esc\n", "frmGastos"); });
        return std::tuple{std::move(station), run, reads};
    };
    const auto [clean, ran, reads] = record(0);
    ASSERT_EQ(ran.exitStatus, 0) << ran.transcript << ran.diagnostics;
    const int after = ostrel::testing::failEachReadAfterCommit(reads, [&](int fail) {
        const auto [station, run, counted] = record(fail);
        if (!station->find(records::Gastos::file, "0110150000")) return false;
        EXPECT_NE(run.diagnostics.find("found message \"Gasto grabado; no se pudo seguir: Problemas al leer GASTOS: "),
                  std::string::npos)
            << "read " << fail << ": " << run.transcript << run.diagnostics;
        return true;
    });
    EXPECT_GT(after, 0) << "no read after the expense's commit";

    LineStation full;
    ostrel::testing::ArmedWriteFault writeFault(1);
    const auto refused = full.run(entry + "expect-message Problemas al grabar GASTOS: disco lleno (95)!\nanswer ok\n"
                                          "expect-rows ListViewGastos 0\nkey Esc\n",
                                  "frmGastos");
    writeFault.disarm();
    EXPECT_EQ(refused.exitStatus, 0) << refused.transcript << refused.diagnostics;
    EXPECT_EQ(ostrel::testing::boxesShown(refused).size(), 1u) << refused.transcript;
    EXPECT_FALSE(full.find(records::Gastos::file, "0110150000"));
}

// A sales-by-document report that leaves its file, as the real one will.
class WritingReport : public platform::forms::Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const platform::forms::EventTable<WritingReport> events;
    void opened() {
        std::filesystem::create_directories(context().service<platform::data::DataContext>().workdir / "REPORTES");
        std::ofstream(context().service<platform::data::DataContext>().workdir / "REPORTES" / "VDOCUMENTOS.TXT")
            << "REPORTE";
        form().close();
    }
};
const platform::forms::EventTable<WritingReport> WritingReport::events = {
    {"frmRepVentasDocumentos", platform::forms::Ev::Opened, &WritingReport::opened},
};

std::string printer(const char* code, const char* name, const char* before, bool active = true) {
    Record<records::Impresoras> r;
    if (!active) r.mutableBytes()[0] = 'A';
    r.setCode(records::Impresoras::printerCode, code);
    r.setText(records::Impresoras::printerName, name);
    r.setText(records::Impresoras::commandBefore, before);
    return std::string(r.bytes());
}

// The report printed on the desk's closing-report printer only when the
// form left a file; an earlier run's file is never printed.
TEST(ReportButtons, OnlyAFileTheFormLeftIsPrintedOnTheChosenPrinter) {
    const auto stations = [](LineStation& station) {
        station.load(records::Impresoras::file,
                     {printer("001", "CAJA", "PRINT /D:LPT1"), printer("002", "CIERRE", "PRINT /D:LPT2"),
                      printer("007", "IMPRESORA RETIRADA", "PRINT /D:LPT7", false)});
        station.desk([](Record<Cajas>& d) { d.setCode(Cajas::closingReportPrinter, "002"); });
    };
    platform::forms::ProgramRegistry programs = ostrel::testing::StationFixture::systemPrograms();
    programs.add<WritingReport>("FRMREPVENTASDOCUMENTOS");
    const app::StationModule module{ostrel::testing::StationFixture::systemCatalog(), programs, "frmPedidos"};
    LineStation writing;
    stations(writing);
    auto run = writing.run(std::string(kOpenMenu) + "click btnVentasDocumentos\nclick btnSalir\n"
                                                    "expect-form frmPedidos\nclick BtnMesas\n",
                           module);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_NE(run.transcript.find(R"(command start "PRINT /D:LPT2 REPORTES\\VDOCUMENTOS.TXT")"), std::string::npos)
        << run.transcript;
    EXPECT_EQ(writing.item(records::items::kOrigenReporteVDocumentos).text(), pad("CIERRE DE CAJA", 20));

    // The real form replaces an earlier run's file with the station desk's
    // documents, and that is printed.
    LineStation real;
    stations(real);
    std::filesystem::create_directories(real.workdir().path() / "REPORTES");
    std::ofstream(real.workdir().path() / "REPORTES" / "VDOCUMENTOS.TXT") << "VIEJO";
    run = real.order(std::string(kOpenMenu) + "click btnVentasDocumentos\nclick btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_NE(run.transcript.find(R"(command start "PRINT /D:LPT2 REPORTES\\VDOCUMENTOS.TXT")"), std::string::npos)
        << run.transcript;
    EXPECT_EQ(
        real.item(records::items::kCajaGlobalExternal).text(),
        std::string(records::ConstRecordRef<Cajas>(real.item(records::items::kReg07Par).view()).code(Cajas::deskCode)));
    std::ifstream old(real.workdir().path() / "REPORTES" / "VDOCUMENTOS.TXT");
    std::string first;
    std::getline(old, first);
    EXPECT_NE(first, "VIEJO");
}

}  // namespace
