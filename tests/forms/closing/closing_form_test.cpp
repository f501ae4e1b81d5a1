// frmCierreCaja driven headless over the hand-computed desk-day (desk_day.h)
// with a frozen clock: the opening, the figures on the screen, the X and Z
// runs with their report, print and fiscal cut, every refusal, and the
// "Solo Fiscal" buttons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "forms/closing/closing_figures.h"
#include "forms/common/record_access.h"
#include "platform/data/fault_seams.h"
#include "records/cierres.h"
#include "tests/forms/closing/desk_day.h"
#include "tests/support/armed_faults.h"
#include "tests/support/case_name.h"
#include "tests/support/folder_station.h"
#include "tests/support/read_faults.h"

namespace {

using namespace deskday;
using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;

// The clock is frozen before the form is expected, so the day and the time 18304512 that a closing
// record takes are known to the tests.
constexpr const char* kStart = "clock 20261214 18304512\nexpect-form frmCierreCaja\n";
// Chooses desk 01. Being a plain literal, it has to be wrapped in std::string before another
// literal can be added to it.
constexpr const char* kChoose = "pick cmbCaja CAJA PRINCIPAL\n";

// Reads bytes as they are, without line-end translation, since reports are compared exactly. A
// file that cannot be opened gives an empty string, so a report that was never written shows up as
// a mismatch in the caller.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The golden file `name`; with OSTREL_UPDATE_GOLDEN set, `made` replaces it first.
std::string golden(const std::string& name, const std::string& made) {
    // The path goes through the source tree, so an update changes the golden file kept there and
    // not a copy in the build folder.
    const auto path = std::filesystem::path(OSTREL_SOURCE_DIR) / "tests/forms/closing/golden" / name;
    // The variable only has to exist; its value is not looked at. The temporary stream is closed
    // at the end of this statement, so the read below sees the whole new file. The caller's
    // comparison then holds by construction, and the changed golden file has to be looked over by
    // hand.
    if (std::getenv("OSTREL_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << made;
    return readFile(path);
}

// Puts the clock and the wait for the form in front of each script. An exit status of 0 means the
// script was followed to its end, which is why the tests assert it first and print the transcript
// when it fails.
StationRun closing(StationFixture& station, const std::string& script) {
    return station.run(std::string(kStart) + script, "frmCierreCaja");
}

// Plain substring search over the whole transcript: it tells that something happened, not when or
// how often.
bool has(const StationRun& run, const std::string& text) { return run.transcript.find(text) != std::string::npos; }

TEST(ClosingForm, TheDeskDayOnTheScreen) {
    StationFixture station({.demo = false});
    load(station);
    // The same hand-computed amounts as in the figures test, now as text: comma for decimals,
    // point for thousands (8.284,00) and counts filled to three digits. Differences are shown
    // without their sign, so the -5 of the credits reads 5,00 and only the colour tells that it is
    // short. Without a second argument load gives the X form, where the Z-only button is hidden.
    const auto run = closing(station, std::string(kChoose) + "expect-text lblEfectivoCaja 200,00\n"
                                                             "expect-text lblCreditosCaja 10,00\n"
                                                             "expect-text lblDivisasCaja 109,50\n"
                                                             "expect-text lblEfectivo 150,00\n"
                                                             "expect-text lblDebitos 152,00\n"
                                                             "expect-text lblCreditos 15,00\n"
                                                             "expect-text lblDivisas 100,00\n"
                                                             "expect-text lblDivisas1 2,74\n"
                                                             "expect-text lblDivisas2 75,60\n"
                                                             "expect-text lblDivisas3 8.284,00\n"
                                                             "expect-text lblPropinas 5,00\n"
                                                             "expect-text lblGastos 42,50\n"
                                                             "expect-text lblIgtf 3,00\n"
                                                             "expect-text lblTotal 445,10\n"
                                                             "expect-text lblNroAnulados 001\n"
                                                             "expect-text lblAnulados 50,00\n"
                                                             "expect-text lblNroPorCobrar 001\n"
                                                             "expect-text lblPorCobrar 92,80\n"
                                                             "expect-text lblNroNoCobrados 001\n"
                                                             "expect-text lblNoCobrados 50,40\n"
                                                             "expect-text lblNroCancelados 003\n"
                                                             "expect-text lblCancelados 453,60\n"
                                                             "expect-text lblNroCxCCobradas 002\n"
                                                             "expect-text lblCxCCobradas 40,00\n"
                                                             "expect-text lblNroMesasAbiertas 002\n"
                                                             "expect-text lblMesasAbiertas 65,50\n"
                                                             "expect-text lblSubtotalResumen 480,00\n"
                                                             "expect-text lblIvaResumen 76,80\n"
                                                             "expect-text lblSubtotalIvaResumen 556,80\n"
                                                             "expect-text lblMesonerosResumen 40,00\n"
                                                             "expect-text lblTotalResumen 596,80\n"
                                                             "expect-text lblEfectivoDiferencia 50,00\n"
                                                             "expect-text lblCreditosDiferencia 5,00\n"
                                                             "expect-text lblDivisasDiferencia 9,50\n"
                                                             "expect-enabled btnSoloReporteX yes\n"
                                                             "expect-visible btnSoloReporteZ no\n"
                                                             "click btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // Choosing the desk also leaves its code and the printer for the cuts in shared items, which
    // are still readable after the form has closed.
    EXPECT_EQ(station.item(records::items::kCajaGlobalExternal).text(), "01");
    EXPECT_EQ(station.item(records::items::kImpresoraParaCortesXZ).text(), "10");
    // Colours are in the Windows order with red in the lowest byte, so 0x0000FF is red and
    // 0xFF0000 is blue. Only a negative difference is red; zero goes with the positive ones.
    EXPECT_EQ(forms::closing::differenceColour(d("-5")), 0x0000FFu);  // red
    EXPECT_EQ(forms::closing::differenceColour(d("0")), 0xFF0000u);   // blue
    EXPECT_EQ(forms::closing::differenceColour(d("50")), 0xFF0000u);
}

TEST(ClosingForm, OpeningListsAndSwitches) {
    StationFixture station({.demo = false});
    load(station, "CORTE Z");
    // Only the station's own desk for a user without the all-desks switch;
    // the closing lock hides the figures and "Ejecutar"; desk switch 208 at
    // 0 takes the value right away for this login only.
    std::string person = user("1234", "CARMEN ROJAS");
    // User records are fixed-width text, and each switch is a single character at its offset;
    // changing it in place keeps the length and all the other fields.
    person[records::Usuarios::anyStationSwitch.offset] = '0';
    person[records::Usuarios::blindClosing.offset] = '1';
    // Set after load, so this user replaces whatever load left in the item. The same goes for the
    // desk record below.
    station.item(records::items::kRegUsrPar).set(person);
    std::string desk01 = desk({.code = "01", .name = "CAJA PRINCIPAL"});
    desk01[records::Cajas::collectedAmountsShown.offset] = '0';
    station.item(records::items::kReg07Par).set(desk01);
    // The Z form hides the X-only button, and its own button stays disabled until a desk has been
    // chosen.
    const auto run = closing(station, "expect-visible btnSoloReporteZ yes\n"
                                      "expect-enabled btnSoloReporteZ no\n"
                                      "expect-visible btnSoloReporteX no\n"
                                      "expect-visible btnAceptar no\n"
                                      "expect-visible lblEfectivo no\n"
                                      "expect-visible cmbImpresoraCierre no\n"
                                      "expect-visible TxtPorcentajeTumbarMesonero no\n"
                                      "pick cmbCaja CAJA PRINCIPAL\n"
                                      "expect-enabled btnSoloReporteZ yes\n"
                                      "click btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // The desk's switch at 0 has overwritten the user's right in the item. ValueBoxes below goes
    // through the combinations.
    EXPECT_EQ(station.item(records::items::kRegUsrPar).text()[records::Usuarios::seesCollectedAmounts.offset], '0');

    // Desk 02 is not offered to this user.
    const auto other = closing(station, "pick cmbCaja CAJA BARRA\n");
    EXPECT_NE(other.exitStatus, 0);
}

// The value boxes show only when the station desk's switch 208 and the user's
// right 142 are both set; a desk switch at 0 (or blank) takes the right away
// for this login, a right at 0 stays as it is. The count's boxes always show.
struct ValueBoxesCase {
    // Single characters as they stand in the two records, the desk's switch first.
    char deskSwitch, userRight;
    bool shown;
    // What the user item holds after the run; it differs from userRight only where the desk takes
    // the right away.
    char rightAfter;
};
// A letter or another digit counts as set, and is left as it was: with a desk switch of 1 and a
// right of A the boxes show and the right is still A. With a right of 0 there is nothing to take
// away, so it stays 0.
const ValueBoxesCase kValueBoxesCases[] = {
    {'0', '1', false, '0'}, {'1', '0', false, '0'}, {' ', '1', false, '0'},
    {'1', '1', true, '1'},  {'1', 'A', true, 'A'},  {'A', '7', true, '7'},
};

// Writes a blank switch as a word, since a bare space could not be seen in a failure message.
void PrintTo(const ValueBoxesCase& c, std::ostream* os) {
    *os << "desk switch " << (c.deskSwitch == ' ' ? std::string("blank") : std::string(1, c.deskSwitch)) << " right "
        << c.userRight;
}

class ValueBoxes : public ::testing::TestWithParam<ValueBoxesCase> {};

TEST_P(ValueBoxes, ShowByDeskSwitchAndUserRight) {
    const ValueBoxesCase& c = GetParam();
    StationFixture station({.demo = false});
    load(station);
    std::string person = user("1234", "CARMEN ROJAS");
    // The right is changed only in the item of the logged-in user. The record in the users file
    // keeps its 1, which the check at the end relies on.
    person[records::Usuarios::seesCollectedAmounts.offset] = c.userRight;
    station.item(records::items::kRegUsrPar).set(person);
    std::string desk01 = desk({.code = "01", .name = "CAJA PRINCIPAL"});
    desk01[records::Cajas::collectedAmountsShown.offset] = c.deskSwitch;
    station.item(records::items::kReg07Par).set(desk01);
    const std::string shown = c.shown ? "yes" : "no";
    std::string script = kChoose;
    // Boxes from the sales, the counts, the summary and the differences, so that a group left out
    // of the switch is noticed.
    for (const char* box : {"lblCobrado", "lblEfectivo", "lblTotal", "lblNroAnulados", "lblMesasAbiertas",
                            "lblNroCancelados", "lblCancelados", "lblTotalResumen", "lblOtrosDiferencia"})
        script += std::string("expect-visible ") + box + " " + shown + "\n";
    // These do not depend on the case: the counted amounts, the captions, the summary frame and
    // the button that runs the cut stay visible even when the values are hidden.
    script += "expect-visible lblEfectivoCaja yes\nexpect-visible lblTotalCaja yes\n"
              "expect-visible EtEfectivo yes\nexpect-visible FrameResumen yes\nexpect-visible btnAceptar yes\n"
              "click btnSalir\n";
    const auto run = closing(station, script);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.item(records::items::kRegUsrPar).text()[records::Usuarios::seesCollectedAmounts.offset],
              c.rightAfter);
    // The users file keeps the right.
    const auto stored = station.find("USUARIOS", "1234        ");
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)[records::Usuarios::seesCollectedAmounts.offset], '1');
}

INSTANTIATE_TEST_SUITE_P(ClosingForm, ValueBoxes, ::testing::ValuesIn(kValueBoxesCases), ostrel::testing::CaseNamer());

// The counters record is only read: the run completes while another station
// holds it, and an X leaves it as it was.
TEST(ClosingForm, AnXRunWritesAndPrintsTheReportThenTheFiscalX) {
    StationFixture station({.demo = false});
    load(station);
    // Kept whole, to compare every byte after the run and not just the closing number.
    const auto counters = station.find("CONSECUTIVOS", "01");
    // The lock is taken under another station's name, so to the form it is a record held
    // elsewhere. The held object lives until the end of the test and so covers the entire run.
    platform::data::DataContext other = station.data();
    other.station = "OTRA";
    forms::common::HeldRecord<records::Consecutivos> held(other, "01");
    ASSERT_TRUE(held.held());
    // The form closes by itself after the cut, so the script has no click on btnSalir. The loaded
    // day has an unpaid document and open orders: an X goes through with them, while a Z refuses.
    const auto run = closing(station, std::string(kChoose) +
                                          "click btnAceptar\n"
                                          "expect-message Está Seguro de Imprimir el CORTE X del Sistema?\n"
                                          "answer yes\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // The report is named after the closing number, 41 filled to eight digits.
    const std::string report = readFile(station.workdir().path() / "REPORTES" / "CI-00000041.TXT");
    EXPECT_EQ(report, golden("CI-00000041_X.TXT", report));
    // The transcript writes each backslash doubled, and the C++ literal doubles it once more,
    // hence the four.
    EXPECT_TRUE(has(run, "command start \"PRINT /D:CAJA1 REPORTES\\\\CI-00000041.TXT\"")) << run.transcript;
    EXPECT_TRUE(has(run, "command start \"BIXOLON.EXE    SendCmd(I0X)\"")) << run.transcript;
    EXPECT_TRUE(has(run, "close FRMCIERRECAJA"));
    EXPECT_EQ(station.find("CONSECUTIVOS", "01"), counters);  // an X never advances the counter
}

// Ends on the Z question without an answer, so that each test can go on with its own yes or no.
constexpr const char* kZRun = "click btnAceptar\n"
                              "expect-message Está Seguro de Imprimir el CORTE Z del Sistema?\n"
                              "answer yes\n"
                              "expect-message Desea Borrar Ventas e Inicializar la Caja?\n";

// Yes to the Z question moves the desk's day into history under the number
// read at the start, says so, and still offers the printer's Z.
TEST(ClosingForm, AZRunMovesTheDeskIntoHistoryThenOffersTheFiscalZ) {
    StationFixture station({.demo = false});
    load(station, "CORTE Z");
    // Documents 0 and 1 belong to desk 01 and document 6 to desk 02, which shows that only the
    // chosen desk is moved. With an unpaid document or an open order left in, the run would stop
    // at "Mesas Abiertas o Facturas no Cobradas!".
    station.load(records::FacturasT::file, {documents()[0], documents()[1], documents()[6]});  // nothing unpaid
    station.load(records::PedidosT::file, {});
    const auto run = closing(station, std::string(kChoose) + kZRun +
                                          "answer yes\n"
                                          "expect-message Ventas Borradas y Caja Inicializada con Exito!\n"
                                          "answer ok\n"
                                          "expect-message Está Seguro de realizar el CORTE Z de la Impresora?\n"
                                          "answer yes\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const std::string report = readFile(station.workdir().path() / "REPORTES" / "CI-00000041.TXT");
    // 16 characters are the seven of "CORTE Z", a blank and the eight digits of the number. If the
    // title is not in the report, substr throws and the test fails.
    EXPECT_EQ(report.substr(report.find("CORTE Z"), 16), "CORTE Z 00000041");
    EXPECT_TRUE(has(run, "command start \"BIXOLON.EXE    SendCmd(I0Z)\""));
    EXPECT_FALSE(station.find("FACTURAS-T", "0100000001"));
    EXPECT_TRUE(station.find("FACTURAS-T", "0200000001"));
    const auto moved = station.find("HISTORICO-T", "0100000001");
    ASSERT_TRUE(moved);
    // The moved document carries the number of the closing that took it, eight digits from offset
    // 96.
    EXPECT_EQ(moved->substr(96, 8), "00000041");
    // The key is the desk 01, the eight digits of the frozen day and the closing number 00000041.
    // It stands from offset 1 of the record, so the fields checked below start at offset 19, with
    // the time of the frozen clock.
    const auto closingRecord = station.find("CIERRES", "012026121400000041");
    ASSERT_TRUE(closingRecord);
    EXPECT_EQ(closingRecord->substr(19, 8), "18304512");
    // The first and the last document of the closing, ten characters each, side by side. The
    // document of desk 02 is not in the range.
    EXPECT_EQ(closingRecord->substr(27, 20), "01000000010100000002");
    EXPECT_EQ(closingRecord->substr(47, 30), "CARMEN ROJAS                  ");
    EXPECT_EQ(closingRecord->substr(77, 13), "0000000037800");
    // The report, the history and the closing record were all written under 41; the counter then
    // stands at 42 for the next Z.
    EXPECT_EQ(station.find("CONSECUTIVOS", "01")->substr(75, 8), "00000042");
    // The desk's money count and its expenses go with the day, while the expenses of desk 02 stay
    // for its own closing.
    EXPECT_FALSE(station.find("CONTEODINERO", "01"));
    EXPECT_TRUE(station.find("GASTOS", "0210000000"));
    EXPECT_FALSE(station.find("GASTOS", "0110000000"));
}

// No at the Z question changes no file, and the printer's Z is still offered.
TEST(ClosingForm, AZDeclinedChangesNothing) {
    StationFixture station({.demo = false});
    load(station, "CORTE Z");
    // Only paid documents and no open orders, so the run gets as far as the Z question.
    station.load(records::FacturasT::file, {documents()[0], documents()[1]});
    station.load(records::PedidosT::file, {});
    const auto counters = station.find("CONSECUTIVOS", "01");
    const auto run = closing(station, std::string(kChoose) + kZRun +
                                          "answer no\n"
                                          "expect-message Está Seguro de realizar el CORTE Z de la Impresora?\n"
                                          "answer no\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // Besides the message, the files are checked one by one: the document still in the day, no
    // copy in history, no closing record and the counters unchanged.
    EXPECT_FALSE(has(run, "Ventas Borradas"));
    EXPECT_TRUE(station.find("FACTURAS-T", "0100000001"));
    EXPECT_FALSE(station.find("HISTORICO-T", "0100000001"));
    EXPECT_FALSE(station.find("CIERRES", "012026121400000041"));
    EXPECT_EQ(station.find("CONSECUTIVOS", "01"), counters);
}

// A counter another station holds past its wait stops the Z before anything
// is deleted, told once as a failure of the files (the form stays for
// another try), with no success and no printer's Z after it; the copies are
// there, and the next Z takes the same number.
TEST(ClosingForm, AZWhileTheCountersAreHeldThenItsRerun) {
    StationFixture station({.demo = false});
    load(station, "CORTE Z");
    station.load(records::FacturasT::file, {documents()[0], documents()[1]});
    station.load(records::PedidosT::file, {});
    const auto counters = station.find("CONSECUTIVOS", "01");
    // Status 99 is the lock held by the other station. The message also says how far the run got:
    // the history was written, but nothing after it. The form is still there afterwards and is
    // left with btnSalir.
    const std::string stopped = std::string(kChoose) + kZRun +
                                "answer yes\n"
                                "expect-message Histórico de la caja 01 grabado; no se pudo seguir: Problemas al leer "
                                "CONSECUTIVOS: registro 01 bloqueado por otra estación (99)!\n"
                                "answer ok\nexpect-form frmCierreCaja\nclick btnSalir\n";
    {
        // This block bounds the life of the lock: held is destroyed at its end, so the second run
        // below finds the counters free.
        platform::data::DataContext other = station.data();
        other.station = "OTRA";
        forms::common::HeldRecord<records::Consecutivos> held(other, "01");
        ASSERT_TRUE(held.held());
        const auto run = closing(station, stopped);
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        EXPECT_FALSE(has(run, "Ventas Borradas"));
    }
    // The document is in both files at this point, copied but not yet deleted, so nothing is lost
    // by stopping here.
    EXPECT_TRUE(station.find("HISTORICO-T", "0100000001"));
    EXPECT_TRUE(station.find("FACTURAS-T", "0100000001"));
    EXPECT_EQ(station.find("CONSECUTIVOS", "01"), counters);
    const auto run = closing(station, std::string(kChoose) + kZRun +
                                          "answer yes\n"
                                          "expect-message Ventas Borradas y Caja Inicializada con Exito!\n"
                                          "answer ok\n"
                                          "expect-message Está Seguro de realizar el CORTE Z de la Impresora?\n"
                                          "answer no\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // The rerun meets its own copies in history and still succeeds. They carry 41 because the
    // counter was never advanced.
    EXPECT_EQ(station.find("HISTORICO-T", "0100000001")->substr(96, 8), "00000041");
    EXPECT_FALSE(station.find("FACTURAS-T", "0100000001"));
}

// Two Z cuts of one desk in a row: two reports, two numbers, two closing records.
TEST(ClosingForm, TwoZCutsInARowTakeTwoNumbers) {
    StationFixture station({.demo = false});
    load(station, "CORTE Z");
    station.load(records::FacturasT::file, {documents()[0]});
    station.load(records::PedidosT::file, {});
    // Used for both cuts: the texts do not contain the number, so the same script fits 41 and 42.
    const std::string z = std::string(kChoose) + kZRun +
                          "answer yes\n"
                          "expect-message Ventas Borradas y Caja Inicializada con Exito!\n"
                          "answer ok\n"
                          "expect-message Está Seguro de realizar el CORTE Z de la Impresora?\n"
                          "answer no\n";
    ASSERT_EQ(closing(station, z).exitStatus, 0);
    // The first Z took document 0 out of the day, so this is the only one the second cut finds.
    // Without it the second run would meet a zero total and never ask.
    station.put(records::FacturasT::file, documents()[1]);
    const auto second = closing(station, z);
    ASSERT_EQ(second.exitStatus, 0) << second.transcript << second.diagnostics;
    // The counter goes 41, 42, 43: each cut uses the number it reads and leaves the next one. Both
    // closing records share the desk and the day, so only the number keeps their keys apart.
    for (const char* number : {"00000041", "00000042"}) {
        const std::string report = readFile(station.workdir().path() / "REPORTES" /
                                            ("CI-" + std::string(number) + ".TXT"));
        EXPECT_EQ(report.substr(report.find("CORTE Z"), 16), "CORTE Z " + std::string(number));
        EXPECT_TRUE(station.find("CIERRES", "0120261214" + std::string(number)));
    }
    EXPECT_EQ(station.find("HISTORICO-T", "0100000002")->substr(96, 8), "00000042");
    EXPECT_EQ(station.find("CONSECUTIVOS", "01")->substr(75, 8), "00000043");
}

// The Z over four documents of desk 01 (paid, paid, annulled, sent to
// receivables) and one of desk 02, nothing open.
void zDay(StationFixture& station) {
    load(station, "CORTE Z");
    const auto day = documents();
    // day[3] and day[5] are left out, so that no open business stops the Z. day[6] is the document
    // of desk 02 that has to stay behind.
    station.load(records::FacturasT::file, {day[0], day[1], day[2], day[4], day[6]});
    station.load(records::PedidosT::file, {});
}

// Starts with the yes that kZRun still needs, so the two are joined directly. The printer's Z is
// declined at the end, to leave only the work on the files.
constexpr const char* kZDone = "answer yes\n"
                               "expect-message Ventas Borradas y Caja Inicializada con Exito!\n"
                               "answer ok\n"
                               "expect-message Está Seguro de realizar el CORTE Z de la Impresora?\n"
                               "answer no\n";

// Desk 01's four documents in history (once: history keys are unique) and
// out of the day files.
bool zDayMoved(const StationFixture& station) {
    // Both conditions are needed: a document that was copied but not deleted, or deleted without a
    // copy, makes the day count as not moved.
    for (const char* id : {"0100000001", "0100000002", "0100000003", "0100000005"})
        if (station.find("FACTURAS-T", id) || !station.find("HISTORICO-T", id)) return false;
    return static_cast<bool>(station.find("FACTURAS-T", "0200000001"));
}

// The Z with one of the reads of its run ("Ejecutar" on) failing, at every
// read: "con Exito" only once the day is in history and out of the day
// files, a problem told otherwise (a receivable passed over, say); a Z that
// left the day unmoved names the file that failed, and the next Z moves the
// rest of the day (finishing the closing when it was recorded).
TEST(FailedReadIssue, AZNeverSaysDoneUnlessTheDayIsMoved) {
    const std::string z = std::string(kChoose) + kZRun + kZDone;
    // Two whole runs are measured first, one that only chooses the desk and one that completes the
    // Z. Their difference is the number of reads that belong to the cut.
    int chosen = 0, reads = 0;  // reads up to the desk's choice, and in all
    for (const auto& [script, count] : {std::pair{std::string(kChoose) + "click btnSalir\n", &chosen},
                                        std::pair{z, &reads}}) {
        StationFixture station({.demo = false});
        zDay(station);
        // The counter runs on from one run to the next, so each run is measured as a difference.
        const auto start = platform::data::readsSoFar();
        const auto run = closing(station, script);
        *count = static_cast<int>(platform::data::readsSoFar() - start);
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    }
    // n counts from the end of the desk's choice. If the choice took 40 reads, n = 3 makes the
    // 43rd read of the run fail, which is already part of the cut.
    for (const int n : ostrel::testing::readPoints(reads - chosen)) {
        SCOPED_TRACE("read " + std::to_string(n) + " of " + std::to_string(reads - chosen) + " failed");
        // A fresh station for each point, because a failed run can leave the day half moved.
        StationFixture station({.demo = false});
        zDay(station);
        ostrel::testing::ArmedReadFault readFault(static_cast<std::uint64_t>(chosen + n));
        // The exit status is not asserted here: the message about a failed read is not in the
        // script, so the run may well leave it.
        const auto faulted = closing(station, z);
        // Disarmed before the test looks at the files itself, so that no fault falls on the checks
        // or on the next run.
        readFault.disarm();
        const std::string failed = ostrel::testing::failedRead(faulted);
        // An empty name would mean that no read failed, and the checks below would prove nothing
        // for this point.
        ASSERT_NE(failed, "") << faulted.transcript << faulted.diagnostics;
        const bool moved = zDayMoved(station);
        // A failure and a completed Z can go together, as when the failing read comes after the
        // day was moved. The success message therefore demands a moved day, and its absence
        // demands that a problem was told.
        if (has(faulted, "Ventas Borradas")) {
            EXPECT_TRUE(moved) << faulted.transcript;
        } else {
            EXPECT_TRUE(ostrel::testing::toldOfProblem(faulted)) << faulted.transcript << faulted.diagnostics;
        }
        // With the day unmoved, a general message is not enough: it has to name the file whose
        // read failed.
        if (!moved) {
            EXPECT_TRUE(ostrel::testing::toldOfProblem(faulted, failed)) << faulted.transcript << faulted.diagnostics;
            // A closing recorded before the failure is finished by the next Z.
            const auto recorded = station.find("CIERRES", "012026121400000041");
            // The first character of the closing record marks a closing that was recorded while
            // the day's files were still to be cleared. In that state the form asks other
            // questions, so the next run needs the script for finishing instead of z.
            const bool pending = recorded && (*recorded)[0] == records::Cierres::purgePending;
            const auto next = closing(station, pending ? std::string(kChoose) + deskday::finishingZ() : z);
            EXPECT_EQ(next.exitStatus, 0) << next.transcript << next.diagnostics;
            EXPECT_TRUE(zDayMoved(station));
        }
        // Stops at the first failing point, since the later ones would mostly repeat the same
        // failure with long transcripts.
        if (::testing::Test::HasFailure()) return;
    }
}

// The X with one of the reads after its question failing, at spread reads:
// the question asked before the read never keeps the failure unsaid.
TEST(FailedReadIssue, AnXToldOfAReadThatFailsAfterItsQuestion) {
    const std::string question = std::string(kChoose) + "click btnAceptar\n"
                                                        "expect-message Está Seguro de Imprimir el CORTE X del Sistema?\n";
    // asked is measured on a run that answers no and leaves, reads on one that answers yes. The
    // reads between the two come after the confirmation.
    int asked = 0, reads = 0;  // reads up to the question, and in all
    for (const auto& [script, count] :
         {std::pair{question + "answer no\nclick btnSalir\n", &asked}, std::pair{question + "answer yes\n", &reads}}) {
        StationFixture station({.demo = false});
        load(station);
        const auto start = platform::data::readsSoFar();
        const auto run = closing(station, script);
        *count = static_cast<int>(platform::data::readsSoFar() - start);
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    }
    // Without reads after the question the loop below would have no point to test.
    ASSERT_GT(reads, asked);
    for (const int n : ostrel::testing::readPoints(reads - asked)) {
        SCOPED_TRACE("read " + std::to_string(n) + " of " + std::to_string(reads - asked) + " after the question");
        StationFixture station({.demo = false});
        load(station);
        // Counted from the start of the run, so the reads before the question go through and the
        // question is asked as usual.
        ostrel::testing::ArmedReadFault readFault(static_cast<std::uint64_t>(asked + n));
        const auto faulted = closing(station, question + "answer yes\n");
        readFault.disarm();
        const std::string failed = ostrel::testing::failedRead(faulted);
        ASSERT_NE(failed, "") << faulted.transcript << faulted.diagnostics;
        // The message has to name the file that failed, as for a Z whose day was not moved.
        EXPECT_TRUE(ostrel::testing::toldOfProblem(faulted, failed)) << faulted.transcript << faulted.diagnostics;
        if (::testing::Test::HasFailure()) return;
    }
}

// A desk whose expenses cannot be read shows no figures and offers no cut:
// the file's message, then the desk chosen again once the file is back.
TEST(ClosingForm, ADeskWithAnUnreadableFileShowsNoFigures) {
    // The test overwrites the data file on disk, which it can only do when no test server is set.
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "a damaged file on this machine";
    StationFixture station({.demo = false});
    load(station);
    // Pooled connections are closed first, so that none goes on working with the file as it was
    // before it is overwritten.
    platform::data::drainStorePool();
    const auto gastos = station.workdir().path() / "DATA" / "GASTOS.DAT";
    std::ofstream(gastos, std::ios::binary) << "esto no es un archivo de datos, sino texto que lo reemplaza";
    // The failed read undoes the choice of desk: the amounts are 0,00, the X button is disabled,
    // and "Ejecutar" answers as if no desk had been picked. A cut over half-read figures is thus
    // impossible, and no command is started.
    auto run = closing(station, std::string(kChoose) +
                                    "expect-message Problemas al leer GASTOS: archivo dañado (93)!\nanswer ok\n"
                                    "expect-text lblEfectivoCaja 0,00\nexpect-text lblTotal 0,00\n"
                                    "expect-enabled btnSoloReporteX no\n"
                                    "click btnAceptar\nexpect-message Seleccione la caja a cerrar!\nanswer ok\n"
                                    "click btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_FALSE(has(run, "command start")) << run.transcript;

    platform::data::drainStorePool();
    std::filesystem::remove(gastos);
    // The same script step now brings the expenses of 42,50 and enables the button, so the earlier
    // failure leaves nothing behind that blocks the desk.
    run = closing(station, std::string(kChoose) + "expect-text lblGastos 42,50\nexpect-enabled btnSoloReporteX yes\n"
                                                  "click btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}

// With the counters restarting, the day's closing 00000000 is replaced: said
// before the Z question.
TEST(ClosingForm, AClosingRecordAboutToBeReplacedIsSaid) {
    StationFixture station({.demo = false});
    load(station, "CORTE Z");
    station.load(records::FacturasT::file, {documents()[0]});
    station.load(records::PedidosT::file, {});
    // A counter at zero makes this cut take the number 00000000, for which a record of the same
    // desk and day is put in place below.
    station.load(records::Consecutivos::file, {counters("00000000")});
    std::string earlier(1079, ' ');
    // The key goes in at offset 1; the first character, where the mark of an unfinished closing is
    // kept, stays blank.
    earlier.replace(1, 18, "012026121400000000");
    station.put(records::Cierres::file, earlier);
    // The notice comes after the confirmation and before the question that would replace the
    // record. The Z is then declined, so the run is only about what is said and in which order.
    const auto run = closing(station, std::string(kChoose) +
                                          "click btnAceptar\n"
                                          "expect-message Está Seguro de Imprimir el CORTE Z del Sistema?\n"
                                          "answer yes\n"
                                          "expect-message El cierre 00000000 de la caja 01 de esta fecha será "
                                          "reemplazado!\n"
                                          "answer ok\n"
                                          "expect-message Desea Borrar Ventas e Inicializar la Caja?\n"
                                          "answer no\n"
                                          "expect-message Está Seguro de realizar el CORTE Z de la Impresora?\n"
                                          "answer no\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}

// A Z report with every optional section off: the station desk's switches
// decide, and the waiters' share line goes with switch 290.
TEST(ClosingForm, AZReportWithEverySectionOff) {
    StationFixture station({.demo = false});
    load(station, "CORTE Z");
    station.load(records::FacturasT::file, {documents()[0], documents()[1]});
    station.load(records::PedidosT::file, {});
    // The record of the station's own desk is changed in the item, not in the desks file, because
    // that is where the report takes its switches from.
    std::string desk01 = desk({.code = "01", .name = "CAJA PRINCIPAL"});
    for (const auto& sw : {records::Cajas::tableTypeSummary, records::Cajas::salesByUser, records::Cajas::closingDetail,
                           records::Cajas::kitchenOrderNumbersInClosing, records::Cajas::userLogInClosing})
        desk01[static_cast<std::size_t>(sw.offset)] = '0';
    station.item(records::items::kReg07Par).set(desk01);
    // The report is written before the Z question, so it is there to compare even though the
    // clearing of the day is declined.
    const auto run = closing(station, std::string(kChoose) +
                                          "click btnAceptar\n"
                                          "expect-message Está Seguro de Imprimir el CORTE Z del Sistema?\n"
                                          "answer yes\n"
                                          "expect-message Desea Borrar Ventas e Inicializar la Caja?\n"
                                          "answer no\n"
                                          "expect-message Está Seguro de realizar el CORTE Z de la Impresora?\n"
                                          "answer no\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const std::string report = readFile(station.workdir().path() / "REPORTES" / "CI-00000041.TXT");
    EXPECT_EQ(report, golden("CI-00000041_Z_sin_secciones.TXT", report));
    // Only the fiscal command is looked for, because the report itself is still sent to its
    // printer with a command of its own.
    EXPECT_FALSE(has(run, "command start \"BIXOLON"));
}

struct ClosingFormRefusalsCase {
    const char* name;
    const char* tipo;
    // Runs after load, so it can empty or replace parts of the complete desk-day.
    std::function<void(StationFixture&)> prepare;
    std::string script;
    // Set where the form closes by itself after the message, so the script has no click on
    // btnSalir.
    bool formCloses = false;
};

void PrintTo(const ClosingFormRefusalsCase& c, std::ostream* os) { *os << c.name; }

// A function rather than a table, since the scripts are put together from shared pieces. The
// pieces are copied into each script, so nothing refers to the local strings after the return.
std::vector<ClosingFormRefusalsCase> closingFormRefusalsCases() {
    const std::string confirmX = "click btnAceptar\nexpect-message Está Seguro de Imprimir el CORTE X del Sistema?\n";
    const std::string salir = "click btnSalir\n";
    // On a Z, a zero total, open business and missing counters still lead to the question about
    // the printer's own Z; with no desk chosen, and on an X, the refusal is the end of it.
    const std::vector<ClosingFormRefusalsCase> cases = {
        {"no desk chosen", "CORTE Z", [](StationFixture&) {},
         "click btnAceptar\nexpect-message Seleccione la caja a cerrar!\nanswer ok\n" + salir},
        {"<NINGUNA>", "CORTE X", [](StationFixture&) {},
         "pick cmbCaja <NINGUNA>\nclick btnAceptar\nexpect-message Seleccione la caja a cerrar!\nanswer ok\n" + salir},
        {"a zero total on an X", "CORTE X",
         [](StationFixture& s) {
             // Sales, expenses and collected receivables all feed the totals, so the three files
             // have to be empty before the amounts count as zero.
             s.load(records::FacturasT::file, {});
             s.load(records::Gastos::file, {});
             s.load(records::CuentasPorCobrar::file, {});
         },
         std::string(kChoose) + "click btnAceptar\nexpect-message Montos en Cero(0)!\nanswer ok\n" + salir},
        {"a zero total on a Z offers the printer's Z", "CORTE Z",
         [](StationFixture& s) {
             // The open orders stay loaded, and yet the message is the one about zero amounts:
             // that check comes before the one for open business.
             s.load(records::FacturasT::file, {});
             s.load(records::Gastos::file, {});
             s.load(records::CuentasPorCobrar::file, {});
         },
         std::string(kChoose) +
             "click btnAceptar\nexpect-message Montos en Cero(0)!\nanswer ok\n"
             "expect-message Está Seguro de realizar el CORTE Z de la Impresora?\nanswer no\n" +
             salir},
        {"open business on a Z", "CORTE Z", [](StationFixture&) {},
         std::string(kChoose) +
             "click btnAceptar\nexpect-message Mesas Abiertas o Facturas no Cobradas!\nanswer ok\n"
             "expect-message Está Seguro de realizar el CORTE Z de la Impresora?\nanswer no\n" +
             salir},
        {"a desk without a closing counter", "CORTE X",
         [](StationFixture& s) {
             // The new desk needs a document of its own. With nothing sold, the zero-total refusal
             // would come first and the missing counter would never be reached.
             s.put(records::Cajas::file, desk({.code = "12", .name = "CAJA DOCE"}));
             s.put(records::FacturasT::file, document({.id = "1200000001",
                                                       .status = 'C',
                                                       .subtotal = "1",
                                                       .service = "0",
                                                       .tax = "0",
                                                       .total = "1",
                                                       .received = "1",
                                                       .payments = {{1, "1"}}}));
         },
         "pick cmbCaja CAJA DOCE\nclick btnAceptar\nexpect-message Caja 12 no tiene consecutivo de cierre!\n"
         "answer ok\n" +
             salir},
        {"No at the confirmation", "CORTE X", [](StationFixture&) {},
         std::string(kChoose) + confirmX + "answer no\n" + salir},
        {"no counters record", "CORTE Z",
         [](StationFixture& s) {
             // The orders go and a single paid document stays, so the run gets past the check for
             // open business. The missing record is noticed only after the confirmation was
             // answered yes.
             s.load(records::Consecutivos::file, {});
             s.load(records::PedidosT::file, {});
             s.load(records::FacturasT::file, {documents()[0]});
         },
         std::string(kChoose) +
             "click btnAceptar\nexpect-message Está Seguro de Imprimir el CORTE Z del Sistema?\nanswer yes\n"
             "expect-message Tabla consecutivos no existe!\nanswer ok\n"
             "expect-message Está Seguro de realizar el CORTE Z de la Impresora?\nanswer no\n",
         true},
        {"a printer without commands", "CORTE X",
         [](StationFixture& s) { s.put(records::Impresoras::file, printer("001", "IMPRESORA CAJA", "<NINGUNA>")); },
         std::string(kChoose) + confirmX + "answer yes\nexpect-message Comandos de impresora inválidos!\nanswer ok\n",
         true},
    };
    return cases;
}

class ClosingFormRefusals : public ::testing::TestWithParam<ClosingFormRefusalsCase> {};

// Each refusal, and what follows it; no run writes a report.
TEST_P(ClosingFormRefusals, SayWhyAndChangeNothing) {
    const ClosingFormRefusalsCase& c = GetParam();
    StationFixture station({.demo = false});
    load(station, c.tipo);
    c.prepare(station);
    const auto run = closing(station, c.script);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // Covers both kinds of command, the printing of the report and the fiscal cut.
    EXPECT_FALSE(has(run, "command start")) << run.transcript;
    EXPECT_EQ(has(run, "close FRMCIERRECAJA"), true);
    // The absence of the reports folder is asked only of the runs that end with btnSalir.
    if (!c.formCloses) {
        EXPECT_FALSE(std::filesystem::exists(station.workdir().path() / "REPORTES"));
    }
    // Compared as std::string, because two character pointers would be compared by address. That
    // case emptied the counters file itself, so there is no record left to compare.
    if (std::string(c.name) != "no counters record") {
        EXPECT_EQ(station.find("CONSECUTIVOS", "01"), counters());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosingFormRefusals, ::testing::ValuesIn(closingFormRefusalsCases()),
                         [](const ::testing::TestParamInfo<ClosingFormRefusalsCase>& named) {
                             // Turns the readable name into a test name, since GoogleTest rejects
                             // blanks and punctuation there.
                             return ostrel::testing::caseName(named.param.name);
                         });

TEST(ClosingForm, AReportThatCannotBeWrittenIsNotPrinted) {
    StationFixture station({.demo = false});
    load(station);
    // A plain file takes the place of the folder, so the folder cannot be made and the report has
    // nowhere to go.
    std::ofstream(station.workdir().path() / "REPORTES") << "un archivo donde va la carpeta";
    const auto run = closing(
        station, std::string(kChoose) + "click btnAceptar\nexpect-message Está Seguro de Imprimir el CORTE X del "
                                        "Sistema?\nanswer yes\n"
                                        "expect-message Problemas al grabar REPORTES\\\\CI-00000041.TXT!\nanswer ok\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // Neither the print command nor the fiscal X may follow a report that was not written, or the
    // printer would have made a cut without its report.
    EXPECT_FALSE(has(run, "command start"));
}

// The fiscal-only cuts: models, the relay, the Z notice and the refusals.
struct FiscalOnlyCutsCase {
    const char* name;
    const char* tipo;
    const char* model;
    const char* printerCode;  // the desk's printer
    // '1' sends the cut by way of the station set with setFiscalStation, '0' starts it directly.
    char relay;
    std::string afterClick;  // after the question is answered yes
    const char* command;     // nullptr: nothing started
};
// Defined before the table because the table copies it: within one source file, such objects are
// initialised in the order they are written.
const std::string zNotice = "expect-message BIXOLON.EXE    SendCmd(I0Z)\nanswer ok\n";
// The notice shown for a Z does not always match what is started. It depends on the relay and not
// on the model, so the models with a batch file show the SendCmd text and then start the batch
// file, with the relay on or off. An X shows no notice. A printer code of 110 is refused before
// any notice, and a model without a Z is refused only after it.
const FiscalOnlyCutsCase kFiscalOnlyCutsCases[] = {
    {"Bixolon X", "CORTE X", "BIXOLON 350", "010", '0', "", "BIXOLON.EXE    SendCmd(I0X)"},
    {"Bixolon Z through the relay", "CORTE Z", "BIXOLON 270", "010", '1',
     "expect-message CLIENT FISC01 #SendCmd(I0Z)\nanswer ok\n", "CLIENT FISC01 #SendCmd(I0Z)"},
    {"BMC X: nothing", "CORTE X", "BMC", "010", '0', "", nullptr},
    {"BMC Z", "CORTE Z", "BMC", "010", '0', zNotice, "ZBMC.BAT"},
    {"Epson Z keeps its batch file under the relay", "CORTE Z", "EPSON", "010", '1',
     "expect-message CLIENT FISC01 #SendCmd(I0Z)\nanswer ok\n", "ZEPSON.BAT"},
    {"a model without a Z", "CORTE Z", "THHKA", "010", '0',
     zNotice + "expect-message La impresora de la caja no tiene comando de cierre Z, no se envió nada!\n"
               "answer ok\n",
     nullptr},
    {"a printer code from 100 up", "CORTE X", "BIXOLON 350", "110", '0',
     "expect-message Código de impresora de la caja no válido para cortes fiscales!\nanswer ok\n", nullptr},
};

void PrintTo(const FiscalOnlyCutsCase& c, std::ostream* os) { *os << c.name; }

class FiscalOnlyCuts : public ::testing::TestWithParam<FiscalOnlyCutsCase> {};

TEST_P(FiscalOnlyCuts, StartTheModelsCommandOrSayWhyNot) {
    const FiscalOnlyCutsCase& c = GetParam();
    StationFixture station({.demo = false});
    station.setFiscalStation("FISC01");
    load(station, c.tipo);
    station.put(records::Impresoras::file, printer("010", "FISCAL", c.model));
    // The chosen desk's record in the file carries the printer and the relay, so each case is set
    // up there and not in the item of the station's own desk.
    station.put(records::Cajas::file,
                desk({.code = "01", .name = "CAJA PRINCIPAL", .printer = c.printerCode, .relay = c.relay}));
    const bool z = std::string(c.tipo) == "CORTE Z";
    const std::string button = z ? "btnSoloReporteZ" : "btnSoloReporteX";
    // The text from the case sits between the confirmation and btnSalir: unlike a complete cut, a
    // fiscal-only one leaves the form open.
    const auto run = closing(station, std::string(kChoose) + "click " + button + "\n" +
                                          "expect-message Esta Seguro de realizar sólo Fiscal " + (z ? "Z" : "X") +
                                          " de la Impresora?\nanswer yes\n" + c.afterClick + "click btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    if (c.command) {
        // The closing quote is part of the search, so the command has to end exactly there and
        // extra arguments would be noticed.
        EXPECT_TRUE(has(run, "command start \"" + std::string(c.command) + "\"")) << run.transcript;
    } else {
        EXPECT_FALSE(has(run, "command start")) << run.transcript;
    }
}

INSTANTIATE_TEST_SUITE_P(ClosingForm, FiscalOnlyCuts, ::testing::ValuesIn(kFiscalOnlyCutsCases),
                         ostrel::testing::CaseNamer());

TEST(ClosingForm, FiscalOnlyCutDeclinedStartsNothing) {
    // No starts nothing.
    StationFixture station({.demo = false});
    load(station);
    // After the no, the form is still open and has to be left with btnSalir.
    const auto run = closing(station, std::string(kChoose) +
                                          "click btnSoloReporteX\nexpect-message Esta Seguro de realizar sólo "
                                          "Fiscal X de la Impresora?\nanswer no\nclick btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_FALSE(has(run, "command start"));
}

}  // namespace
