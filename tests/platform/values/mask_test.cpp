// Edit patterns: printed patterns in both notations, screen masks, and the mask check.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/values/mask.h"
#include "tests/support/case_name.h"

namespace {

using platform::values::Decimal;
using platform::values::editPrint;
using platform::values::editScreen;
using platform::values::isValidMask;

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// One edit with its exact result, used by the printed and the screen tables. The name becomes the
// gtest parameter name, so it must be unique within its table and hold only letters, digits and
// underscores.
struct EditCase {
    const char* name;
    // Units and scale: {12345675, 1} is 1234567.5. The scale need not match the pattern's
    // decimals; missing ones are filled with zeros and extra ones cut.
    Decimal value;
    // Z can blank a leading zero, while 9 prints its digit even when it is zero. In the angle
    // notation ">" is the last blanking place: "<<<,<<<,<><.<<-" shows zero as 0.00, but
    // "<<,<<<,<<<,<<>-" leaves it all blank.
    const char* pattern;
    // Blanks at the end count too: a "-" place shows a blank, or the fill character, when the
    // result has no sign.
    std::string expected;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

// ---- printed patterns: "," thousands, "." decimals ---------------------------------

class PrintPattern : public ::testing::TestWithParam<EditCase> {};

TEST_P(PrintPattern, Edits) {
    const auto& c = GetParam();
    const std::string got = editPrint(c.value, c.pattern);
    EXPECT_EQ(got, c.expected) << c.pattern;
    // Equal texts have equal sizes, so this matters only on a failure: it prints both widths,
    // which tells a lost blank from a wrong digit.
    EXPECT_EQ(got.size(), c.expected.size());
}

// Digits line up at the decimal point, and integer digits beyond the pattern's places fall off the
// left: in high_digit_lost 1,234,567,890.12 meets nine integer places and leaves 234,567,890.12.
// The sign is decided after the cuts, so -1,000,000,000.00 and -0.004 both end as 0.00 without a
// minus. A pattern with no "-" place prints a negative value's magnitude. A leading fill character
// takes no place of its own: the 16 characters of "*<<<,<<<,<><.<<-" give 15, with stars in the
// unused places and in the empty sign place.
const std::array kPrintCases = {
    // The document job's worked examples.
    EditCase{"amount_millions", {12345675, 1}, "ZZZ,ZZZ,ZZ9.99-", blanks(2) + "1,234,567.50 "},
    EditCase{"negative_half", {-5, 1}, "ZZZ,ZZZ,ZZ9.99-", blanks(10) + "0.50-"},
    EditCase{"high_digit_lost", {123456789012, 2}, "ZZZ,ZZZ,ZZ9.99-", "234,567,890.12 "},
    EditCase{"sixteen", {16, 0}, "ZZZ,ZZZ,ZZ9.99-", blanks(9) + "16.00 "},
    EditCase{"whole_ten", {10, 0}, "ZZ,ZZZ,ZZZ,ZZZ-", blanks(12) + "10 "},
    EditCase{"quantity_three_decimals", {1500, 3}, "ZZ,ZZZ,ZZ9.999-", blanks(9) + "1.500 "},
    EditCase{"quantity_two_decimals", {12345, 1}, "ZZ,ZZZ,ZZ9.99-", blanks(5) + "1,234.50 "},
    EditCase{"payment_half", {5, 1}, "ZZZ,ZZZ,ZZZ.99", blanks(11) + ".50"},
    EditCase{"payment_1500", {1500, 0}, "ZZZ,ZZZ,ZZZ.99", blanks(6) + "1,500.00"},
    EditCase{"document_number", {123, 0}, "ZZZZZZZZ", blanks(5) + "123"},
    // Zeros and signs.
    EditCase{"zero_amount", {0, 2}, "ZZZ,ZZZ,ZZ9.99-", blanks(10) + "0.00 "},
    EditCase{"zero_payment", {0, 2}, "ZZZ,ZZZ,ZZZ.99", blanks(11) + ".00"},
    EditCase{"zero_whole_all_blank", {0, 0}, "ZZ,ZZZ,ZZZ,ZZZ-", blanks(15)},
    EditCase{"negative_zero_whole_all_blank", {-4, 1}, "ZZ,ZZZ,ZZZ,ZZZ-", blanks(15)},
    EditCase{"zero_number_all_blank", {0, 0}, "ZZZZZZZZ", blanks(8)},
    EditCase{"negative_cut_to_zero_no_sign", {-4, 3}, "ZZZ,ZZZ,ZZ9.99-", blanks(10) + "0.00 "},
    EditCase{"negative_unsigned_magnitude", {-500, 2}, "ZZZ,ZZZ,ZZZ.99", blanks(10) + "5.00"},
    EditCase{"negative_number_magnitude", {-123, 0}, "ZZZZZZZZ", blanks(5) + "123"},
    EditCase{"billion_drops_to_zero", {-100000000000, 2}, "ZZZ,ZZZ,ZZ9.99-", blanks(10) + "0.00 "},
    // Cut, never rounded.
    EditCase{"cut_two_decimals", {2999, 3}, "ZZ,ZZZ,ZZ9.99-", blanks(9) + "2.99 "},
    EditCase{"cut_whole", {2999, 3}, "ZZ,ZZZ,ZZZ,ZZZ-", blanks(13) + "2 "},
    // "<" / ">" notation: the same rule.
    EditCase{"angle_zero", {0, 2}, "<<<,<<<,<><.<<-", blanks(10) + "0.00 "},
    EditCase{"angle_amount", {123450, 2}, "<<<,<<<,<><.<<-", blanks(6) + "1,234.50 "},
    EditCase{"angle_negative_full", {-12345678912, 2}, "<<<,<<<,<><.<<-", "123,456,789.12-"},
    EditCase{"angle_count_zero", {0, 0}, "<<,<<<,<<<,<<>-", blanks(15)},
    EditCase{"angle_count_two", {2, 0}, "<<,<<<,<<<,<<>-", blanks(13) + "2 "},
    EditCase{"angle_count_thousands", {1234, 0}, "<<,<<<,<<<,<<>-", blanks(9) + "1,234 "},
    EditCase{"angle_quantity", {15, 1}, "<<,<<<,<><.<<-", blanks(9) + "1.50 "},
    EditCase{"angle_quantity_negative", {-2500, 3}, "<<,<<<,<><.<<-", blanks(9) + "2.50-"},
    EditCase{"angle_no_sign_place", {123456, 2}, "<<<,<<<,<<<,<><.<<", blanks(10) + "1,234.56"},
    EditCase{"angle_leading_fill_blank", {0, 2}, " <<,<<<,<<<,<><.<<-", blanks(13) + "0.00 "},
    EditCase{"angle_fill_star", {1250, 2}, "*<<<,<<<,<><.<<-", "*********12.50*"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PrintPattern, ::testing::ValuesIn(kPrintCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

// ---- screen masks: "." thousands, "," decimal comma --------------------------------

class ScreenMask : public ::testing::TestWithParam<EditCase> {};

TEST_P(ScreenMask, Edits) {
    const auto& c = GetParam();
    EXPECT_EQ(editScreen(c.value, c.pattern), c.expected) << c.pattern;
}

const std::array kScreenCases = {
    EditCase{"quantity_one", {1000, 3}, "ZZZ9,999", "   1,000"},
    EditCase{"reference_value", {12345, 1}, "Z.ZZZ.ZZZ,99", blanks(4) + "1.234,50"},
    // A zero in a mask whose last Z stands before the comma: the units show "0".
    EditCase{"reference_zero", {0, 2}, "Z.ZZZ.ZZZ,99", blanks(8) + "0,00"},
    EditCase{"reference_half", {50, 2}, "Z.ZZZ.ZZZ,99", blanks(8) + "0,50"},
    EditCase{"percent_zero", {0, 2}, "ZZ,99", " 0,00"},
    EditCase{"percent_digits", {5, 0}, "99,99", "05,00"},
    EditCase{"all_z_zero_blank", {0, 2}, "ZZZ.ZZZ.ZZZ,ZZ", blanks(14)},
    EditCase{"all_z_half", {5, 1}, "ZZZ.ZZZ.ZZZ,ZZ", blanks(10) + "0,50"},
    EditCase{"all_z_price", {31506, 2}, "ZZZ.ZZZ.ZZZ,ZZ", blanks(8) + "315,06"},
    EditCase{"amount", {123456, 2}, "ZZ.ZZZ.ZZZ.ZZ9,99", blanks(9) + "1.234,56"},
    EditCase{"signed_negative", {-123456, 2}, "ZZ.ZZZ.ZZZ.ZZ9,99-", blanks(9) + "1.234,56-"},
    EditCase{"signed_positive", {123456, 2}, "ZZ.ZZZ.ZZZ.ZZ9,99-", blanks(9) + "1.234,56 "},
    EditCase{"signed_zero", {0, 2}, "ZZZ.ZZZ,99-", blanks(6) + "0,00 "},
    EditCase{"boundary_18_digits", {123456789012345678, 4}, "ZZZ.ZZZ.ZZZ.ZZ9,99", "345.678.901.234,56"},
    EditCase{"code_three_digits", {7, 0}, "999", "007"},
    EditCase{"code_zero_blank", {0, 0}, "ZZZZZZZZ", blanks(8)},
    EditCase{"code_full", {12345678, 0}, "ZZZZZZZZ", "12345678"},
    EditCase{"high_digits_dropped", {1234567890, 0}, "ZZZ.ZZ9,99", "567.890,00"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScreenMask, ::testing::ValuesIn(kScreenCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

// ---- the load-time check ------------------------------------------------------------

// A mask as a case name says its signs, separators and angle brackets.
struct MaskText {
    // Wrapped in a type of its own so that gtest picks the PrintTo below; a bare const char* would
    // be printed as a pointer.
    const char* text;
};

void PrintTo(const MaskText& m, std::ostream* os) {
    for (const char c : ostrel::testing::signsSaid(m.text)) {
        if (c == '<') *os << " lt ";
        else if (c == '>') *os << " gt ";
        else *os << c;
    }
}

class ScreenMaskInUse : public ::testing::TestWithParam<MaskText> {};

// isValidMask takes no notation and reads the text as a screen mask, which is why the printed
// pattern "ZZZ,ZZ9.99" stands in the malformed list below.
TEST_P(ScreenMaskInUse, IsAccepted) { EXPECT_TRUE(isValidMask(GetParam().text)) << GetParam().text; }

INSTANTIATE_TEST_SUITE_P(
    MaskCheck, ScreenMaskInUse,
    ::testing::Values(MaskText{"ZZ.ZZZ.ZZZ.ZZ9,99"}, MaskText{"ZZZ.ZZZ.ZZZ.ZZ9,99"}, MaskText{"ZZZZZZ.ZZZ.ZZ9,99"},
                      MaskText{"ZZZ.ZZZ.ZZ9,99"}, MaskText{"Z.ZZZ.ZZ9,99"}, MaskText{"ZZZ.ZZ9,99"},
                      MaskText{"Z.ZZ9,99"}, MaskText{"Z.ZZZ.ZZZ,99"}, MaskText{"ZZZ.ZZZ.ZZZ,ZZ"}, MaskText{"ZZ,99"},
                      MaskText{"99,99"}, MaskText{"ZZ.ZZZ.ZZZ.ZZ9,99-"}, MaskText{"ZZZ.ZZZ.ZZ9,99-"},
                      MaskText{"Z.ZZZ.ZZ9,99-"}, MaskText{"ZZZ.ZZZ,99-"}, MaskText{"ZZZ9,999"}, MaskText{"999"},
                      MaskText{"9999"}, MaskText{"999999"}, MaskText{"99999999"}, MaskText{"ZZZZZZZZ"}),
    ostrel::testing::CaseNamer());

class MalformedMask : public ::testing::TestWithParam<MaskText> {};

TEST_P(MalformedMask, IsRejected) { EXPECT_FALSE(isValidMask(GetParam().text)) << GetParam().text; }

// The rows break different rules: no digit place ("" and "-"), a foreign or lower-case letter, a
// sign that is not single and last, a thousands mark at an edge, doubled or right before the
// comma, a second comma, a thousands mark among the decimals, a comma with nothing after it, and
// angle brackets.
INSTANTIATE_TEST_SUITE_P(MaskCheck, MalformedMask,
                         ::testing::Values(MaskText{""}, MaskText{"-"}, MaskText{"zz9,99"}, MaskText{"ZZ9X"},
                                           MaskText{"ZZ-9"}, MaskText{"Z--"}, MaskText{".ZZ9"}, MaskText{"ZZ."},
                                           MaskText{"ZZ..ZZ"}, MaskText{"ZZ.,99"}, MaskText{"ZZ,99,9"},
                                           MaskText{"ZZ,9.9"}, MaskText{"ZZ9,"}, MaskText{"<<9"},
                                           MaskText{"ZZZ,ZZ9.99"},                              // printed separators
                                           MaskText{"9999999999999999999999999999999999999"}),  // 37 digits
                         ostrel::testing::CaseNamer());

class PrintedPattern : public ::testing::TestWithParam<MaskText> {};

// parsePattern reports through its result, tested here as a bool. The notation is passed in
// because comma and point swap their meanings between print and screen.
TEST_P(PrintedPattern, ParsesInBothNotations) {
    EXPECT_TRUE(platform::values::parsePattern(GetParam().text, platform::values::MaskNotation::Print))
        << GetParam().text;
}

// The last row starts with a blank, which is legal as the fill character in front of the angle
// places.
INSTANTIATE_TEST_SUITE_P(MaskCheck, PrintedPattern,
                         ::testing::Values(MaskText{"ZZZ,ZZZ,ZZ9.99-"}, MaskText{"ZZZZZZZZ"},
                                           MaskText{"<<<,<<<,<><.<<"}, MaskText{" <<,<<<,<<<,<<>-"}),
                         ostrel::testing::CaseNamer());

class MalformedPrintedPattern : public ::testing::TestWithParam<MaskText> {};

TEST_P(MalformedPrintedPattern, IsRejected) {
    EXPECT_FALSE(platform::values::parsePattern(GetParam().text, platform::values::MaskNotation::Print))
        << GetParam().text;
}

// In order: a second ">", angle places mixed with Z and 9, a second decimal point, a separator
// with nothing after it, and a screen mask, whose comma follows what print reads as the decimal
// point.
INSTANTIATE_TEST_SUITE_P(MaskCheck, MalformedPrintedPattern,
                         ::testing::Values(MaskText{"<<>>"}, MaskText{"<Z9"}, MaskText{"<<.<<.<<"}, MaskText{"<<,"},
                                           MaskText{"Z.ZZ9,99"}),
                         ostrel::testing::CaseNamer());

TEST(MaskCheck, AMalformedPrintedPatternThrowsWhenUsed) {
    // The value is a plain 1, so the pattern is what fails: the same text that parsePattern turns
    // down with a false result makes editPrint throw.
    EXPECT_THROW(editPrint({1, 0}, "<<>>"), std::invalid_argument);
}

}  // namespace
