// The two waiter-button caption rules, each as its form gives it: the picker
// splits a name into words at runs of blanks; the waiter change splits at
// every single blank and breaks a line only between two filled slots whose
// first blank falls within 19 positions. The same names give different
// captions under the two rules.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string_view>

#include "forms/floor/waiter_change_caption.h"
#include "forms/floor/waiter_picker_caption.h"
#include "tests/support/case_name.h"

namespace {

// Both rules share this type, so a name can be put in both tables and its two captions compared.
// The views point at string literals, which lets the tables be constexpr.
struct CaptionCase {
    const char* label;
    std::string_view code;
    std::string_view name;
    bool showCode;
    std::string_view caption;
};

// A caption has five lines at most. The code takes one of them, so "A B C D E F" shows A to D
// after the code and A to E without it. A word is cut at 20 characters, here after the T. In the
// last case the letters and 1234 fill the 30 characters that count, so LOST falls outside.
constexpr std::array kPickerCases{
    CaptionCase{"code and two words", "007", "JUAN PEREZ", true, "007\r\nJUAN\r\nPEREZ"},
    CaptionCase{"two words without code", "007", "JUAN PEREZ", false, "JUAN\r\nPEREZ"},
    CaptionCase{"two blanks still one word per line", "007", "JUAN  PEREZ", false, "JUAN\r\nPEREZ"},
    CaptionCase{"leading blank", "020", " JUAN PEREZ", true, "020\r\nJUAN\r\nPEREZ"},
    CaptionCase{"four words after the code", "007", "A B C D E F", true, "007\r\nA\r\nB\r\nC\r\nD"},
    CaptionCase{"five words without the code", "007", "A B C D E F", false, "A\r\nB\r\nC\r\nD\r\nE"},
    CaptionCase{"a 25-character word shows 20", "007", "ABCDEFGHIJKLMNOPQRSTUVWXY Z", false,
                "ABCDEFGHIJKLMNOPQRST\r\nZ"},
    CaptionCase{"blank name without code", "007", "                              ", false, ""},
    CaptionCase{"blank name with code", "007", "                              ", true, "007"},
    CaptionCase{"only 30 characters of the name count", "007", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234 LOST", false,
                "ABCDEFGHIJKLMNOPQRST"},
};

// Two blanks leave an empty slot between the words, and a break needs filled slots on both sides,
// so "JUAN  PEREZ" runs together. A leading blank does the same between the code and JUAN. A word
// of 18 characters has its blank at position 19 and still breaks; with 19 the blank is at position
// 20 and the next word runs on. The word of 22 is also cut to 20 before the W.
constexpr std::array kChangeCases{
    CaptionCase{"code and two words", "007", "JUAN PEREZ", true, "007\r\nJUAN\r\nPEREZ"},
    CaptionCase{"two words without code", "007", "JUAN PEREZ", false, "JUAN\r\nPEREZ"},
    CaptionCase{"two blanks join the words", "007", "JUAN  PEREZ", false, "JUANPEREZ"},
    CaptionCase{"leading blank joins code and word", "020", " JUAN PEREZ", true, "020JUAN\r\nPEREZ"},
    CaptionCase{"blank name without code", "020", "", false, ""},
    CaptionCase{"blank name with code", "020", "", true, "020"},
    CaptionCase{"an 18-character word breaks", "007", "ABCDEFGHIJKLMNOPQR TU", false, "ABCDEFGHIJKLMNOPQR\r\nTU"},
    CaptionCase{"a 19-character word runs on", "007", "ABCDEFGHIJKLMNOPQRS TU", false, "ABCDEFGHIJKLMNOPQRSTU"},
    CaptionCase{"a long word is cut and runs on", "007", "ABCDEFGHIJKLMNOPQRSTUV W", false, "ABCDEFGHIJKLMNOPQRSTW"},
    CaptionCase{"five words without the code", "007", "A B C D E F", false, "A\r\nB\r\nC\r\nD\r\nE"},
    CaptionCase{"four words after the code", "007", "A B C D E F", true, "007\r\nA\r\nB\r\nC\r\nD"},
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.label; }

class PickerCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(PickerCaption, FollowsThePickerRule) {
    const CaptionCase& c = GetParam();
    EXPECT_EQ(forms::floor::waiterPickerCaption(c.code, c.name, c.showCode), c.caption);
}

INSTANTIATE_TEST_SUITE_P(WaiterPickerCaption, PickerCaption, ::testing::ValuesIn(kPickerCases),
                         ostrel::testing::CaseNamer());

class ChangeCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(ChangeCaption, FollowsTheWaiterChangeRule) {
    const CaptionCase& c = GetParam();
    EXPECT_EQ(forms::floor::waiterChangeCaption(c.code, c.name, c.showCode), c.caption);
}

INSTANTIATE_TEST_SUITE_P(WaiterChangeCaption, ChangeCaption, ::testing::ValuesIn(kChangeCases),
                         ostrel::testing::CaseNamer());

// The names end in different ways: a single word, a trailing blank that leaves an empty last slot,
// and five and seven words where four fit after the code.
class ChangeCaptionEnd : public ::testing::TestWithParam<std::string_view> {};

TEST_P(ChangeCaptionEnd, NeverEndsWithALineBreak) {
    const auto caption = forms::floor::waiterChangeCaption("001", GetParam(), true);
    // Calling `back` on an empty string is undefined, so the test stops here first. The code is
    // shown, so the caption should hold at least "001".
    ASSERT_FALSE(caption.empty());
    EXPECT_NE(caption.back(), '\n') << GetParam();
}

INSTANTIATE_TEST_SUITE_P(WaiterChangeCaption, ChangeCaptionEnd,
                         ::testing::Values("JUAN", "JUAN ", "A B C D E", "A B C D E F G"),
                         [](const ::testing::TestParamInfo<std::string_view>& named) {
                             // "JUAN" and "JUAN " differ by one blank, but googletest wants a
                             // distinct name for each case, without blanks in it. The name
                             // therefore goes through blanksSaid before caseName.
                             return ostrel::testing::caseName(ostrel::testing::blanksSaid(named.param));
                         });

}  // namespace
