// Waiter codes between the waiter forms: a typed number becomes its last
// three digits, and the look-up answers without leading zeros (blanks for
// zero, like a cancel).
#include <gtest/gtest.h>

#include <ostream>

#include "forms/floor/waiter_code.h"
#include "tests/support/case_name.h"

namespace {

using platform::values::Decimal;

struct TypedCase {
    const char* typed;  // as the number box shows it
    // Digits and scale: {79, 1} is 7.9.
    Decimal value;
    const char* code;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << ostrel::testing::signsSaid(c.typed); }

class TypedWaiterCode : public ::testing::TestWithParam<TypedCase> {};

// The cases fix what is dropped: 1007 loses its thousands, -12 its sign, and 7.9 its fraction
// without rounding, which would give 008.
TEST_P(TypedWaiterCode, BecomesThreeDigits) {
    EXPECT_EQ(forms::floor::waiterCodeOf(GetParam().value), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(WaiterCode, TypedWaiterCode,
                         ::testing::Values(TypedCase{"7", {7, 0}, "007"}, TypedCase{"1007", {1007, 0}, "007"},
                                           TypedCase{"7.9", {79, 1}, "007"}, TypedCase{"-12", {-12, 0}, "012"},
                                           TypedCase{"0", {0, 0}, "000"}, TypedCase{"999", {999, 0}, "999"}),
                         ostrel::testing::CaseNamer());

struct AnswerCase {
    int code;
    // Always three characters, the number set to the right.
    const char* answer;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << "code " << c.code; }

class LookupAnswer : public ::testing::TestWithParam<AnswerCase> {};

// Both directions are checked on the same pair, so the blanks that stand for 0 must also read back
// as 0.
TEST_P(LookupAnswer, RoundTrip) {
    const AnswerCase& c = GetParam();
    EXPECT_EQ(forms::floor::lookupAnswer(c.code), c.answer);
    EXPECT_EQ(forms::floor::lookupAnswerValue(c.answer), c.code);
}

INSTANTIATE_TEST_SUITE_P(WaiterCode, LookupAnswer,
                         ::testing::Values(AnswerCase{7, "  7"}, AnswerCase{45, " 45"}, AnswerCase{123, "123"},
                                           AnswerCase{0, "   "}),
                         ostrel::testing::CaseNamer());

TEST(WaiterCode, LastCharacterIsMadePlain) {
    EXPECT_EQ(forms::floor::plainWaiterCode("007"), "007");
    EXPECT_EQ(forms::floor::plainWaiterCode("00A"), "001");  // a signed 1
    EXPECT_EQ(forms::floor::plainWaiterCode("00{"), "000");  // a signed 0
}

}  // namespace
