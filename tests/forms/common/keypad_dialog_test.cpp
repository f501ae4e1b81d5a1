// The keypad of the order dialogs as a table of key sequences over a box,
// and the window it works on.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "forms/common/keypad_dialog.h"
#include "tests/support/case_name.h"

namespace {

using forms::common::keypadErase;
using forms::common::keypadType;
using forms::common::keypadWindow;

struct KeyCase {
    const char* name;
    std::string start;  // the box before the keys
    std::size_t window;
    std::string keys;   // digits type, "<" is "Corregir"
    std::string shown;  // the box afterwards, trailing blanks dropped
};

std::string press(std::string box, std::size_t window, const std::string& keys) {
    for (char k : keys) box = k == '<' ? keypadErase(box, window) : keypadType(box, window, k);
    return box.substr(0, box.find_last_not_of(' ') + 1);
}

const KeyCase kOrderDialogKeysCases[] = {
    {"three keys then Corregir", "", 12, "789<", "78"},
    {"a thirteenth key on twelve", "123456789012", 12, "5", "123456789012"},
    {"a sixteenth key on fifteen", "123456789012345", 15, "9", "123456789012345"},
    {"Corregir on fifteen leaves fourteen", "123456789012345", 15, "<", "12345678901234"},
    {"Corregir on an empty box", "", 12, "<", ""},
    {"keyboard text beyond the window is cut", "12345678901234", 12, "", "12345678901234"},
    {"and dropped by the next key", "1234567890123", 12, "<", "12345678901"},
    {"an inner blank is not counted: the key writes position 3", "1 2", 12, "5", "1 5"},
    {"and Corregir blanks position 2", "1 2", 12, "<", "1 2"},
    {"the comma key types like a digit", "12", 15, ",5", "12,5"},
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class OrderDialogKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(OrderDialogKeys, KeysFollowTheFillCountOfTheWindow) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(press(c.start, c.window, c.keys), c.shown) << c.name;
}

INSTANTIATE_TEST_SUITE_P(OrderDialogKeypad, OrderDialogKeys, ::testing::ValuesIn(kOrderDialogKeysCases),
                         ostrel::testing::CaseNamer());

TEST(OrderDialogKeypad, KeysStopAtTheBoxTypingLimit) {
    EXPECT_EQ(keypadWindow(12, 3), 3u);
    EXPECT_EQ(keypadWindow(12, 0), 12u);  // no limit
    EXPECT_EQ(keypadWindow(15, 15), 15u);
    // A line dialog's box takes three digits: "1005" cannot be keyed.
    EXPECT_EQ(press("", keypadWindow(12, 3), "1005"), "100");
}

}  // namespace
