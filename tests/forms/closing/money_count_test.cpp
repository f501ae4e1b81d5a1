// frmContarDinero opened as the options menu opens it, over the demo
// restaurant's files with a frozen clock: counts typed by keyboard and by
// keypad and stored byte for byte, a stored count reloaded, rewritten and
// deleted, the desk list by the user's all-desks switch, the printers and the
// print through the count report, and each refusal leaving the file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "forms/closing/count_totals.h"
#include "platform/data/indexed_file.h"
#include "platform/data/store.h"
#include "platform/forms/catalog.h"
#include "records/cajas.h"
#include "records/conteodinero.h"
#include "records/denominaciones.h"
#include "records/impresoras.h"
#include "records/items/closing.h"
#include "records/items/money_count.h"
#include "records/items/payment.h"
#include "records/items/startup.h"
#include "records/record.h"
#include "tests/support/case_name.h"
#include "tests/support/data_files.h"
#include "tests/support/held_elsewhere.h"
#include "tests/support/station_fixture.h"

namespace {

using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;
using platform::values::Decimal;
using records::ConteoDinero;
using records::CountRow;
namespace items = records::items;

constexpr std::string_view kLeave = "click btnSalir\n";
constexpr std::string_view kSaved = "click btnAceptar\nexpect-message Conteo actualizado correctamente!\nanswer ok\n"
                                    "expect-message Desea Imprimir el Conteo de Dinero?\n";

Decimal d(std::int64_t units, int scale) { return Decimal{units, scale}; }

// The demo's twelve face values in thousandths, in code order.
constexpr std::int64_t kFaces[] = {100000, 50000, 20000, 10000, 5000, 2000, 1000, 500, 250, 125, 100, 50};

// A count as the form stores it: rows 1-12 with the demo's face values and
// the quantities given (row, quantity, amount in cents), rows 13-20 zero,
// the amounts in cents.
struct Count {
    std::string_view desk;
    std::vector<std::tuple<int, int, std::int64_t>> rows = {};
    std::int64_t fund = 0, cash = 0, debit = 0, credit = 0, vouchers = 0, cheques = 0, others = 0, total = 0,
                 foreign = 0;
};

std::string countBytes(const Count& c) {
    records::Record<ConteoDinero> r;
    r.setCode(ConteoDinero::deskCode, c.desk);
    for (int i = 1; i <= ConteoDinero::rowCount; ++i) {
        records::RecordRef<CountRow> row(
            r.mutableBytes().subspan(static_cast<std::size_t>(ConteoDinero::rowAt(i)), CountRow::length));
        row.move(CountRow::quantity, d(0, 0));
        row.move(CountRow::faceValue, d(i <= 12 ? kFaces[i - 1] : 0, 3));
        row.move(CountRow::rowAmount, d(0, 2));
        for (const auto& [n, quantity, cents] : c.rows) {
            if (n != i) continue;
            row.move(CountRow::quantity, d(quantity, 0));
            row.move(CountRow::rowAmount, d(cents, 2));
        }
    }
    const std::int64_t amounts[] = {c.fund,    c.cash,   c.debit, c.credit, c.vouchers,
                                    c.cheques, c.others, c.total, c.foreign};
    for (std::size_t a = 0; a < ConteoDinero::amounts.size(); ++a) r.move(ConteoDinero::amounts[a], d(amounts[a], 2));
    r.move(ConteoDinero::reservedAmount, d(0, 0));
    return std::string(r.bytes());
}

// The demo restaurant with the station's shared items as the login leaves
// them for user `user` at desk 01.
class MoneyCount : public ::testing::Test {
protected:
    explicit MoneyCount(std::string_view user = "1234") { logIn(user); }

    void logIn(std::string_view user) {
        station.item(items::kFechaSistema).set("20261214");
        station.item(items::kRegEmpPar).set(*station.find("EMPRESAS", "1"));
        station.item(items::kRegUsrPar).set(*station.find("USUARIOS", user));
        station.item(items::kReg07Par).set(*station.find("CAJAS", "01"));
    }

    StationRun count(std::string_view script) {
        return station.run("clock 20261214 21304500\n" + std::string(script), "frmContarDinero");
    }
    std::optional<std::string> stored(std::string_view desk) const { return station.find("CONTEODINERO", desk); }

