// The system clock's shape and the fixed clock's freezing.
#include <gtest/gtest.h>

#include <string>

#include "platform/values/clock.h"

namespace {

using namespace platform::values;

bool allDigits(const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; }

TEST(SystemClockTest, GivesDigitTexts) {
    SystemClock clock;
    std::string date, time;
    ASSERT_TRUE(clock.readDate(date));
    ASSERT_TRUE(clock.readTime(time));
    ASSERT_EQ(date.size(), 6u);
    ASSERT_EQ(time.size(), 8u);
    EXPECT_TRUE(allDigits(date) && allDigits(time));
    const int month = std::stoi(date.substr(2, 2));
    const int day = std::stoi(date.substr(4, 2));
    EXPECT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= 31);
    EXPECT_LT(std::stoi(time.substr(0, 2)), 24);
    EXPECT_LT(std::stoi(time.substr(2, 2)), 60);
}

TEST(FixedClockTest, StaysFrozenAndRejectsBadMoments) {
    FixedClock clock("20250314", "12304599");
    std::string a, b;
    ASSERT_TRUE(clock.readTime(a));
    ASSERT_TRUE(clock.readTime(b));
    EXPECT_EQ(a, "12304599");
    EXPECT_EQ(a, b);  // two reads in the same hundredth collide, as in the system
    EXPECT_THROW(clock.set("2025031", "12304599"), std::invalid_argument);
    EXPECT_THROW(clock.set("20250314", "12:30:45"), std::invalid_argument);
    ASSERT_TRUE(clock.readDate(a));
    EXPECT_EQ(a, "250314");  // a rejected set changes nothing
}

}  // namespace

namespace {

using namespace platform::values;

// The `clock` script verbs: system time until a moment is set, then frozen;
// `clock fail` makes reads fail until the next moment.
TEST(ScriptClockTest, RunsFreezesAndFails) {
    ScriptClock clock;
    std::string date = "??????";
    ASSERT_TRUE(clock.readDate(date));
    EXPECT_EQ(date.size(), 6u);

    clock.fail();
    std::string kept = "250101";
    EXPECT_FALSE(clock.readDate(kept));
    EXPECT_EQ(kept, "250101");

    clock.set("20261130", "08000000");
    std::string time;
    ASSERT_TRUE(clock.readDate(date));
    ASSERT_TRUE(clock.readTime(time));
    EXPECT_EQ(date, "261130");
    EXPECT_EQ(time, "08000000");
}

}  // namespace
