// Reading numbers back from screen text, and the round trip through a screen mask.
#include <gtest/gtest.h>

#include <array>

#include "platform/values/edited.h"
#include "platform/values/mask.h"

namespace {

using platform::values::Decimal;
using platform::values::int128;
using platform::values::readEdited;

struct ReadCase {
    const char* text;
    long long units;  // at scale 4
};

TEST(ReadEdited, DigitsCommaAndSkippedMarks) {
    const std::array cases = {
        ReadCase{"1234.56", 1234560000},   // the point is a thousands mark
        ReadCase{"1.234,56", 12345600},    // the comma starts the decimals
        ReadCase{"   12", 120000},         // blanks skipped
        ReadCase{"1.234,56-", -12345600},  // a signed mask's trailing sign
        ReadCase{"", 0},                   // no digits: zero
        ReadCase{"    ", 0},
        ReadCase{"0,12345", 1234},          // decimals beyond four are cut
        ReadCase{"1,2,3", 12300},           // a second comma changes nothing
        ReadCase{"Bs 1.000,00", 10000000},  // other characters skipped
    };
    for (const auto& c : cases) {
        const Decimal d = readEdited(c.text);
        EXPECT_EQ(d.scale, 4) << c.text;
        EXPECT_TRUE(d.units == int128(c.units)) << c.text << " gave " << static_cast<long long>(d.units);
    }
}

TEST(ReadEdited, KeepsFourteenIntegerDigitsAndFourDecimals) {
    // Eighteen digits typed without a comma: the four high-order digits are dropped.
    Decimal d = readEdited("123456789012345678");
    EXPECT_TRUE(d.units == int128(56789012345678) * 10000);
    // The full boundary number: 14 integers and 4 decimals, all kept.
    d = readEdited("12.345.678.901.234,5678");
    EXPECT_TRUE(d.units == int128(123456789012345678LL));
    // A narrower target takes its own digits.
    d = readEdited("1.234,567", 3, 2);
    EXPECT_EQ(d.scale, 2);
    EXPECT_TRUE(d.units == 23456);
}

TEST(ReadEdited, ReadsBackWhatAScreenMaskShows) {
    const std::array values = {Decimal{0, 2}, Decimal{50, 2}, Decimal{123456, 2}, Decimal{-123456, 2},
                               Decimal{9999999999999, 2}};  // 11 integer digits, the mask's most
    for (const auto& v : values) {
        const std::string shown = platform::values::editScreen(v, "ZZ.ZZZ.ZZZ.ZZ9,99-");
        const Decimal back = readEdited(shown, 14, 2);
        EXPECT_TRUE(back.units == v.units) << shown;
    }
}

}  // namespace
