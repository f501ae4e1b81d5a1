// Reading numbers back from screen text, and the round trip through a screen mask.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/values/edited.h"
#include "platform/values/mask.h"
#include "tests/support/case_name.h"

namespace {

using platform::values::Decimal;
using platform::values::int128;
using platform::values::readEdited;

struct ReadCase {
    const char* text;
    long long units;  // at scale 4
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << ostrel::testing::signsSaid(c.text); }

class ReadEditedText : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadEditedText, DigitsCommaAndSkippedMarks) {
    const ReadCase& c = GetParam();
    const Decimal d = readEdited(c.text);
    EXPECT_EQ(d.scale, 4) << c.text;
    EXPECT_TRUE(d.units == int128(c.units)) << c.text << " gave " << static_cast<long long>(d.units);
}

INSTANTIATE_TEST_SUITE_P(ReadEdited, ReadEditedText,
                         ::testing::Values(ReadCase{"1234.56", 1234560000},   // the point is a thousands mark
                                           ReadCase{"1.234,56", 12345600},    // the comma starts the decimals
                                           ReadCase{"   12", 120000},         // blanks skipped
                                           ReadCase{"1.234,56-", -12345600},  // a signed mask's trailing sign
                                           ReadCase{"", 0},                   // no digits: zero
                                           ReadCase{"    ", 0},
                                           ReadCase{"0,12345", 1234},           // decimals beyond four are cut
                                           ReadCase{"1,2,3", 12300},            // a second comma changes nothing
                                           ReadCase{"Bs 1.000,00", 10000000}),  // other characters skipped
                         ostrel::testing::CaseNamer());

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

struct ShownCase {
    const char* what;
    Decimal value;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.what; }

class ReadEditedShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ReadEditedShown, ReadsBackWhatAScreenMaskShows) {
    const Decimal& v = GetParam().value;
    const std::string shown = platform::values::editScreen(v, "ZZ.ZZZ.ZZZ.ZZ9,99-");
    const Decimal back = readEdited(shown, 14, 2);
    EXPECT_TRUE(back.units == v.units) << shown;
}

INSTANTIATE_TEST_SUITE_P(ReadEdited, ReadEditedShown,
                         ::testing::Values(ShownCase{"zero", Decimal{0, 2}}, ShownCase{"a half", Decimal{50, 2}},
                                           ShownCase{"thousands", Decimal{123456, 2}},
                                           ShownCase{"negative thousands", Decimal{-123456, 2}},
                                           ShownCase{"the masks most integer digits", Decimal{9999999999999, 2}}),
                         ostrel::testing::CaseNamer());

}  // namespace
