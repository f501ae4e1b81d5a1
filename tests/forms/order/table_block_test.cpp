// The end of a table block on the calendar, as a table of cases.
#include <gtest/gtest.h>

#include <ostream>

#include "forms/order/table_block.h"
#include "tests/support/case_name.h"

namespace {

// Dates are year, month, day; times are eight digits beginning with the hour. Only the hours and
// the date move: minutes and the digits after them come out as they went in.
struct BlockCase {
    const char* date;
    const char* time;
    int hours;
    const char* untilDate;  // nullptr: no block
    const char* untilTime;
};

// Worked through: 10 + 15 = 25 passes 24, so the end is hour 01 of the next day; 10 + 100 = 110 is
// four days and 14 hours, from the 14th to the 18th.
const BlockCase kTableBlockEndsCases[] = {
    {"20261214", "10152030", 3, "20261214", "13152030"},
    {"20261214", "10150000", 14, "20261214", "24150000"},  // exactly 24 stays on the day
    {"20261214", "10150000", 15, "20261215", "01150000"},
    {"20260131", "23000000", 2, "20260201", "01000000"},
    {"20301231", "22000000", 5, "20310101", "03000000"},
    {"20280228", "23000000", 2, "20280229", "01000000"},  // a leap year
    {"20270228", "23000000", 2, "20270301", "01000000"},
    {"20261214", "10000000", 100, "20261218", "14000000"},  // hundreds counted
    {"20261214", "10000000", 0, nullptr, nullptr},
    {"20261214", "10000000", -3, nullptr, nullptr},
};

// GoogleTest finds this by argument type, so it must stay in the namespace of BlockCase.
void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << "from " << c.date << " " << c.time << " for " << c.hours << " hours";
}

class TableBlockEnds : public ::testing::TestWithParam<BlockCase> {};

TEST_P(TableBlockEnds, EndsOnTheCalendar) {
    const BlockCase& c = GetParam();
    const auto until = forms::order::blockUntil(c.date, c.time, c.hours);
    // A null date alone marks a case without a block; its untilTime is never read.
    if (!c.untilDate) {
        EXPECT_FALSE(until) << c.date << " " << c.hours;
        return;
    }
    // ASSERT, since the lines below dereference the result.
    ASSERT_TRUE(until) << c.date << " " << c.hours;
    EXPECT_EQ(until->date, c.untilDate) << c.date << " " << c.hours;
    EXPECT_EQ(until->time, c.untilTime) << c.date << " " << c.hours;
}

INSTANTIATE_TEST_SUITE_P(TableBlock, TableBlockEnds, ::testing::ValuesIn(kTableBlockEndsCases),
                         ostrel::testing::CaseNamer());

}  // namespace
