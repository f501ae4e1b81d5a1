// The fixed-width helpers as tables of cases: cutting, padding, fitting and
// trimming, at the edges where a copy per file used to differ (a longer text
// kept or cut, NUL padding, an empty width).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "platform/text/fit.h"
#include "tests/support/case_name.h"

namespace {

using namespace platform::text;

struct FitCase {
    std::string_view text;
    std::size_t width;
    std::string_view cut, padRight, fit;
};

const FitCase kFitWidthsCases[] = {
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

void PrintTo(const FitCase& c, std::ostream* os) { *os << ostrel::testing::blanksSaid(c.text) << " to " << c.width; }

class FitWidths : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitWidths, CutPadAndFitToAWidth) {
    const FitCase& c = GetParam();
    EXPECT_EQ(cut(c.text, c.width), c.cut) << c.text << "/" << c.width;
    EXPECT_EQ(padRight(c.text, c.width), c.padRight) << c.text << "/" << c.width;
    EXPECT_EQ(fit(c.text, c.width), c.fit) << c.text << "/" << c.width;
}

INSTANTIATE_TEST_SUITE_P(Fit, FitWidths, ::testing::ValuesIn(kFitWidthsCases), ostrel::testing::CaseNamer());

TEST(Fit, TrimmingAndBlankTests) {
    EXPECT_EQ(trimRight("ANA  "), "ANA");
    EXPECT_EQ(trimRight("  ANA"), "  ANA");
    EXPECT_EQ(trimRight(std::string_view("ANA \0", 5)), std::string_view("ANA \0", 5));  // a NUL is not a blank
    EXPECT_EQ(trimRightPadding(std::string_view("ANA \0 ", 6)), "ANA");
    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank("   "));
    EXPECT_FALSE(isBlank(" 0 "));
}

struct HoldsCase {
    std::string_view field, value;
    bool holds;
};

const HoldsCase kFitHoldsCases[] = {
    {"ESCOGER MESA        ", "ESCOGER MESA", true},
    {"ESCOGER MESA", "ESCOGER MESA", true},
    {"ESCOGER MESAS       ", "ESCOGER MESA", false},  // more than the value
    {"ESCOGER MESA   X    ", "ESCOGER MESA", false},  // something after the blanks
    {"ESCOGER", "ESCOGER MESA", false},               // a field shorter than the value
    {"    ", "", true},
};

void PrintTo(const HoldsCase& c, std::ostream* os) {
    *os << "field " << ostrel::testing::blanksSaid(c.field) << " value " << ostrel::testing::blanksSaid(c.value);
}

class FitHolds : public ::testing::TestWithParam<HoldsCase> {};

TEST_P(FitHolds, HoldsPaddedComparesTheWholeField) {
    const HoldsCase& c = GetParam();
    EXPECT_EQ(holdsPadded(c.field, c.value), c.holds) << "[" << c.field << "]";
}

INSTANTIATE_TEST_SUITE_P(Fit, FitHolds, ::testing::ValuesIn(kFitHoldsCases), ostrel::testing::CaseNamer());

}  // namespace
