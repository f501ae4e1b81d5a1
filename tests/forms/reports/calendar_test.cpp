// The calendar (frmFecha) through the date-box exchange of a test form: the
// pick of the day shown, the month buttons wrapping the year, every way out
// without a pick, and the box's own date shown again.
#include <string>

#include <gtest/gtest.h>

#include <ostream>

#include "forms/common/date_box.h"
#include "records/items/reports.h"
#include "tests/forms/reports/report_shell_module.h"
#include "tests/support/station_fixture.h"

namespace ostrel::testing {
namespace {

namespace items = records::items;

// A new station and shell are made for every test, so a date left in kFechaLectura by one test
// cannot reach another. Runs within a single test do share them.
struct Calendar : ::testing::Test {
    StationFixture station;
    ReportShellModule shell;

    // From the test form with `box` in the date box, on the clock's `day`:
    // the calendar opened by the date button, then `steps`.
    StationRun pick(std::string_view day, std::string_view box, std::string_view steps) {
        // The day is written YYYYMMDD as the clock line takes it. The hour is fixed at 10:00, as
        // only the date matters here.
        std::string script = "clock " + std::string(day) + " 10000000\n";
        // With an empty box nothing is typed, so txtFecha stays as the form opened it.
        if (!box.empty()) script += "type txtFecha " + std::string(box) + "\n";
        // The steps are pasted in as they stand, so they must end with a newline and must
        // themselves leave the calendar: the line after them already expects the test form.
        script += "click btnFecha\nexpect-form frmFecha\n" + std::string(steps) +
                  "expect-form frmPruebaReporte\nclick btnSalir\n";
        return station.run(script, shell.module());
    }
    // Read after the run, this gives what the exchange left in the shared item, as YYYYMMDD,
    // whether from a pick or from the box.
    std::string fechaLectura() { return std::string(station.item(items::kFechaLectura).view()); }
};

TEST_F(Calendar, AClickPicksTheDayShownAndTheBoxShowsIt) {
    const auto run = pick("20250305", "",
                          "click Calendario\nexpect-form frmPruebaReporte\nexpect-text txtFecha 05/03/2025\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(fechaLectura(), "20250305");
}

// The name becomes part of the test's name, so it must be unique in its list and hold only
// letters, digits and underscores.
struct MonthCase {
    const char* name;
    const char* today;
    const char* buttons;  // "<" and ">" in the order pressed
    const char* picked;
};

void PrintTo(const MonthCase& c, std::ostream* os) { *os << c.name; }

class CalendarMonths : public Calendar, public ::testing::WithParamInterface<MonthCase> {};

// A day cut down by a short month is not restored later. In AShortMonthOnTheWay, 31 January goes
// to 31 December, 31 January, 31 December, 30 November, 30 December and ends on 30 January.
TEST_P(CalendarMonths, TheButtonsMoveTheMonthAndKeepTheDayWhereTheMonthHasIt) {
    std::string steps;
    for (const char c : std::string(GetParam().buttons))
        steps += c == '<' ? "click cmMesAnterior\n" : "click cmMesSiguiente\n";
    steps += "click Calendario\n";
    // The box holds a date far from the clock's, so the expected result shows two things at once:
    // the calendar opens on the clock's day, and the pick replaces the date preset from the box.
    const auto run = pick(GetParam().today, "01/01/2000", steps);
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_EQ(fechaLectura(), GetParam().picked);
}

INSTANTIATE_TEST_SUITE_P(Moves, CalendarMonths,
                         ::testing::Values(MonthCase{"JanuaryBackToDecember", "20250115", "<", "20241215"},
                                           MonthCase{"DecemberOnToJanuary", "20241215", ">", "20250115"},
                                           MonthCase{"MarchBackToFebruary", "20250315", "<", "20250215"},
                                           MonthCase{"The31stOfMarchOnToThe30thOfApril", "20250331", ">", "20250430"},
                                           MonthCase{"The31stOfDecemberOnToJanuary", "20241231", ">", "20250131"},
                                           MonthCase{"AShortMonthOnTheWay", "20250131", "<><<>>", "20250130"},
                                           MonthCase{"TheLeapDayAYearOn", "20240229", ">>>>>>>>>>>>", "20250228"}),
                         [](const auto& row) { return std::string(row.param.name); });

struct LeaveCase {
    const char* name;
    const char* keys;
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class CalendarLeave : public Calendar, public ::testing::WithParamInterface<LeaveCase> {};

// The calendar opens with the focus on the month; Tab goes to "<", ">" and
// "Salir" in turn. Esc on the month itself does nothing.
TEST_P(CalendarLeave, LeavingWithoutAPickKeepsThePresetAndTheBoxShowsItsDate) {
    // Box and clock differ on purpose: 20241107 can only come from the box, while 20250305 would
    // mean that leaving had counted as a pick.
    const auto run = pick(
        "20250305", "07/11/2024",
        std::string(GetParam().keys) + "expect-form frmPruebaReporte\nexpect-text txtFecha 07/11/2024\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(fechaLectura(), "20241107");
}

// Where Esc leaves the form on the month, btnSalir has to close it, or the script would never get
// back to the test form. The last case shows that moving the month alone writes no date.
INSTANTIATE_TEST_SUITE_P(Ways, CalendarLeave,
                         ::testing::Values(LeaveCase{"Salir", "click btnSalir\n"}, LeaveCase{"AltS", "key Alt+S\n"},
                                           LeaveCase{"EscOnPrevious", "key Tab\nkey Esc\n"},
                                           LeaveCase{"EscOnNext", "key Tab\nkey Tab\nkey Esc\n"},
                                           LeaveCase{"EscOnSalir", "key Tab\nkey Tab\nkey Tab\nkey Esc\n"},
                                           LeaveCase{"EscOnTheMonthDoesNothing",
                                                     "key Esc\nexpect-form frmFecha\nclick btnSalir\n"},
                                           LeaveCase{"AfterMovingTheMonth", "click cmMesSiguiente\nclick btnSalir\n"}),
                         [](const auto& row) { return std::string(row.param.name); });

// A blank box and a day of "00" come back blank; the preset is by position.
TEST_F(Calendar, ABlankBoxAndAZeroDayComeBackBlank) {
    // Both runs use one station, so the check after the loop sees only what the second box left:
    // day 00, month 03, year 2025.
    for (const char* box : {"", "00/03/2025"}) {
        const auto run = pick("20250305", box,
                              "click btnSalir\nexpect-form frmPruebaReporte\nexpect-text txtFecha \"\"\n");
        EXPECT_EQ(run.exitStatus, 0) << box << run.diagnostics;
    }
    EXPECT_EQ(fechaLectura(), "20250300");
}

struct BoxCase {
    const char* name;
    const char* box;
    const char* date;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class DateBox : public ::testing::TestWithParam<BoxCase> {};

// Day, month and year are cut from positions 0, 3 and 6 of the box, filled with blanks to ten
// characters. The last character of each part keeps its low four bits and becomes a digit: A gives
// 1, a blank gives 0, and a slash gives a question mark. So 5/3/25 is cut into "5/", "/2" and four
// blanks, and comes out as "   0/25?".
TEST_P(DateBox, ABoxReadsByPositionEachPartsLastCharacterADigit) {
    EXPECT_EQ(forms::common::boxDate(GetParam().box), GetParam().date);
}

INSTANTIATE_TEST_SUITE_P(Texts, DateBox,
                         ::testing::Values(BoxCase{"Date", "05/03/2025", "20250305"}, BoxCase{"Blank", "", "   0 0 0"},
                                           BoxCase{"SlashesIgnored", "05-03-2025", "20250305"},
                                           BoxCase{"NoDateCheck", "5/3/25", "   0/25?"},
                                           BoxCase{"LetterLast", "1A/1B/202C", "20231211"}),
                         [](const auto& row) { return std::string(row.param.name); });

// A blank before the 0 counts as a zero day just as 00 does, while day 10 shows that ending in 0
// is not enough.
TEST(DateBoxText, EditedAndZeroDays) {
    EXPECT_EQ(forms::common::editedDate("20241107"), "07/11/2024");
    EXPECT_TRUE(forms::common::zeroDay("20250300"));
    EXPECT_TRUE(forms::common::zeroDay("   0 0 0"));
    EXPECT_FALSE(forms::common::zeroDay("20250310"));
}

}  // namespace
}  // namespace ostrel::testing
