// The report dialogs' shell through a test form over real files: the desk
// list by the user's desk-choice digit, the printer list, the preview and
// print lines with their refusals, the option capture, the star masks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <ostream>

#include "forms/common/reports/closing_lists.h"
#include "forms/common/reports/report_dialog.h"
#include "forms/common/reports/report_masks.h"
#include "platform/text/fit.h"
#include "platform/values/decimal.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/impresoras.h"
#include "records/items/startup.h"
#include "records/record.h"
#include "records/usuarios.h"
#include "tests/forms/reports/report_shell_module.h"
#include "tests/support/station_fixture.h"

namespace ostrel::testing {
namespace {

namespace items = records::items;
using records::Record;

// Byte 0 of the record is its status: a blank keeps the desk in use, and the tests use "A" for a
// deactivated one. The status must not be empty, since its first character is taken. The bytes are
// returned as a copy because the record ends with the call.
std::string desk(std::string_view status, std::string_view code, std::string_view name) {
    Record<records::Cajas> r;
    r.mutableBytes()[0] = status.front();
    r.setCode(records::Cajas::deskCode, code);
    r.setText(records::Cajas::deskName, name);
    return std::string(r.bytes());
}

std::string printer(std::string_view status, std::string_view code, std::string_view name, std::string_view before,
                    std::string_view after) {
    Record<records::Impresoras> r;
    r.mutableBytes()[0] = status.front();
    r.setCode(records::Impresoras::printerCode, code);
    r.setText(records::Impresoras::printerName, name);
    r.setText(records::Impresoras::commandBefore, before);
    r.setText(records::Impresoras::commandAfter, after);
    return std::string(r.bytes());
}

// Runs the test form over a station whose desk and printer files hold a few hand-made records,
// small enough for whole lists to be compared. User, own desk and viewer are set through items
// before a run.
struct ReportShell : ::testing::Test {
    StationFixture station;
    ReportShellModule shell;