    StationFixture station;
};

TEST_F(MoneyCount, ACountTypedOnTheKeyboardIsStoredByteForByte) {
    const auto run = count(
        "pick cmbCaja CAJA BARRA\n"
        "type txtCantidad(1) 2,5\nkey Enter\n"  // 2,5 notes of 100: 250,00, stored quantity 2
        "type txtCantidad(2) 123456\n"          // its last five digits stored, the amount from all
        "type txtCantidad(10) 3\n"              // 3 coins of 0,125: 0,37
        "type txtCantidad(11) x-1a\n"           // letters and signs count for nothing: 1 coin
        "type txtAdicional(1) 100\n"
        "type txtAdicional(5) 1.250,75\n"
        "type txtAdicional(7) 10\nkey Enter\n"  // 10 dollars at 36,50: 365,00 in the total
        "expect-text txtMonto(1) 250\nexpect-text txtMonto(2) 6172800\nexpect-text txtMonto(10) 0,37\n"
        "expect-text txtMonto(11) 0,1\n"
        "expect-text lblEfectivo 6.172.950,47\nexpect-text lblCheques 1.250,75\nexpect-text lblDivisas 10,00\n"
        "expect-text lblTotal 6.174.566,22\n" +
        std::string(kSaved) + "answer no\n" + std::string(kLeave));
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(stored("02"), countBytes({.desk = "02",
                                        .rows = {{1, 2, 25000}, {2, 23456, 617280000}, {10, 3, 37}, {11, 1, 10}},
                                        .fund = 10000,
                                        .cash = 617295047,
                                        .cheques = 125075,
                                        .total = 617456622,
                                        .foreign = 1000}));
    EXPECT_EQ(station.item(items::kCajaGlobalExternal).text(), "02");
    EXPECT_EQ(station.item(items::kExisteRegistro).text(), "0");
    // Desk 02's cuts go to the printer of its fiscal desk, 01.
    EXPECT_EQ(station.item(items::kImpresoraParaCortesXZ).text(), "01");
    EXPECT_EQ(run.transcript.find("command"), std::string::npos);
}

// The keypad writes after the box's non-blank characters within its first
// twelve; "Corregir" blanks the position of their count, "Borrar Todo"
// empties the box. Keys are elements 1-10 "0"-"9" and 11 ",".
TEST_F(MoneyCount, TheKeypadServesTheBoxLastFocusedByMeaning) {
    const auto run = count(
        "click btnNumero(2)\nexpect-text txtCantidad(1) \"\"\n"  // no current box yet
        "pick cmbCaja CAJA BARRA\n"                              // the focus goes to the first quantity
        "click btnNumero(2)\nclick btnNumero(3)\nclick btnNumero(11)\nclick btnNumero(6)\n"
        "expect-text txtCantidad(1) 12,5\n"
        "expect-text txtMonto(1) 1200\n"  // the totals of the box as it was at the last key
        "click btnBorrar\nexpect-text txtCantidad(1) 12,\n"
        "click btnBorrarTodo\nexpect-text txtCantidad(1) \"\"\n"
        "click btnBorrar\nexpect-text txtCantidad(1) \"\"\n"
        "type txtCantidad(3) \"1 5\"\nclick btnNumero(8)\nexpect-text txtCantidad(3) \"1 7\"\n"
        "click btnBorrar\nexpect-text txtCantidad(3) \"1 7\"\n"
        "type txtCantidad(4) abcdefghijklmno\nclick btnNumero(2)\nexpect-text txtCantidad(4) abcdefghijkl\n"
        "click btnBorrar\nexpect-text txtCantidad(4) abcdefghijk\n"
        "click btnBorrarTodo\nclick btnBorrarTodo\n"
        "click txtMonto(3)\nclick btnBorrarTodo\nexpect-text txtCantidad(3) \"\"\n"  // an amount box hands over
        "click btnAdicional(1)\nclick btnNumero(6)\nclick btnNumero(1)\n"
        "click btnDenominacion(2)\nclick btnNumero(4)\n"
        "expect-text txtAdicional(1) 50\nexpect-text txtCantidad(2) 3\n" +
        std::string(kSaved) + "answer no\n" + std::string(kLeave));
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(stored("02"),
              countBytes({.desk = "02", .rows = {{2, 3, 15000}}, .fund = 5000, .cash = 10000, .total = 10000}));
    EXPECT_EQ(station.item(items::kIndiceTexto).text(), "02");
    EXPECT_EQ(station.item(items::kIndiceAdicional).text(), "01");
}

TEST_F(MoneyCount, EnterRunsDownTheRowsToAceptarAndEscLeavesWithoutSaving) {
    const auto run = count("pick cmbCaja CAJA BARRA\n"
                           "type txtCantidad(12) 1\nkey Enter\ntype txtAdicional(6) 7\nkey Enter\nkey Enter\n"
                           "type txtAdicional(7) 1\nkey Enter\nkey Enter\n"  // Divisas, then Aceptar pressed by Enter
                           "expect-message Conteo actualizado correctamente!\nanswer ok\n"
                           "expect-message Desea Imprimir el Conteo de Dinero?\nanswer no\n"
                           "type txtCantidad(1) 9\nkey Esc\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // Row 12 then "Fondo Fijo"; the row 1 typed last is not saved.
    EXPECT_EQ(
        stored("02"),
        countBytes(
            {.desk = "02", .rows = {{12, 1, 5}}, .cash = 5, .others = 700, .total = 700 + 5 + 3650, .foreign = 100}));
}

TEST_F(MoneyCount, AStoredCountIsShownRewrittenInPlaceAndDeleted) {
    // Bytes no form sets: a rewrite keeps them.
    std::string demo = *stored("01");
    demo[0] = 'X';
    demo[1000] = '#';
    station.put("CONTEODINERO", demo);

    auto run = count(
        "pick cmbCaja CAJA PRINCIPAL\nexpect-message Desea Borrar el Conteo de Dinero?\nanswer no\n"
        "expect-text txtCantidad(1) 3\nexpect-text txtMonto(1) 300\nexpect-text txtMonto(10) 1\n"
        "expect-text txtCantidad(13) \"\"\n"
        "expect-text txtAdicional(1) 100\nexpect-text txtAdicional(3) 180,5\nexpect-text txtAdicional(4) \"\"\n"
        "expect-text txtAdicional(7) 20\n"
        "expect-text lblEfectivo 730,00\nexpect-text lblDivisas 20,00\nexpect-text lblTotal 1.890,50\n"
        "clear txtCantidad(1)\ntype txtCantidad(1) 4\n" +
        std::string(kSaved) + "answer no\n" + std::string(kLeave));
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.item(items::kExisteRegistro).text(), "1");
    std::string expected = demo;
    records::RecordRef<ConteoDinero> e(std::span<char>(expected.data(), expected.size()));
    records::RecordRef<CountRow> first(
        e.mutableBytes().subspan(static_cast<std::size_t>(ConteoDinero::rowAt(1)), CountRow::length));
    first.move(CountRow::quantity, d(4, 0));
    first.move(CountRow::rowAmount, d(400, 0));
    e.move(ConteoDinero::cash, d(830, 0));
    e.move(ConteoDinero::countTotal, d(199050, 2));
    EXPECT_EQ(stored("01"), expected);

    // Yes deletes it and chooses "<NINGUNA>"; the figures stay on screen but
    // can no longer be saved.
    run = count("pick cmbCaja CAJA PRINCIPAL\nexpect-message Desea Borrar el Conteo de Dinero?\nanswer yes\n"
                "expect-text txtCantidad(1) 4\n"
                "click btnAceptar\nexpect-message Seleccione la caja a contar!\nanswer ok\n" +
                std::string(kLeave));
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(stored("01"), std::nullopt);

    // Chosen again, the desk starts a new count from blank bytes.
    run = count("pick cmbCaja CAJA PRINCIPAL\ntype txtCantidad(7) 1\n" + std::string(kSaved) + "answer no\n" +
                std::string(kLeave));
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(stored("01"), countBytes({.desk = "01", .rows = {{7, 1, 100}}, .cash = 100, .total = 100}));
}

struct RefusalCase {
    const char* name;
    std::string script;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

std::vector<RefusalCase> refusalCases() {
    const std::string tooLarge = "expect-message Monto demasiado grande!\nanswer ok\n";
    return {
        {"no desk chosen yet", "click btnAceptar\nexpect-message Seleccione la caja a contar!\nanswer ok\n"},
        {"<NINGUNA>", "pick cmbCaja <NINGUNA>\ntype txtCantidad(1) 1\nclick btnAceptar\n"
                      "expect-message Seleccione la caja a contar!\nanswer ok\n"},
        {"fund above the notes and coins",
         "pick cmbCaja CAJA BARRA\ntype txtCantidad(2) 1\ntype txtAdicional(1) 80\nclick btnAceptar\n"
         "expect-message Fondo Fijo mayor que el efectivo contado!\nanswer ok\nexpect-text lblEfectivo 30,00\n"},
        {"a row amount past 9 digits", "pick cmbCaja CAJA BARRA\ntype txtCantidad(1) 10000000\nkey Enter\n" + tooLarge +
                                           "expect-text txtCantidad(1) \"\"\nexpect-text txtMonto(1) 0\n"},
        {"thirty digits typed",
         "pick cmbCaja CAJA BARRA\ntype txtAdicional(2) 999999999999999999999999999999\nkey Enter\n" + tooLarge +
             "expect-text txtAdicional(2) \"\"\nexpect-text lblTotal 0,00\n"},
        {"dollars past 11 digits once converted",
         "pick cmbCaja CAJA BARRA\ntype txtAdicional(7) 9999999999\nkey Enter\n" + tooLarge +
             "expect-text txtAdicional(7) \"\"\nexpect-text lblTotal 0,00\n"},
        {"a total past 11 digits",
         "pick cmbCaja CAJA BARRA\ntype txtAdicional(2) 9999999999\ntype txtAdicional(3) 9999999999\n"
         "type txtAdicional(4) 9999999999\ntype txtAdicional(7) 2000000000\nclick btnAceptar\n" +
             tooLarge +
             "expect-message Conteo actualizado correctamente!\nanswer ok\n"
             "expect-message Desea Imprimir el Conteo de Dinero?\nanswer no\nexpect-text txtAdicional(7) \"\"\n"
             "type txtAdicional(6) 1\nclick btnAceptar\n"
             "expect-message Problemas al agregar conteo de dinero!\nanswer ok\n"},
    };
}

class MoneyCountRefusals : public MoneyCount, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MoneyCountRefusals, LeaveTheCountFileAsItWas) {
    const RefusalCase& c = GetParam();
    station.load("CONTEODINERO", {});
    const auto run = count(c.script + std::string(kLeave));
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    if (std::string_view(c.name) == "a total past 11 digits") {
        // The first save stands; the second, still a write, is refused.
        EXPECT_EQ(stored("02"), countBytes({.desk = "02",
                                            .debit = 999999999900,
                                            .credit = 999999999900,
                                            .vouchers = 999999999900,
                                            .total = 2999999999700}));
    } else {
        EXPECT_EQ(stored("02"), std::nullopt);
        EXPECT_EQ(stored("00"), std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyCount, MoneyCountRefusals, ::testing::ValuesIn(refusalCases()),
                         ostrel::testing::CaseNamer());

// Another station deletes desk 01's count (a Z) after this one chose the
// desk: the rewrite finds no record, and nothing is stored.
TEST_F(MoneyCount, ARewriteOfACountGoneSinceTheChoiceIsRefused) {
    const std::filesystem::path folder = station.workdir().path();
    std::thread other([&] {
        ostrel::testing::fileAppears(folder / "CHOSEN.png");
        platform::data::DataContext elsewhere = station.data();
        elsewhere.station = "OTRA";
        platform::data::IndexedFile file(elsewhere, ConteoDinero::file);
        EXPECT_TRUE(file.open(platform::data::OpenMode::Update).ok());
        file.setRecord(*stored("01"));
        EXPECT_TRUE(file.remove().ok());
        EXPECT_TRUE(file.close().ok());
        std::ofstream(folder / "GONE").put('1');
    });
    const auto run = count("pick cmbCaja CAJA PRINCIPAL\nexpect-message Desea Borrar el Conteo de Dinero?\nanswer no\n"
                           "snapshot CHOSEN.png\nwait-file GONE 60000\n"
                           "type txtAdicional(4) 5\nclick btnAceptar\n"
                           "expect-message Problemas al conteo de dinero!\nanswer ok\n" +
                           std::string(kLeave));
    if (!std::filesystem::exists(folder / "CHOSEN.png")) std::ofstream(folder / "CHOSEN.png").put('1');
    other.join();
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(stored("01"), std::nullopt);
}

// exitStatus 1: the desk is not in the user's list.
struct DeskListCase {
    const char* user;
    const char* desk;
    int exitStatus;
};

void PrintTo(const DeskListCase& c, std::ostream* os) { *os << "user " << c.user << " " << c.desk; }

class MoneyCountDeskList : public MoneyCount, public ::testing::WithParamInterface<DeskListCase> {};

TEST_P(MoneyCountDeskList, FollowsTheAllDesksSwitch) {
    const DeskListCase& c = GetParam();
    logIn(c.user);
    const std::string question = std::string_view(c.desk) == "CAJA PRINCIPAL"
                                     ? "expect-message Desea Borrar el Conteo de Dinero?\nanswer no\n"
                                     : "";
    const auto run = count("pick cmbCaja " + std::string(c.desk) + "\n" + question + std::string(kLeave));
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.transcript << run.diagnostics;
    if (std::string_view(c.desk) == "CAJA FISCAL") {
        // The fiscal desk cuts on its own printer's last two digits.
        EXPECT_EQ(station.item(items::kImpresoraParaCortesXZ).text(), "10");
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyCount, MoneyCountDeskList,
                         ::testing::Values(DeskListCase{"1111", "CAJA PRINCIPAL", 0},
                                           DeskListCase{"1111", "CAJA BARRA", 1}, DeskListCase{"1234", "CAJA BARRA", 0},
                                           DeskListCase{"1234", "CAJA FISCAL", 0}),
                         ostrel::testing::CaseNamer());

TEST_F(MoneyCount, ThePrintGoesThroughTheCountReportOnTheChosenPrinter) {
    // Desk 02's closing-report printer prints with COPY.
    const records::Record<records::Cajas> desk(*station.find("CAJAS", "02"));
    records::Record<records::Impresoras> printer(
        *station.find("IMPRESORAS", desk.code(records::Cajas::closingReportPrinter)));
    printer.setText(records::Impresoras::commandBefore, "COPY");
    printer.setText(records::Impresoras::commandAfter, "LPT1");
    station.put("IMPRESORAS", printer.bytes());
    // The desk's closing-report printer is chosen for it; then one without a text before the file name.
    const auto run = count("pick cmbCaja CAJA BARRA\ntype txtCantidad(3) 2\n" + std::string(kSaved) +
                           "answer yes\n"
                           "pick cmbCaja CAJA BARRA\nexpect-message Desea Borrar el Conteo de Dinero?\nanswer no\n"
                           "pick cmbImpresoraCierre BIXOLON 350\n" +
                           std::string(kSaved) + "answer yes\nexpect-message Comandos de impresora inválidos!\n" +
                           "answer ok\n" + std::string(kLeave));
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_NE(run.transcript.find("open FRMREPCONTARDINERO"), std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find(R"(command start "COPY REPORTES\\CONTEO.TXT      LPT1")"), std::string::npos)
        << run.transcript;
    EXPECT_TRUE(std::filesystem::exists(station.workdir().path() / "REPORTES" / "CONTEO.TXT"));
}

// Rows follow the denominations file: its first 14 in code order, the rest hidden.
class MoneyCountRows : public MoneyCount, public ::testing::WithParamInterface<int> {};

TEST_P(MoneyCountRows, FollowTheDenominationsFile) {
    const int records = GetParam();
    std::vector<std::string> denominations;
    for (int n = 1; n <= records; ++n) {
        records::Record<records::Denominaciones> r;
        r.setText(records::Denominaciones::denominationCode, (n < 10 ? "0" : "") + std::to_string(n));
        r.setText(records::Denominaciones::caption, "D" + std::to_string(n));
        r.move(records::Denominaciones::faceValue, d(n, 0));
        denominations.emplace_back(r.bytes());
    }
    station.load("DENOMINACIONES", denominations);
    const int shown = std::min(records, 14);
    std::string script = "pick cmbCaja CAJA BARRA\n";
    for (int n = 1; n <= 14; ++n)
        script += "expect-visible txtCantidad(" + std::to_string(n) + ") " + (n <= shown ? "yes" : "no") + "\n";
    if (shown > 0)
        script += "expect-caption btnDenominacion(" + std::to_string(shown) + ") D" + std::to_string(shown) +
                  "\ntype txtCantidad(" + std::to_string(shown) + ") 2\n";
    script += "key Enter\n";  // the last row, or with none the first additional box, to the next
    const auto run = count(script + std::string(kSaved) + "answer no\n" + std::string(kLeave));
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    records::Record<ConteoDinero> saved(*stored("02"));
    EXPECT_EQ(saved.number(ConteoDinero::cash), d(2 * shown, 0));
}

INSTANTIATE_TEST_SUITE_P(MoneyCount, MoneyCountRows, ::testing::Values(0, 9, 16),
                         [](const ::testing::TestParamInfo<int>& named) {
                             return std::to_string(named.param) + "Denominations";
                         });

// Files that cannot be read: the message names them and a form that cannot
// read its face values does not open; a missing one only empties its list,
// and a desk whose count could not be read is not saved.
TEST_F(MoneyCount, UnreadableFilesAreNamedAndStopTheSave) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "damaged files on this machine";
    platform::data::drainStorePool();
    const auto data = station.workdir().path() / "DATA";
    for (const char* damaged : {"DENOMINACIONES", "CONTEODINERO"})
        std::ofstream(data / (std::string(damaged) + ".DAT"), std::ios::binary | std::ios::trunc)
            << "no es un archivo de datos, sino texto que lo reemplaza por completo";
    ostrel::testing::removeDataFile(station.workdir().path(), "IMPRESORAS");
    auto run = count("expect-message Problemas al leer DENOMINACIONES: archivo dañado (93)!\nanswer ok\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;

    platform::data::drainStorePool();
    std::filesystem::remove(data / "DENOMINACIONES.DAT");  // missing now: an empty list
    ostrel::testing::removeDataFile(station.workdir().path(), "DENOMINACIONES");
    run = count(
        "expect-visible txtCantidad(1) no\n"
        "pick cmbCaja CAJA BARRA\nexpect-message Problemas al leer CONTEODINERO: archivo dañado (93)!\nanswer ok\n"
        "type txtAdicional(2) 10\nclick btnAceptar\nexpect-message Seleccione la caja a contar!\nanswer ok\n" +
        std::string(kLeave));
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}

// The totals rule over its worked values.
TEST(CountTotals, RowsCutFundUnsignedAndTheBoxThatOverflows) {
    using forms::closing::CountInputs;
    using forms::closing::totalCount;
    CountInputs in;
    in.quantities = {d(3, 0), d(250, 2)};
    in.faceValues = {d(125, 3), d(20, 0)};
    in.additional = {d(10000, 2), d(0, 2), d(0, 2), d(0, 2), d(125075, 2), d(0, 2), d(1000, 2)};
    in.exchangeFactor1 = d(3650, 2);
    auto t = totalCount(in);
    ASSERT_FALSE(t.tooLarge);
    EXPECT_EQ(t.rowAmounts, (std::vector<Decimal>{d(37, 2), d(5000, 2)}));  // 0,375 cut
    EXPECT_EQ(t.cash, d(4963, 2));                                          // |50,37 - 100,00|
    EXPECT_TRUE(t.fundAboveCash);
    EXPECT_EQ(t.countTotal, d(4963 + 125075 + 36500, 2));
    EXPECT_EQ(t.foreignCurrency, d(1000, 2));

    in.quantities = {d(0, 0), d(50000000, 0)};  // 1.000.000.000,00: ten integer digits
    t = totalCount(in);
    ASSERT_TRUE(t.tooLarge);
    EXPECT_TRUE(t.tooLarge->quantityBox);
    EXPECT_EQ(t.tooLarge->box, 2);
}

// Every control of the frame has its own place: no two overlap.
TEST(MoneyCountFrame, NoTwoControlsOverlap) {
    const auto* form = StationFixture::systemCatalog().find("frmContarDinero");
    ASSERT_NE(form, nullptr);
    struct Box {
        std::string name;
        int left, top, right, bottom;
    };
    std::vector<Box> boxes;
    for (const auto& c : form->controls)
        boxes.push_back(
            {c.name + "(" + std::to_string(c.index) + ")", c.left, c.top, c.left + c.width, c.top + c.height});
    for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            const Box& x = boxes[a];
            const Box& y = boxes[b];
            EXPECT_FALSE(x.left < y.right && y.left < x.right && x.top < y.bottom && y.top < x.bottom)
                << x.name << " over " << y.name;
        }
    EXPECT_GE(boxes.size(), 80u);  // array elements included
}

}  // namespace
