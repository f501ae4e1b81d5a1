// The fixed-width helpers as tables of cases: cutting, padding, fitting and
// trimming, at the edges where a copy per file used to differ (a longer text
// kept or cut, NUL padding, an empty width).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/text/fit.h"

namespace {

using namespace platform::text;

TEST(Fit, CutPadAndFitToAWidth) {
    struct Case {
        std::string_view text;
        std::size_t width;
        std::string_view cut, padRight, fit;
    };
    const Case cases[] = {
        {"0012", 6, "0012", "0012  ", "0012  "},
        {"MESA10", 4, "MESA", "MESA10", "MESA"},  // padRight keeps a longer text whole
        {"ABC", 3, "ABC", "ABC", "ABC"},
        {"", 2, "", "  ", "  "},
        {"ABC", 0, "", "ABC", ""},
        {"\xD1"
         "AME",
         2,
         "\xD1"
         "A",
         "\xD1"
         "AME",
         "\xD1"
         "A"},  // bytes, not characters
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cut(c.text, c.width), c.cut) << c.text << "/" << c.width;
        EXPECT_EQ(padRight(c.text, c.width), c.padRight) << c.text << "/" << c.width;
        EXPECT_EQ(fit(c.text, c.width), c.fit) << c.text << "/" << c.width;
    }
}

TEST(Fit, TrimmingAndBlankTests) {
    EXPECT_EQ(trimRight("ANA  "), "ANA");
    EXPECT_EQ(trimRight("  ANA"), "  ANA");
    EXPECT_EQ(trimRight(std::string_view("ANA \0", 5)), std::string_view("ANA \0", 5));  // a NUL is not a blank
    EXPECT_EQ(trimRightPadding(std::string_view("ANA \0 ", 6)), "ANA");
    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank("   "));
    EXPECT_FALSE(isBlank(" 0 "));
}

TEST(Fit, HoldsPaddedComparesTheWholeField) {
    struct Case {
        std::string_view field, value;
        bool holds;
    };
    const Case cases[] = {
        {"ESCOGER MESA        ", "ESCOGER MESA", true},
        {"ESCOGER MESA", "ESCOGER MESA", true},
        {"ESCOGER MESAS       ", "ESCOGER MESA", false},  // more than the value
        {"ESCOGER MESA   X    ", "ESCOGER MESA", false},  // something after the blanks
        {"ESCOGER", "ESCOGER MESA", false},               // a field shorter than the value
        {"    ", "", true},
    };
    for (const Case& c : cases) EXPECT_EQ(holdsPadded(c.field, c.value), c.holds) << "[" << c.field << "]";
}

}  // namespace
