// The table and waiter look-ups: every record listed (deactivated ones and
// seat sub-tables too), the chosen row's own code handed back whatever the
// sort, blanks on Salir or Esc, nothing without a selection; and, unlike an
// earlier answer left behind, blanks when the window's close box ends them.
#include <gtest/gtest.h>

#include <ostream>

#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "tests/forms/seats/seat_records.h"
#include "tests/support/case_name.h"

namespace {

using namespace records::items;
using ostrel::testing::StationFixture;

// Each test gets its own station with the same tables and waiters and no demo data. A look-up
// hands back its answer in an item of the station, so the tests run a form and then read that
// item.
class LookupTest : public ::testing::Test {
protected:
    LookupTest() : station({.demo = false}) {
        // The zones are chosen so that sorting by the second column changes the order of the rows,
        // and the table 0002 and the waiter 012 carry status A to show that such records are
        // listed too.
        station.load("MESAS", {seatstest::table("0001", "ZONA ALTA"), seatstest::table("0001S1", "ZONA ALTA"),
                               seatstest::table("0002", "BARRA", 'A'), seatstest::table("T1", "ANEXO")});
        station.load("MESONEROS", {seatstest::waiter("000", "NADIE"), seatstest::waiter("001", "ZOILA"),
                                   seatstest::waiter("012", "BETO", "", 'A'), seatstest::waiter("120", "ANA")});
    }

    // Opens `form` and plays the script on it, one command a line. A failed expectation in the
    // script shows in the exit status, so the tests check that first and print the diagnostics.
    ostrel::testing::StationRun run(std::string_view script, std::string_view form) {
        return station.run(script, module.from(form));
    }

