// Working date from the clock, DD/MM/YYYY texts, month names, the next-day step.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/values/clock.h"
#include "platform/values/date.h"
#include "tests/support/case_name.h"

namespace {

using namespace platform::values;

TEST(WorkingDate, CenturyIsTwoThousand) {
    FixedClock clock("20250314", "12304599");
    EXPECT_EQ(readWorkingDate(clock), "20250314");
    // The clock gives only YY: a year 1999 set on the clock reads as 2099.
    clock.set("19990101", "00000000");
    EXPECT_EQ(readWorkingDate(clock), "20990101");
}

TEST(WorkingDate, FailedReadLeavesTheFieldAsItWas) {
    FixedClock clock("20250314", "12304599");
    std::string fecha = "20240101";
    std::string hora = "99999999";
    clock.fail();
    EXPECT_FALSE(refreshWorkingDate(clock, fecha));
    EXPECT_FALSE(refreshTime(clock, hora));
    EXPECT_EQ(fecha, "20240101");
    EXPECT_EQ(hora, "99999999");
    // Failing lasts until the clock is set again.
    EXPECT_FALSE(refreshWorkingDate(clock, fecha));
    clock.set("20251231", "23595999");
    EXPECT_TRUE(refreshWorkingDate(clock, fecha));
    EXPECT_TRUE(refreshTime(clock, hora));
    EXPECT_EQ(fecha, "20251231");
    EXPECT_EQ(hora, "23595999");
}

TEST(WorkingDate, WritesOnlyItsOwnBytes) {
    FixedClock clock("20250314", "12304599");
    std::string record = "XXXXXXXXXXXXXXXX|";
    EXPECT_TRUE(refreshWorkingDate(clock, std::span<char>(record.data(), 8)));
    EXPECT_TRUE(refreshTime(clock, std::span<char>(record.data() + 8, 6)));  // HHMMSS only
    EXPECT_EQ(record, "20250314123045XX|");
}

TEST(DisplayDate, ConvertsBothWays) {
    EXPECT_EQ(dateToDisplay("20250314"), "14/03/2025");
    EXPECT_EQ(displayToDate("14/03/2025"), "20250314");
    EXPECT_EQ(displayToDate("01/12/2024 y algo"), "20241201");  // only 10 characters count
    // Blanks: each part's last character takes the digit zone, the rest stays.
    EXPECT_EQ(displayToDate(""), "   0 0 0");
    EXPECT_EQ(dateToDisplay("        "), " 0/ 0/   0");
    EXPECT_EQ(displayToDate(" 5/ 3/2025"), "2025 3 5");
}

// Copied as stored, a part's last character stays what it is: a blank or a
// damaged byte shows as held, where the number move shows "0".
TEST(DisplayDate, AsStoredKeepsEveryCharacter) {
    EXPECT_EQ(dateToDisplay("20250314", DateParts::AsStored), "14/03/2025");
    EXPECT_EQ(dateToDisplay("        ", DateParts::AsStored), "  /  /    ");
    EXPECT_EQ(dateToDisplay("2025031", DateParts::AsStored), "1 /03/2025");  // short: blank-padded
    EXPECT_EQ(dateToDisplay("2025031", DateParts::AsNumbers), "10/03/2025");
    EXPECT_EQ(dateToDisplay("20250314 y algo", DateParts::AsStored), "14/03/2025");
}

TEST(DisplayDate, ZeroDayLooksAtLowBitsOnly) {
    EXPECT_TRUE(isZeroDay("20250300"));
    EXPECT_TRUE(isZeroDay("202503 0"));
    EXPECT_TRUE(isZeroDay("202503  "));
    EXPECT_TRUE(isZeroDay(displayToDate("")));
    EXPECT_FALSE(isZeroDay("20250310"));
    EXPECT_FALSE(isZeroDay("20250301"));
}

TEST(MonthNames, ElevenCharactersEach) {
    EXPECT_EQ(monthName(1), "ENERO      ");
    EXPECT_EQ(monthName(9), "SEPTIEMBRE ");
    EXPECT_EQ(monthName(12), "DICIEMBRE  ");
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(monthName(m).size(), 11u);
    EXPECT_EQ(monthName(0), std::string(11, ' '));
    EXPECT_EQ(monthName(13), std::string(11, ' '));
}

struct DayCase {
    const char* from;
    const char* to;
};

void PrintTo(const DayCase& c, std::ostream* os) { *os << "after " << c.from; }

class NextDayOf : public ::testing::TestWithParam<DayCase> {};

TEST_P(NextDayOf, FixedMonthTableWithoutLeapYears) { EXPECT_EQ(nextDay(GetParam().from), GetParam().to); }

INSTANTIATE_TEST_SUITE_P(NextDay, NextDayOf,
                         ::testing::Values(DayCase{"20250415", "20250416"}, DayCase{"20250131", "20250201"},
                                           DayCase{"20250430", "20250501"}, DayCase{"20250228", "20250301"},
                                           DayCase{"20240228", "20240301"},  // leap year: still 1 March
                                           DayCase{"20240229", "20240302"}, DayCase{"20251231", "20260101"},
                                           DayCase{"99991231", "00000101"},   // the year keeps four digits
                                           DayCase{"20251331", "20251332"}),  // no table entry for month 13: no carry
                         ostrel::testing::CaseNamer());

}  // namespace
