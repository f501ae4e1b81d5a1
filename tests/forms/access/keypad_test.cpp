// The on-screen keypad's editing of the 12-character access code.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "forms/common/keypad.h"
#include "platform/text/fit.h"

namespace {

using platform::text::fit;

using namespace forms::common;

// Runs the keypad's two editing functions on a box text and compares the result with the expected
// code. Each case holds a text before, one key and the text after; '<' routes it to keypadCorrect,
// any other character to keypadAppend. Two separate tests cover repeated presses and the mapping
// from key to character.
struct KeypadCase {
    const char* name;
    std::string before;
    char op;  // a key character, '<' for "Corregir"
    std::string after;
};

void PrintTo(const KeypadCase& c, std::ostream* os) { *os << c.name; }

class KeypadEdits : public ::testing::TestWithParam<KeypadCase> {};

TEST_P(KeypadEdits, ChangeTheCodeAtItsEnd) {
    const auto& c = GetParam();
    const std::string result = c.op == '<' ? keypadCorrect(c.before) : keypadAppend(c.before, c.op);
    // The expected text is fitted to the keypad's width because the functions return the code in
    // that form. So correcting "1 2" is written as "1": the blank left after removing the 2 looks
    // the same as padding.
    EXPECT_EQ(result, fit(c.after, forms::common::kKeypadWidth));
}

const KeypadCase kKeypadCases[] = {
    {"key_on_empty_box", "", '7', "7"},
    {"key_appends", "12", '3', "123"},
    {"key_on_full_code_changes_nothing", "123456789012", '5', "123456789012"},
    {"key_after_inner_blank_goes_after_the_last_character", "1 2", '5', "1 25"},
    {"longer_box_text_is_cut_to_twelve", "1234567890123", '9', "123456789012"},
    {"correct_removes_the_last", "123", '<', "12"},
    {"correct_on_empty_leaves_it_empty", "", '<', ""},
    {"correct_with_inner_blank_removes_the_last", "1 2", '<', "1"},
    {"correct_on_full_code", "123456789012", '<', "12345678901"},
};

INSTANTIATE_TEST_SUITE_P(Keypad, KeypadEdits, ::testing::ValuesIn(kKeypadCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(Keypad, ThirteenPressesLeaveTwelveCharacters) {
    std::string code;
    // Each result becomes the next box text, so a press must find the last character inside text
    // already returned by the function. The thirteenth press meets twelve characters and changes
    // nothing.
    for (int i = 0; i < 13; ++i) code = keypadAppend(code, '4');
    EXPECT_EQ(code, std::string(12, '4'));
}

TEST(Keypad, KeyCharacterIsTheCaptionsFirstAndZeroForTheTenthKey) {
    EXPECT_EQ(keypadKeyCharacter(1, "1"), '1');
    EXPECT_EQ(keypadKeyCharacter(9, "9"), '9');
    EXPECT_EQ(keypadKeyCharacter(10, "X"), '0');
}

}  // namespace
