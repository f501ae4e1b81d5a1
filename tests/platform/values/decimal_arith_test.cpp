// Exact arithmetic, truncation, rounding and comparison of Decimals.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/values/decimal.h"
#include "tests/support/case_name.h"
#include "tests/support/decimals.h"

namespace {

using platform::values::Decimal;
namespace v = platform::values;

using ostrel::testing::d;

std::string s(Decimal value) { return v::toString(value); }

TEST(DecimalText, ParsesAndPrintsWithItsScale) {
    EXPECT_EQ(s(d("-1.239")), "-1.239");
    EXPECT_EQ(s(d("10")), "10");
    EXPECT_EQ(s(d("+0.05")), "0.05");
    EXPECT_EQ(s(d(".5")), "0.5");
    EXPECT_EQ(s(d("0.000")), "0.000");
    EXPECT_EQ(s(Decimal{-5, 3}), "-0.005");
}

class NotADecimal : public ::testing::TestWithParam<const char*> {};

TEST_P(NotADecimal, IsRefused) { EXPECT_FALSE(v::parseDecimal(GetParam())) << GetParam(); }

INSTANTIATE_TEST_SUITE_P(DecimalText, NotADecimal, ::testing::Values("", "-", ".", "1.2.3", "1,5", " 1", "1e3", "12a"),
                         [](const ::testing::TestParamInfo<const char*>& named) {
                             return ostrel::testing::caseName(ostrel::testing::signsSaid(named.param));
                         });

TEST(DecimalArith, SumDifferenceProductAreExact) {
    EXPECT_EQ(s(d("0.1") + d("0.2")), "0.3");
    EXPECT_EQ(s(d("100.00") - d("0.005")), "99.995");
    EXPECT_EQ(s(d("1.005") * d("3")), "3.015");
    EXPECT_EQ(s(d("-2.50") * d("0.3")), "-0.750");
    // The largest field values multiply without loss.
    EXPECT_EQ(s(d("99999999999999.9999") * d("99999999999999.9999")), "9999999999999999980000000000.00000001");
}

struct DivisionCase {
    const char* a;
    const char* b;
    int decimals;
    const char* expected;
};

const DivisionCase kDecimalDivisionsCases[] = {
    {"10.00", "3", 2, "3.33"},       {"-10.00", "3", 2, "-3.33"}, {"10.00", "-3", 2, "-3.33"}, {"2", "3", 4, "0.6666"},
    {"100.00", "6.00", 3, "16.666"}, {"1", "0.003", 0, "333"},    {"-1", "8", 2, "-0.12"},     {"7", "7", 0, "1"},
};

void PrintTo(const DivisionCase& c, std::ostream* os) {
    *os << ostrel::testing::signsSaid(c.a) << " by " << ostrel::testing::signsSaid(c.b) << " at " << c.decimals;
}

class DecimalDivisions : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(DecimalDivisions, DivisionTruncatesTowardZeroAtTheGivenDecimals) {
    const DivisionCase& c = GetParam();
    auto q = v::divide(d(c.a), d(c.b), c.decimals);
    ASSERT_TRUE(q) << c.a << "/" << c.b;
    EXPECT_EQ(s(*q), c.expected) << c.a << "/" << c.b;
}

INSTANTIATE_TEST_SUITE_P(DecimalArith, DecimalDivisions, ::testing::ValuesIn(kDecimalDivisionsCases),
                         ostrel::testing::CaseNamer());

TEST(DecimalArith, DivisionTruncatesTowardZeroAtTheGivenDecimals) { EXPECT_FALSE(v::divide(d("5"), d("0.00"), 2)); }

struct CutRoundCase {
    const char* value;
    int decimals;
    const char* truncated;
    const char* rounded;
};

const CutRoundCase kDecimalCutAndRoundCases[] = {
    {"-1.239", 2, "-1.23", "-1.24"}, {"2.345", 2, "2.34", "2.35"},  {"-2.345", 2, "-2.34", "-2.35"},
    {"16.666", 2, "16.66", "16.67"}, {"2.344", 2, "2.34", "2.34"},  {"149.99", 0, "149", "150"},
    {"1.5", 3, "1.500", "1.500"},    {"-0.004", 2, "0.00", "0.00"}, {"-0.005", 2, "0.00", "-0.01"},
};

void PrintTo(const CutRoundCase& c, std::ostream* os) {
    *os << ostrel::testing::signsSaid(c.value) << " at " << c.decimals;
}

class DecimalCutAndRound : public ::testing::TestWithParam<CutRoundCase> {};

TEST_P(DecimalCutAndRound, TruncateAndRoundHalfAwayDifferOnlyWhereTheyShould) {
    const CutRoundCase& c = GetParam();
    EXPECT_EQ(s(v::truncate(d(c.value), c.decimals)), c.truncated) << c.value;
    EXPECT_EQ(s(v::roundHalfAway(d(c.value), c.decimals)), c.rounded) << c.value;
}

INSTANTIATE_TEST_SUITE_P(DecimalArith, DecimalCutAndRound, ::testing::ValuesIn(kDecimalCutAndRoundCases),
                         ostrel::testing::CaseNamer());

TEST(DecimalArith, PowersOfTenAreExact) {
    EXPECT_EQ(s(v::pow10(0)), "1");
    EXPECT_EQ(s(v::pow10(18)), "1000000000000000000");
    EXPECT_EQ(s(v::pow10(-2)), "0.01");
    EXPECT_EQ(s(d("123.45") * v::pow10(-4)), "0.012345");
    // The whole powers the numeric fields cut with: up to 10^38, the most a
    // 128-bit magnitude holds, and nothing past it.
    EXPECT_EQ(s(v::Decimal{v::tenTo(38) / v::tenTo(20), 0}), "1000000000000000000");
    EXPECT_EQ(v::tenTo(38) % 10, 0);
    EXPECT_GT(v::tenTo(38), v::tenTo(37) * 9);
    EXPECT_THROW(v::tenTo(39), std::overflow_error);
    EXPECT_THROW(v::tenTo(-1), std::overflow_error);
}

TEST(DecimalCompare, ByValueWhateverTheScale) {
    EXPECT_EQ(d("1.5"), d("1.50"));
    EXPECT_EQ(d("-0.00"), d("0"));
    EXPECT_LT(d("-1.01"), d("-1"));
    EXPECT_GT(d("0.001"), d("0"));
    EXPECT_NE(d("1.5"), d("1.51"));
}

TEST(DecimalErrors, ScaleAndRangeOverflowThrow) {
    EXPECT_THROW(v::rescale(d("1"), 31), std::overflow_error);
    EXPECT_THROW(d("0.000000000000001") * d("0.0000000000000001"), std::overflow_error);
    const Decimal huge{static_cast<v::int128>(1) << 125, 0};
    EXPECT_THROW(huge + huge + huge + huge, std::overflow_error);
    EXPECT_EQ(v::wholePart(d("-3.9")), -3);
}

}  // namespace