    StationFixture station;
    seatstest::Module module;
};

// Sorted by zone the rows are ANEXO, BARRA and the two ZONA ALTA, so row 2 is now 0002. A form
// that still used the row number in the first order would hand back 0001S1. The answer is filled
// with blanks to 20 characters.
TEST_F(LookupTest, TablesAreListedAndTheChosenRowsCodeComesBack) {
    const auto r = run("expect-rows ListViewConsultaMesas 4\n"
                       "expect-cell ListViewConsultaMesas 2 1 0001S1\n"
                       "expect-cell ListViewConsultaMesas 3 2 BARRA\n"
                       "sort ListViewConsultaMesas 2\n"
                       "expect-cell ListViewConsultaMesas 1 1 T1\n"
                       "choose ListViewConsultaMesas 2\n"
                       "key Enter\n",
                       "frmConsultaMesas");
    EXPECT_EQ(r.exitStatus, 0) << r.diagnostics;
    EXPECT_EQ(station.item(kMesaTraido).view(), "0002                ");
}

struct TableLookUpWithoutAChoiceCase {
    const char* script;
    std::string_view answer;
};
// In the second script btnAceptar has no selected row to take, so the form must still be open
// before btnSalir ends it.
const TableLookUpWithoutAChoiceCase kTableLookUpWithoutAChoiceCases[] = {
    {"key Esc\n", "                    "},
    {"click btnAceptar\nexpect-form frmConsultaMesas\nclick btnSalir\n", "                    "},
    {"close-window\n", "                    "},
};

// The first command alone stands for the script, so each script in a table should start with a
// different line.
void PrintTo(const TableLookUpWithoutAChoiceCase& c, std::ostream* os) {
    *os << std::string(c.script).substr(0, std::string(c.script).find('\n'));
}

class TableLookUpWithoutAChoice : public LookupTest,
                                  public ::testing::WithParamInterface<TableLookUpWithoutAChoiceCase> {};

// The item holds 0001 before the form opens. Without that, a form that never touched the answer
// would pass as well.
TEST_P(TableLookUpWithoutAChoice, LeavesTheAnswerBlank) {
    const TableLookUpWithoutAChoiceCase& c = GetParam();
    station.item(kMesaTraido).set("0001");  // an earlier look-up's answer
    const auto r = run(c.script, "frmConsultaMesas");
    EXPECT_EQ(r.exitStatus, 0) << r.diagnostics;
    EXPECT_EQ(station.item(kMesaTraido).view(), c.answer);
}

INSTANTIATE_TEST_SUITE_P(LookupTest, TableLookUpWithoutAChoice, ::testing::ValuesIn(kTableLookUpWithoutAChoiceCases),
                         ostrel::testing::CaseNamer());

struct WaiterLookUpCase {
    const char* script;
    std::string_view answer;
};
// The answer is three characters wide with blanks for the leading zeros: 012 gives " 12". Sorted
// by name, ANA comes first, so row 1 is 120. Row 1 in the first order is waiter 000, whose answer
// is all blanks, the same as leaving without a choice. A double click chooses and ends the form by
// itself.
const WaiterLookUpCase kWaiterLookUpCases[] = {
    {"expect-cell ListViewConsultaMesoneros 3 1 12\nchoose ListViewConsultaMesoneros 3\nclick btnAceptar\n", " 12"},
    {"dblclick ListViewConsultaMesoneros 4\n", "120"},
    {"sort ListViewConsultaMesoneros 2\nchoose ListViewConsultaMesoneros 1\nkey Enter\n", "120"},
    {"choose ListViewConsultaMesoneros 1\nkey Enter\n", "   "},
    {"key Esc\n", "   "},
    {"close-window\n", "   "},
};

void PrintTo(const WaiterLookUpCase& c, std::ostream* os) {
    *os << std::string(c.script).substr(0, std::string(c.script).find('\n'));
}

class WaiterLookUp : public LookupTest, public ::testing::WithParamInterface<WaiterLookUpCase> {};

TEST_P(WaiterLookUp, ComesBackWithoutLeadingZeros) {
    const WaiterLookUpCase& c = GetParam();
    station.item(kMesoneroTraido).set("  1");  // an earlier look-up's answer
    const auto r = run(c.script, "frmConsultaMesoneros");
    EXPECT_EQ(r.exitStatus, 0) << r.diagnostics;
    EXPECT_EQ(station.item(kMesoneroTraido).view(), c.answer);
}

INSTANTIATE_TEST_SUITE_P(LookupTest, WaiterLookUp, ::testing::ValuesIn(kWaiterLookUpCases),
                         ostrel::testing::CaseNamer());

// Enter with no row selected must not end the form; `expect-form` checks that before btnSalir
// closes it.
TEST_F(LookupTest, AChoiceWithoutASelectionKeepsTheFormOpen) {
    const auto r = run("key Enter\n"
                       "expect-form frmConsultaMesoneros\nclick btnSalir\n",
                       "frmConsultaMesoneros");
    EXPECT_EQ(r.exitStatus, 0) << r.diagnostics;
}

// The button pictures are named into CAMPO right after the picture folder,
// the last one staying there; a folder too long for the name never lets it
// run past the end of CAMPO.
struct PictureNamesCase {
    std::string folder;
    std::string_view position;
    std::string campo;
};
// This has 3 + 71 + 1 = 75 characters, which leaves 5 of the 80 in CAMPO: room for SALIR and no
// more of SALIRP.BMP. It must stay above the table that uses it, as these objects are built in the
// order they are written.
const std::string kLongFolder = "C:\\" + std::string(71, 'X') + "\\";
const PictureNamesCase kPictureNamesCases[] = {
    {"IMAGENES\\", "10", "IMAGENES\\SALIRP.BMP  "},
    {kLongFolder, "76", kLongFolder + "SALIR"},
};

void PrintTo(const PictureNamesCase& c, std::ostream* os) {
    if (c.folder.size() > 20) *os << "a folder of " << c.folder.size() << " characters";
    else *os << c.folder;
}

class PictureNames : public LookupTest, public ::testing::WithParamInterface<PictureNamesCase> {};

// Opening the form and leaving it with Esc is enough to have the pictures named, so the script
// does nothing else.
TEST_P(PictureNames, GoIntoCampoAfterTheFolder) {
    const PictureNamesCase& c = GetParam();
    station.item(kCampo).set(c.folder);
    station.item(kTamanoCampo).set(c.position);
    const auto r = run("key Esc\n", "frmConsultaMesoneros");
    EXPECT_EQ(r.exitStatus, 0) << r.diagnostics;
    std::string expected = c.campo;
    expected.resize(80, ' ');
    EXPECT_EQ(station.item(kCampo).view(), expected);
}

INSTANTIATE_TEST_SUITE_P(LookupTest, PictureNames, ::testing::ValuesIn(kPictureNamesCases),
                         ostrel::testing::CaseNamer());

}  // namespace
