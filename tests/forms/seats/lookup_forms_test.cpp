// The table and waiter look-ups: every record listed (deactivated ones and
// seat sub-tables too), the chosen row's own code handed back whatever the
// sort, blanks on Salir or Esc, nothing without a selection; and, unlike an
// earlier answer left behind, blanks when the window's close box ends them.
#include <gtest/gtest.h>

#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "tests/forms/seats/seat_records.h"

namespace {

using namespace records::items;
using ostrel::testing::StationFixture;

class LookupTest : public ::testing::Test {
protected:
    LookupTest() : station({.demo = false}) {
        station.load("MESAS", {seatstest::table("0001", "ZONA ALTA"), seatstest::table("0001S1", "ZONA ALTA"),
                               seatstest::table("0002", "BARRA", 'A'), seatstest::table("T1", "ANEXO")});
        station.load("MESONEROS", {seatstest::waiter("000", "NADIE"), seatstest::waiter("001", "ZOILA"),
                                   seatstest::waiter("012", "BETO", "", 'A'), seatstest::waiter("120", "ANA")});
    }

    ostrel::testing::StationRun run(std::string_view script, std::string_view form) {
        return station.run(script, module.from(form));
    }

    StationFixture station;
    seatstest::Module module;
};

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

TEST_F(LookupTest, TableLookUpWithoutAChoice) {
    struct Case {
        const char* script;
        std::string_view answer;
    };
    const Case cases[] = {
        {"key Esc\n", "                    "},
        {"click btnAceptar\nexpect-form frmConsultaMesas\nclick btnSalir\n", "                    "},
        {"close-window\n", "                    "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        station.item(kMesaTraido).set("0001");  // an earlier look-up's answer
        const auto r = run(c.script, "frmConsultaMesas");
        EXPECT_EQ(r.exitStatus, 0) << r.diagnostics;
        EXPECT_EQ(station.item(kMesaTraido).view(), c.answer);
    }
}

TEST_F(LookupTest, WaitersComeBackWithoutLeadingZeros) {
    struct Case {
        const char* script;
        std::string_view answer;
    };
    const Case cases[] = {
        {"expect-cell ListViewConsultaMesoneros 3 1 12\nchoose ListViewConsultaMesoneros 3\nclick btnAceptar\n", " 12"},
        {"dblclick ListViewConsultaMesoneros 4\n", "120"},
        {"sort ListViewConsultaMesoneros 2\nchoose ListViewConsultaMesoneros 1\nkey Enter\n", "120"},
        {"choose ListViewConsultaMesoneros 1\nkey Enter\n", "   "},
        {"key Esc\n", "   "},
        {"close-window\n", "   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        station.item(kMesoneroTraido).set("  1");  // an earlier look-up's answer
        const auto r = run(c.script, "frmConsultaMesoneros");
        EXPECT_EQ(r.exitStatus, 0) << r.diagnostics;
        EXPECT_EQ(station.item(kMesoneroTraido).view(), c.answer);
    }
}

TEST_F(LookupTest, AChoiceWithoutASelectionKeepsTheFormOpen) {
    const auto r = run("key Enter\n"
                       "expect-form frmConsultaMesoneros\nclick btnSalir\n",
                       "frmConsultaMesoneros");
    EXPECT_EQ(r.exitStatus, 0) << r.diagnostics;
}

// The button pictures are named into CAMPO right after the picture folder,
// the last one staying there; a folder too long for the name never lets it
// run past the end of CAMPO.
TEST_F(LookupTest, PictureNamesGoIntoCampoAfterTheFolder) {
    struct Case {
        std::string folder;
        std::string_view position;
        std::string campo;
    };
    const std::string longFolder = "C:\\" + std::string(71, 'X') + "\\";
    const Case cases[] = {
        {"IMAGENES\\", "10", "IMAGENES\\SALIRP.BMP  "},
        {longFolder, "76", longFolder + "SALIR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        station.item(kCampo).set(c.folder);
        station.item(kTamanoCampo).set(c.position);
        const auto r = run("key Esc\n", "frmConsultaMesoneros");
        EXPECT_EQ(r.exitStatus, 0) << r.diagnostics;
        std::string expected = c.campo;
        expected.resize(80, ' ');
        EXPECT_EQ(station.item(kCampo).view(), expected);
    }
}

}  // namespace
