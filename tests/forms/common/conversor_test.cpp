// The amount-text conversion as the table of its cases, through its items.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "forms/common/sales/conversor.h"
#include "platform/items/registry.h"
#include "platform/values/decimal.h"
#include "records/items/product_entry.h"
#include "tests/support/case_name.h"

namespace {

using forms::common::conversor;
using platform::values::Decimal;
using platform::values::parseDecimal;

struct AmountCase {
    std::string text;
    const char* amount;
};

const AmountCase kConversorAmountsCases[] = {
    {"1.234,56", "1234.56"},
    {"12,5", "12.50"},
    {"1,239", "1.23"},
    {"-5", "-5.00"},
    {"5-", "-5.00"},
    {"1,2,3", "1.23"},
    {"Bs,", "0.00"},
    {"", "0.00"},
    {"1.000.000,00", "1000000.00"},
    {"0,005", "0.00"},
    {"A1B2", "12.00"},
    {"12345678901", "2345678901.00"},       // the eleventh digit adds nothing
    {"0,1234567891", "0.12"},               // ten decimals: cut, never a division by zero
    {"0,12345678912345", "0.00"},           // digits ten places out add nothing
    {"                    99999", "0.00"},  // characters 21 to 25 are not read
};

// The text with its signs and separators said: "-5" and "5-" name two cases.
void PrintTo(const AmountCase& c, std::ostream* os) {
    *os << "text ";
    for (const char ch : ostrel::testing::blanksSaid(c.text)) {
        if (ch == '-') *os << " minus ";
        else if (ch == ',') *os << " comma ";
        else if (ch == '.') *os << " point ";
        else *os << ch;
    }
}

class ConversorAmounts : public ::testing::TestWithParam<AmountCase> {};

TEST_P(ConversorAmounts, ReadsEditedAmountsFromTheRight) {
    const AmountCase& c = GetParam();
    EXPECT_EQ(conversor(c.text, ','), *parseDecimal(c.amount)) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Conversor, ConversorAmounts, ::testing::ValuesIn(kConversorAmountsCases),
                         ostrel::testing::CaseNamer());

TEST(Conversor, ThePaymentWidthCountsOneDigitMore) {
    EXPECT_EQ(conversor("12345678901", ',', forms::common::kPaymentPowerDigits), *parseDecimal("12345678901.00"));
}

TEST(Conversor, WorksOnItsItems) {
    platform::items::Registry registry;
    auto coma = registry.bind(records::items::kComa);
    auto literal = registry.bind(records::items::kLiteral);
    auto cantidad = registry.bind(records::items::kCantidad);
    const Decimal read = forms::common::convertAmountText("-1.234,5", coma, literal, cantidad);
    EXPECT_EQ(read, *parseDecimal("-1234.50"));
    EXPECT_EQ(coma.view(), ",");
    // Eleven integer digits and two decimals, the sign in the last byte's zone.
    EXPECT_EQ(cantidad.view().substr(0, 12), "000000012345");
    EXPECT_NE(cantidad.view()[12], '0');
}

}  // namespace
