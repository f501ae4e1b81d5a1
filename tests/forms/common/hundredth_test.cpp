// A time of entry a number of hundredths later carries like a clock and has
// no later time past the day's last hundredth.
#include <gtest/gtest.h>

#include "forms/common/hundredth.h"

namespace {

using forms::common::laterHundredth;

TEST(Hundredth, LaterTimesCarryLikeAClockAndEndWithTheDay) {
    EXPECT_EQ(laterHundredth("12345999", 1), "12350000");  // seconds carry into minutes, not to "60"
    EXPECT_EQ(laterHundredth("12345998", 3), "12350001");
    EXPECT_EQ(laterHundredth("09300000", 0), "09300000");
    EXPECT_EQ(laterHundredth("23595998", 1), "23595999");
    EXPECT_EQ(laterHundredth("23595999", 1), "");  // no later hundredth today
    EXPECT_EQ(laterHundredth("12346000", 1), "");  // not a time
    EXPECT_EQ(laterHundredth("1234", 1), "");
}

}  // namespace
