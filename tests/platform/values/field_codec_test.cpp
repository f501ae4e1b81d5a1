// Numeric field bytes: reading, the move, the arithmetic store, counters and
// the 18-digit boundary number.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "platform/log/log.h"
#include "platform/values/field.h"
#include "tests/support/case_name.h"
#include "tests/support/decimals.h"

namespace {

using platform::values::Decimal;
using platform::values::NumericShape;
namespace v = platform::values;

using ostrel::testing::d;

std::string codecReadAs(const std::string& bytes, int decimals, bool isSigned) {
    return v::toString(v::readNumeric(bytes, NumericShape{decimals, isSigned}));
}

std::string moved(const char* value, int digits, int decimals, bool isSigned) {
    std::string bytes(static_cast<std::size_t>(digits), '#');
    v::moveNumeric(d(value), bytes, NumericShape{decimals, isSigned});
    return bytes;
}

struct CodecReadCase {
    std::string bytes;
    int decimals;
    bool isSigned;
    const char* expected;
};

const CodecReadCase kFieldReadsCases[] = {
    {"00001000", 3, false, "1.000"},  // a quantity of 1
    {"1", 0, false, "1"},
    {"A", 0, false, "1"},  // a switch "A" reads 1
    {" ", 0, false, "0"},
    {"     ", 2, true, "0.00"},  // blanks read 0
    {"0000A", 2, true, "0.01"},
    {"0000Q", 2, true, "-0.01"},
    {"0000Q", 2, false, "0.01"},   // an unsigned field ignores the zone
    {"12345", 2, true, "123.45"},  // a plain last digit reads plus
    {"0000P", 2, true, "0.00"},    // minus zero
    {"01600", 2, false, "16.00"},
    {"00800", 2, false, "8.00"},
    {"1:", 0, false, "10"},
    {"1J", 0, true, "10"},  // a low half above 9 reads 0
    {"1?", 0, false, "10"},
};

void PrintTo(const CodecReadCase& c, std::ostream* os) {
    // Each mark other than a blank by its code: "1:" and "1?" name two cases.
    *os << "bytes ";
    for (const char ch : ostrel::testing::blanksSaid(c.bytes)) {
        if (ch == ' ' || std::isalnum(static_cast<unsigned char>(ch))) *os << ch;
        else *os << " code " << static_cast<int>(static_cast<unsigned char>(ch)) << " ";
    }
    *os << " at " << c.decimals << (c.isSigned ? " signed" : "");
}

class FieldReads : public ::testing::TestWithParam<CodecReadCase> {};

TEST_P(FieldReads, DigitsSignZonesAndOddBytes) {
    const CodecReadCase& c = GetParam();
    EXPECT_EQ(codecReadAs(c.bytes, c.decimals, c.isSigned), c.expected) << '"' << c.bytes << '"';
}

INSTANTIATE_TEST_SUITE_P(FieldRead, FieldReads, ::testing::ValuesIn(kFieldReadsCases), ostrel::testing::CaseNamer());

struct MoveCase {
    const char* value;
    int digits;
    int decimals;
    bool isSigned;
    const char* expected;
};

const MoveCase kFieldMovesCases[] = {
    {"1", 8, 3, false, "00001000"},
    {"-1.239", 4, 2, true, "012S"},                         // -1.23: 0x50|3
    {"1.239", 4, 2, true, "012C"},                          // +1.23: 0x40|3
    {"0", 3, 0, true, "00@"},                               // signed zero carries the plus zone
    {"-0.004", 3, 2, true, "00@"},                          // cut to zero: plus
    {"-7", 3, 0, false, "007"},                             // unsigned takes the magnitude
    {"12345", 3, 0, false, "345"},                          // a waiter code keeps the last three digits
    {"123456789012345.6789", 11, 2, false, "78901234567"},  // integer digits 6 to 14 of a typed value
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << ostrel::testing::signsSaid(c.value) << " into " << c.digits << " " << c.decimals
        << (c.isSigned ? " signed" : "");
}

class FieldMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(FieldMoves, AlignsAtThePointAndCutsSilently) {
    const MoveCase& c = GetParam();
    EXPECT_EQ(moved(c.value, c.digits, c.decimals, c.isSigned), c.expected) << c.value;
}

INSTANTIATE_TEST_SUITE_P(FieldMove, FieldMoves, ::testing::ValuesIn(kFieldMovesCases), ostrel::testing::CaseNamer());

TEST(FieldStore, TruncatesDecimalsAndRefusesOverflowWithALogLine) {
    std::string amount = "0000000000100";
    const NumericShape money{2, true};
    EXPECT_TRUE(v::storeNumeric(*v::divide(d("-10.00"), d("3"), 4), amount, money, "total"));
    EXPECT_EQ(v::readNumeric(amount, money), d("-3.33"));
    EXPECT_EQ(amount.back(), 'S');

    std::string pct = "01600";
    platform::log::Capture log;
    EXPECT_FALSE(v::storeNumeric(d("1000.00"), pct, NumericShape{2, false}, "porcentaje"));
    EXPECT_EQ(pct, "01600");
    EXPECT_TRUE(log.contains("porcentaje")) << log.text();
    EXPECT_TRUE(log.contains("5 dígitos")) << log.text();
    EXPECT_TRUE(log.contains("1000.00")) << log.text();

    // The largest value that fits is stored; a negative one too, by magnitude in an unsigned field.
    EXPECT_TRUE(v::storeNumeric(d("999.999"), pct, NumericShape{2, false}, "porcentaje"));
    EXPECT_EQ(pct, "99999");
    EXPECT_TRUE(v::storeNumeric(d("-1.5"), pct, NumericShape{2, false}, "porcentaje"));
    EXPECT_EQ(pct, "00150");
}

struct CounterCase {
    const char* before;
    const char* after;
};

void PrintTo(const CounterCase& c, std::ostream* os) { *os << "after " << ostrel::testing::blanksSaid(c.before); }

class FieldCounter : public ::testing::TestWithParam<CounterCase> {};

TEST_P(FieldCounter, AddsOneWithCarryAndWraps) {
    std::string counter = GetParam().before;
    v::addOneToCounter(counter);
    EXPECT_EQ(counter, GetParam().after);
}

// "E" ends a signed plus 5; "U" a signed -5, which goes toward zero and is
// written as its magnitude.
INSTANTIATE_TEST_SUITE_P(Counters, FieldCounter,
                         ::testing::Values(CounterCase{"00000041", "00000042"}, CounterCase{"00000099", "00000100"},
                                           CounterCase{"99999999", "00000000"}, CounterCase{"        ", "00000001"},
                                           CounterCase{"0000000E", "00000006"}, CounterCase{"0000000U", "00000004"}),
                         ostrel::testing::CaseNamer());

TEST(FieldBoundary, EighteenDigitsFourDecimalsRoundTrip) {
    const auto number = v::toBoundary(d("-1234.56789"));
    EXPECT_EQ(std::string(number.begin(), number.end()), "00000000001234567" + std::string(1, '\x50' | 8));
    EXPECT_EQ(v::fromBoundary({number.data(), number.size()}), d("-1234.5678"));

    // A number read back from a screen keeps four decimals; a 2-decimal field cuts two.
    std::string price(13, ' ');
    const Decimal typed = v::fromBoundary("000000000123456789");  // 12345.6789
    EXPECT_EQ(typed, d("12345.6789"));
    v::moveNumeric(typed, price, NumericShape{2, false});
    EXPECT_EQ(price, "0000001234567");
    EXPECT_THROW(v::fromBoundary("123"), std::invalid_argument);
}

}  // namespace
