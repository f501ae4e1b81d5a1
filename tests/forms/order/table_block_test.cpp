// The end of a table block on the calendar, as a table of cases.
#include <gtest/gtest.h>

#include "forms/order/table_block.h"

namespace {

TEST(TableBlock, EndsOnTheCalendar) {
    struct Case {
        const char* date;
        const char* time;
        int hours;
        const char* untilDate;  // nullptr: no block
        const char* untilTime;
    };
    const Case cases[] = {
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
    for (const Case& c : cases) {
        const auto until = forms::order::blockUntil(c.date, c.time, c.hours);
        if (!c.untilDate) {
            EXPECT_FALSE(until) << c.date << " " << c.hours;
            continue;
        }
        ASSERT_TRUE(until) << c.date << " " << c.hours;
        EXPECT_EQ(until->date, c.untilDate) << c.date << " " << c.hours;
        EXPECT_EQ(until->time, c.untilTime) << c.date << " " << c.hours;
    }
}

}  // namespace
