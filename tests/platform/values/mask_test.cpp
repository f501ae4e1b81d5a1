// Edit patterns: printed patterns in both notations, screen masks, and the mask check.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/values/mask.h"

namespace {

using platform::values::Decimal;
using platform::values::editPrint;
using platform::values::editScreen;
using platform::values::isValidMask;

std::string blanks(std::size_t n) { return std::string(n, ' '); }

struct EditCase {
    const char* name;
    Decimal value;
    const char* pattern;
    std::string expected;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

// ---- printed patterns: "," thousands, "." decimals ---------------------------------

class PrintPattern : public ::testing::TestWithParam<EditCase> {};

TEST_P(PrintPattern, Edits) {
    const auto& c = GetParam();
    const std::string got = editPrint(c.value, c.pattern);
    EXPECT_EQ(got, c.expected) << c.pattern;
    EXPECT_EQ(got.size(), c.expected.size());
}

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

TEST(MaskCheck, AcceptsEveryScreenMaskInUse) {
    for (const char* mask : {"ZZ.ZZZ.ZZZ.ZZ9,99",
                             "ZZZ.ZZZ.ZZZ.ZZ9,99",
                             "ZZZZZZ.ZZZ.ZZ9,99",
                             "ZZZ.ZZZ.ZZ9,99",
                             "Z.ZZZ.ZZ9,99",
                             "ZZZ.ZZ9,99",
                             "Z.ZZ9,99",
                             "Z.ZZZ.ZZZ,99",
                             "ZZZ.ZZZ.ZZZ,ZZ",
                             "ZZ,99",
                             "99,99",
                             "ZZ.ZZZ.ZZZ.ZZ9,99-",
                             "ZZZ.ZZZ.ZZ9,99-",
                             "Z.ZZZ.ZZ9,99-",
                             "ZZZ.ZZZ,99-",
                             "ZZZ9,999",
                             "999",
                             "9999",
                             "999999",
                             "99999999",
                             "ZZZZZZZZ"})
        EXPECT_TRUE(isValidMask(mask)) << mask;
}

TEST(MaskCheck, RejectsMalformedMasks) {
    for (const char* mask :
         {"", "-", "zz9,99", "ZZ9X", "ZZ-9", "Z--", ".ZZ9", "ZZ.", "ZZ..ZZ", "ZZ.,99", "ZZ,99,9", "ZZ,9.9", "ZZ9,",
          "<<9", "ZZZ,ZZ9.99" /* printed separators */, "9999999999999999999999999999999999999" /* 37 digits */})
        EXPECT_FALSE(isValidMask(mask)) << mask;
}

TEST(MaskCheck, PrintedPatternsParseInBothNotations) {
    using platform::values::MaskNotation;
    using platform::values::parsePattern;
    for (const char* p : {"ZZZ,ZZZ,ZZ9.99-", "ZZZZZZZZ", "<<<,<<<,<><.<<", " <<,<<<,<<<,<<>-"})
        EXPECT_TRUE(parsePattern(p, MaskNotation::Print)) << p;
    for (const char* p : {"<<>>", "<Z9", "<<.<<.<<", "<<,", "Z.ZZ9,99"})
        EXPECT_FALSE(parsePattern(p, MaskNotation::Print)) << p;
    EXPECT_THROW(editPrint({1, 0}, "<<>>"), std::invalid_argument);
}

}  // namespace
