// Reading the amount boxes and the payment keypad's placing and correcting.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "forms/common/keypad_dialog.h"
#include "forms/payment/payment_totals.h"
#include "platform/values/decimal.h"
#include "tests/support/case_name.h"

namespace {

using forms::payment::boxAmount;
using platform::values::toString;

struct TextCase {
    // What the cashier typed, with the comma as decimal separator; the expected amount is written
    // with a dot.
    std::string_view text;
    std::string_view amount;
};

// In 1,2,3 the leftmost comma is the one that counts, giving 1.23. Dots, blanks, letters and the
// minus are passed over, decimals past the second are cut and not rounded (150,559 gives 150.55),
// and a twelfth integer digit is lost from the left.
const TextCase kBoxAmountsCases[] = {
    {"150", "150.00"},
    {"150,5", "150.50"},
    {"150,559", "150.55"},
    {"1.500,25", "1500.25"},
    {"12.50", "1250.00"},
    {"1,2,3", "1.23"},
    {",5", "0.50"},
    {"5,", "5.00"},
    {"-20", "20.00"},
    {" 2 5", "25.00"},
    {"abc", "0.00"},
    {"", "0.00"},
    {"123456789012", "23456789012.00"},
    // A separator with more digits to its right than the weight holds.
    {",12345678901", "0.12"},
    {"7,123456789012345", "7.00"},
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << "text " << ostrel::testing::signsSaid(c.text); }

class BoxAmounts : public ::testing::TestWithParam<TextCase> {};

TEST_P(BoxAmounts, ReadsTheTextRightToLeftWithTheCommaAsSeparatorAndNoSign) {
    const TextCase& c = GetParam();
    EXPECT_EQ(toString(boxAmount(c.text)), c.amount) << c.text;
}

INSTANTIATE_TEST_SUITE_P(BoxAmount, BoxAmounts, ::testing::ValuesIn(kBoxAmountsCases), ostrel::testing::CaseNamer());

TEST(BoxAmount, ReadsTheTextRightToLeftWithTheCommaAsSeparatorAndNoSign) {
    // Digits that start at the 21st position do not reach the amount.
    const std::string twentyBlanks(20, ' ');
    EXPECT_EQ(toString(boxAmount(twentyBlanks + "12345")), "0.00");
}

TEST(PaymentKeypad, PlacesAtFourteenMinusBlanksAndCorrectsByCount) {
    using forms::common::keypadPlaceByBlanks;
    using forms::common::keypadRemoveByCount;
    std::string box;
    // The position is 14 minus the blanks of the 12-wide box: empty it has 12, so the 1 lands in
    // position 2, then the 2 in 3 and the 5 in 4.
    for (char key : {'1', '2', '5'}) box = keypadPlaceByBlanks(box, key);
    EXPECT_EQ(box, " 125        ");
    EXPECT_EQ(toString(boxAmount(box)), "125.00");
    // With true, the position blanked is the count of characters plus one, which allows for the
    // leading blank: three digits, position 4.
    box = keypadRemoveByCount(box, true);
    EXPECT_EQ(box, " 12         ");
    box = keypadRemoveByCount(keypadRemoveByCount(box, true), true);
    EXPECT_EQ(box, std::string(12, ' '));
    EXPECT_EQ(keypadRemoveByCount(box, true), box);

    // Typed on the keyboard then a key: the 5 lands after a blank.
    EXPECT_EQ(keypadPlaceByBlanks("12", '5'), "12 5        ");
    EXPECT_EQ(keypadRemoveByCount("12 5", true), "12          ");
    // Two characters point at position 3, already blank, so nothing is removed.
    EXPECT_EQ(keypadRemoveByCount("12", true), "12          ");
    // With false the count itself is the position: the third character goes.
    EXPECT_EQ(keypadRemoveByCount("125", false), "12          ");
    // Full boxes place nothing; a long text is cut to 12 when rewritten.
    EXPECT_EQ(keypadPlaceByBlanks("12345678901", '9'), "12345678901 ");
    // Twelve characters point at position 13, outside the box.
    EXPECT_EQ(keypadRemoveByCount("123456789012", true), "123456789012");
    EXPECT_EQ(keypadPlaceByBlanks("123456789012345", '9'), "123456789012");
}

}  // namespace
