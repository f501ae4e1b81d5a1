// Waiter codes between the waiter forms: a typed number becomes its last
// three digits, and the look-up answers without leading zeros (blanks for
// zero, like a cancel).
#include <gtest/gtest.h>

#include <array>

#include "forms/floor/waiter_code.h"

namespace {

using platform::values::Decimal;

TEST(WaiterCode, TypedNumbersBecomeThreeDigits) {
    const std::array<std::pair<Decimal, const char*>, 6> cases{{
        {{7, 0}, "007"},
        {{1007, 0}, "007"},
        {{79, 1}, "007"},
        {{-12, 0}, "012"},
        {{0, 0}, "000"},
        {{999, 0}, "999"},
    }};
    for (const auto& [value, code] : cases) EXPECT_EQ(forms::floor::waiterCodeOf(value), code);
}

TEST(WaiterCode, LookupAnswerRoundTrip) {
    const std::array<std::pair<int, const char*>, 4> cases{{{7, "  7"}, {45, " 45"}, {123, "123"}, {0, "   "}}};
    for (const auto& [code, answer] : cases) {
        EXPECT_EQ(forms::floor::lookupAnswer(code), answer);
        EXPECT_EQ(forms::floor::lookupAnswerValue(answer), code);
    }
}

TEST(WaiterCode, LastCharacterIsMadePlain) {
    EXPECT_EQ(forms::floor::plainWaiterCode("007"), "007");
    EXPECT_EQ(forms::floor::plainWaiterCode("00A"), "001");  // a signed 1
    EXPECT_EQ(forms::floor::plainWaiterCode("00{"), "000");  // a signed 0
}

}  // namespace