    // The record of what the form saw outlives a test, so it is emptied here first; otherwise
    // options and printed answers of an earlier test would still be in it.
    ReportShell() {
        reportShellSeen() = {};
        station.load("CAJAS", {desk(" ", "01", "CAJA UNO"), desk("A", "02", "CAJA DOS"), desk(" ", "03", "CAJA TRES")});
        station.load("IMPRESORAS",
                     {printer(" ", "001", "EPSON", "PRINT /D:LPT1", ""), printer("1", "002", "VIEJA", "X", ""),
                      printer("A", "003", "ROTA", "X", ""), printer(" ", "004", "COLA", "LP  -d  cola", "-o  raw"),
                      printer(" ", "005", "SIN TEXTO", "", "DESPUES"),
                      printer(" ", "006", "LARGA", std::string(120, 'B'), std::string(120, 'A'))});
        // viewer() edits this company record in place, so it has to be there before any test calls
        // it.
        station.item(items::kRegEmpPar).set(*station.find("EMPRESAS", "1"));
    }
    // The digit comes as a character, so '1' is stored as 1. With 0 the list offers the user's own
    // desk alone, with 1 every desk in use. The own-desk item gets just its code and no status, so
    // a deactivated own desk can be recognised only by its record in CAJAS.
    void user(char deskChoice, std::string_view ownDesk) {
        Record<records::Usuarios> u;
        u.setDigit(records::Usuarios::anyStationSwitch, deskChoice - '0');
        station.item(items::kRegUsrPar).set(u.bytes());
        Record<records::Cajas> d;
        d.setCode(records::Cajas::deskCode, ownDesk);
        station.item(items::kReg07Par).set(d.bytes());
    }
    // Starts from the company record already in the item, so its other fields keep their values.
    void viewer(std::string_view text) {
        Record<records::Empresas> company(station.item(items::kRegEmpPar).view());
        company.setText(records::Empresas::reportViewerCommand, text);
        station.item(items::kRegEmpPar).set(company.bytes());
    }
    // Each line of steps must end in a newline, because the closing click is appended directly. A
    // test may call this several times: the station's command lines add up over the runs.
    StationRun run(std::string_view steps) {
        return station.run(std::string(steps) + "click btnSalir\n", shell.module());
    }
};

// Expected entries go through the same listEntry as the dialog's, so comparing them checks which
// desks appear and in what order, not the layout of an entry.
std::vector<std::string> entries(std::initializer_list<std::pair<std::string_view, std::string_view>> list) {
    std::vector<std::string> out;
    for (const auto& [name, code] : list) out.push_back(forms::common::listEntry(name, code));
    return out;
}

TEST_F(ReportShell, TheDeskListFollowsTheUsersDeskChoiceAndLeavesDeactivatedDesksOut) {
    user('0', "03");
    ASSERT_EQ(run("click btnLlenar\n").exitStatus, 0);
    EXPECT_EQ(reportShellSeen().desks, entries({{"< TODAS LAS CAJAS >", "00"}, {"CAJA TRES", "03"}}));
    // The entry ends in its two-digit code, so the list has no trailing blanks to cut and the full
    // 102 characters remain.
    EXPECT_EQ(reportShellSeen().desks.front().size(), 102u);

    user('1', "03");
    ASSERT_EQ(run("click btnLlenar\n").exitStatus, 0);
    EXPECT_EQ(reportShellSeen().desks,
              entries({{"< TODAS LAS CAJAS >", "00"}, {"CAJA UNO", "01"}, {"CAJA TRES", "03"}}));

    // The own desk is not replaced by another one: the list falls back to the entry for all desks,
    // and without that entry it is empty, which still ends the run normally.
    user('0', "02");  // the own desk is deactivated
    ASSERT_EQ(run("click btnLlenar\n").exitStatus, 0);
    EXPECT_EQ(reportShellSeen().desks, entries({{"< TODAS LAS CAJAS >", "00"}}));
    ASSERT_EQ(run("click btnLlenarSolo\n").exitStatus, 0);
    EXPECT_TRUE(reportShellSeen().desks.empty());
}

TEST_F(ReportShell, ThePrinterListCarriesEachPrintersTextsBehindItsName) {
    user('1', "01");
    ASSERT_EQ(run("click btnLlenar\n").exitStatus, 0);
    const auto& printers = reportShellSeen().printers;
    ASSERT_EQ(printers.size(), 4u);  // 002 ("1") and 003 ("A") are deactivated
    // The list keeps an entry to its last non-blank; its texts stand at 101 and 221.
    EXPECT_EQ(printers[0], platform::text::trimRight(forms::common::printerEntry("EPSON", "PRINT /D:LPT1", "")));
    // 100 characters of name and two texts of 120 each make 340. That puts the texts at offsets
    // 100 and 220, where the substr calls below look for them, with their inner double blanks
    // kept.
    EXPECT_EQ(forms::common::printerEntry("EPSON", "PRINT /D:LPT1", "").size(), 340u);
    EXPECT_EQ(printers[1].substr(0, 4), "COLA");
    EXPECT_EQ(printers[1].substr(100, 12), "LP  -d  cola");
    EXPECT_EQ(printers[1].substr(220, 7), "-o  raw");
}

struct PrintCase {
    const char* name;
    const char* steps;
    const char* line;  // empty: refused with the message, nothing started
};

// Lets the test framework print a case by its name instead of dumping its bytes.
void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

class ReportShellPrint : public ReportShell, public ::testing::WithParamInterface<PrintCase> {};

// The fill has to come first, as the printer list is empty until then. A refused case must also
// answer the message, or the script could not go on to close the form. The printed record then
// holds exactly one answer, and the station's command lines show whether anything was started.
TEST_P(ReportShellPrint, ThePrintLineIsBuiltOrRefusedBeforeAnythingStarts) {
    user('1', "01");
    std::string steps = "click btnLlenar\n" + std::string(GetParam().steps) + "click btnImprimir\n";
    const bool refused = std::string(GetParam().line).empty();
    if (refused) steps += "expect-message Comandos de impresora inválidos!\nanswer ok\n";
    const auto result = run(steps);
    ASSERT_EQ(result.exitStatus, 0) << result.diagnostics << result.transcript;
    EXPECT_EQ(reportShellSeen().printed, std::vector<bool>{!refused});
    if (refused) {
        EXPECT_TRUE(station.commands().lines().empty());
    } else {
        EXPECT_EQ(station.commands().lines(), std::vector<std::string>{GetParam().line});
    }
}

// A line is the text before, a blank, the report's path, and then a blank and the text after if
// there is one; EPSON has none, so its line ends at the path. SIN TEXTO is refused although it has
// a text after. For LARGA the sum is 120 + 1 + 19 + 1 + 120 = 261, beyond 240.
INSTANTIATE_TEST_SUITE_P(Lines, ReportShellPrint,
                         ::testing::Values(PrintCase{"TextAfterBlank", "pick cmbImpresora EPSON\n",
                                                     "PRINT /D:LPT1 REPORTES\\PRUEBA.TXT"},
                                           PrintCase{"InnerBlanksKeepTheirTail", "pick cmbImpresora COLA\n",
                                                     "LP  -d  cola REPORTES\\PRUEBA.TXT -o  raw"},
                                           PrintCase{"NoPrinterChosen", "", ""},
                                           PrintCase{"BlankTextBefore", "pick cmbImpresora SIN TEXTO\n", ""},
                                           PrintCase{"LineOver240", "pick cmbImpresora LARGA\n", ""}),
                         [](const auto& row) { return std::string(row.param.name); });

// Unlike printing, a blank command is not refused here: the line is then a blank and the path.
// Both lines are compared at once because the second run adds to the first. The last check gives
// 120 + 1 + 5 = 126, so a viewer text of 120 characters is not cut.
TEST_F(ReportShell, ThePreviewStartsTheViewerOnTheReportEvenWithABlankViewer) {
    user('1', "01");
    viewer("VISOR.EXE  /R");
    ASSERT_EQ(run("click btnPreliminar\n").exitStatus, 0);
    viewer("");
    ASSERT_EQ(run("click btnPreliminar\n").exitStatus, 0);
    EXPECT_EQ(station.commands().lines(),
              (std::vector<std::string>{"VISOR.EXE  /R REPORTES\\PRUEBA.TXT", " REPORTES\\PRUEBA.TXT"}));
    EXPECT_EQ(forms::common::previewLine(std::string(120, 'V'), "R.TXT").size(), 126u);
}

// An entry is recorded when the group gets the focus, and the click on btnLlenar stands between
// the two option clicks. The result keeps the order of the clicks, 3 and then 2.
TEST_F(ReportShell, AnOptionGroupReadsTheElementClickedOrOneWhenNone) {
    user('1', "01");
    ASSERT_EQ(run("click optPrueba(3)\nclick btnLlenar\nclick optPrueba(2)\n").exitStatus, 0);
    EXPECT_EQ(reportShellSeen().options, (std::vector<int>{3, 2}));
}

struct StarCase {
    const char* name;
    const char* value;
    const char* mask;
    const char* printed;
};

void PrintTo(const StarCase& c, std::ostream* os) { *os << c.name; }

class StarMasks : public ::testing::TestWithParam<StarCase> {};

// The value is parsed from text, and the ASSERT stops the case before an empty result would be
// dereferenced.
TEST_P(StarMasks, AFigureBeyondItsMasksPlacesPrintsStarsNeverAWrappedNumber) {
    const auto value = platform::values::parseDecimal(GetParam().value);
    ASSERT_TRUE(value);
    EXPECT_EQ(forms::common::printedOrStars(*value, GetParam().mask), GetParam().printed);
}

// The long mask has twelve places before the point, so 120000000000.00 fills it and a thirteenth
// digit turns all 18 characters into stars. The short one has five: 99999.999 is cut to 99999.99,
// as rounding up would need a sixth. Neither mask has a place for a sign, so -1234.50 prints as
// 1,234.50 padded to the mask's width, and a negative figure turns to stars by its digits alone.
INSTANTIATE_TEST_SUITE_P(
    Values, StarMasks,
    ::testing::Values(StarCase{"Fits", "120000000000.00", "<<<,<<<,<<<,<><.<<", "120,000,000,000.00"},
                      StarCase{"OneDigitTooMany", "1000000000000.00", "<<<,<<<,<<<,<><.<<", "******************"},
                      StarCase{"NegativeWithoutSign", "-1234.50", "<<<,<<<,<<<,<><.<<", "          1,234.50"},
                      StarCase{"QuantityFits", "99999.999", "<<<<>.<<", "99999.99"},
                      StarCase{"QuantityBeyond", "100000.00", "<<<<>.<<", "********"},
                      StarCase{"NegativeQuantityBeyond", "-100000.00", "<<<<>.<<", "********"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ostrel::testing
