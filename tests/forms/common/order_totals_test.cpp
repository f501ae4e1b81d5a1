// The order's arithmetic as tables of worked examples: service, tax, the
// list-price tax, the rounding to a hundred and the converted total.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "forms/common/order/order_totals.h"
#include "tests/support/case_name.h"
#include "tests/support/decimals.h"

namespace {

using forms::common::computeTotals;
using forms::common::LineFigures;
using forms::common::TaxCase;
using forms::common::TotalsRules;
using platform::values::Decimal;

using ostrel::testing::d;
// Figures are compared as text at two decimals, so a zero reads "0.00" whatever scale the
// computation left it with.
std::string s(Decimal value) { return platform::values::toString(platform::values::rescale(value, 2)); }

// One unit with no list price. The last flag is the star that spares a line from service, not from
// tax: a tax-exempt line is one with rate 0, as the tax table below has it.
LineFigures line(const char* amount, const char* rate = "0", bool exempt = false) {
    return LineFigures{d("1.000"), d(amount), d(rate), d("0"), exempt};
}

struct ServiceCase {
    const char* name;
    std::vector<LineFigures> lines;
    const char* tablePercentage;
    bool charges;
    const char* service;
    int percentage;
};

// Service is the cut percentage of the whole order less the cut percentage of its starred part.
// For 33.33 starred in 100.00 at 10 percent, 10.00 less 3.33 (cut from 3.333) gives 6.67, where
// cutting 10 percent of 66.67 directly would give 6.66. The percentage itself loses its decimals
// first, so 12.50 charges 12.00 on 100.00.
const ServiceCase kOrderTotalsServiceCases[] = {
    {"a starred line of 10.00 in 110.00", {line("100.00"), line("10.00", "0", true)}, "10.00", true, "10.00", 10},
    {"starred 33.33 of 100.00", {line("66.67"), line("33.33", "0", true)}, "10.00", true, "6.67", 10},
    {"12.50 keeps its whole part", {line("100.00")}, "12.50", true, "12.00", 12},
    {"zero takes the desk's", {line("100.00")}, "0", true, "5.00", 5},
    {"no service switch", {line("100.00")}, "10.00", false, "0.00", 0},
};

// GoogleTest finds this printer through the argument's namespace, so it has to stay beside its
// type for a parameter to print as its name.
void PrintTo(const ServiceCase& c, std::ostream* os) { *os << c.name; }

class OrderTotalsService : public ::testing::TestWithParam<ServiceCase> {};

TEST_P(OrderTotalsService, ServiceIsCutOnEachPartAndSparesStarredLines) {
    const ServiceCase& c = GetParam();
    TotalsRules rules;
    rules.tableChargesService = c.charges;
    rules.tableServicePercentage = d(c.tablePercentage);
    // The desk's 5 differs from the percentages in the table's rows, so a 5.00 service can come
    // from the fallback alone.
    rules.deskServicePercentage = d("5");
    const auto t = computeTotals(c.lines, rules);
    EXPECT_EQ(s(t.service), c.service) << c.name;
    EXPECT_EQ(t.servicePercentage, c.percentage) << c.name;
}

INSTANTIATE_TEST_SUITE_P(OrderTotals, OrderTotalsService, ::testing::ValuesIn(kOrderTotalsServiceCases),
                         ostrel::testing::CaseNamer());

struct RateTaxCase {
    const char* name;
    std::vector<LineFigures> lines;
    const char* taxable;
    const char* exempt;
    const char* tax;
};

// Tax is rounded to cents per rate and then added: 10.05 at 16 is 1.608, so 1.61, and 10.05 at 8
// is 0.804, so 0.80, together 2.41. A line at rate 0 goes to the exempt base and leaves the
// taxable one untouched.
const RateTaxCase kOrderTotalsTaxCases[] = {
    {"10.05 at 16", {line("10.05", "16.00")}, "10.05", "0.00", "1.61"},
    {"10.03 at 16", {line("10.03", "16.00")}, "10.03", "0.00", "1.60"},
    {"an exempt line", {line("10.03", "16.00"), line("5.00", "0.00")}, "10.03", "5.00", "1.60"},
    {"two rates, each rounded", {line("10.05", "16.00"), line("10.05", "8.00")}, "20.10", "0.00", "2.41"},
};

void PrintTo(const RateTaxCase& c, std::ostream* os) { *os << c.name; }

class OrderTotalsTax : public ::testing::TestWithParam<RateTaxCase> {};

TEST_P(OrderTotalsTax, TaxPerRateHalfUpAndExemptLinesApart) {
    const RateTaxCase& c = GetParam();
    const auto t = computeTotals(c.lines, TotalsRules{});
    EXPECT_EQ(s(t.taxableBase), c.taxable) << c.name;
    EXPECT_EQ(s(t.exemptBase), c.exempt) << c.name;
    EXPECT_EQ(s(t.tax), c.tax) << c.name;
    // Compared as decimals, not text: with default rules the total is the plain sum, without
    // rounding to a hundred.
    EXPECT_EQ(t.total, t.subtotal + t.service + t.tax) << c.name;
}

INSTANTIATE_TEST_SUITE_P(OrderTotals, OrderTotalsTax, ::testing::ValuesIn(kOrderTotalsTaxCases),
                         ostrel::testing::CaseNamer());

struct ListPriceCase {
    const char* name;
    const char* quantity;
    const char* listPrice;
    const char* amount;
    const char* tax;
};

// The tax is quantity times list price less the amount: 3 x 3.33 is 9.99, less 8.61 gives 1.38. A
// zero list price means no tax, not minus the amount.
const ListPriceCase kListPriceCases[] = {
    {"the list price over the amount", "1.000", "11.60", "10.00", "1.60"},
    {"three at a list price", "3.000", "3.33", "8.61", "1.38"},
    {"no list price no tax", "1.000", "0.00", "10.00", "0.00"},
    {"below the amount negative", "1.000", "9.00", "10.00", "-1.00"},
};

LineFigures listPriceLine(const ListPriceCase& c) {
    // The rate of 16 is set although the expected tax ignores it: the row without a list price
    // still gives 0.00.
    return LineFigures{d(c.quantity), d(c.amount), d("16.00"), d(c.listPrice), false};
}

void PrintTo(const ListPriceCase& c, std::ostream* os) { *os << c.name; }

class ListPriceTax : public ::testing::TestWithParam<ListPriceCase> {};

TEST_P(ListPriceTax, KeepsItsSign) {
    EXPECT_EQ(s(forms::common::listPriceTax(listPriceLine(GetParam()))), GetParam().tax);
}

INSTANTIATE_TEST_SUITE_P(OrderTotals, ListPriceTax, ::testing::ValuesIn(kListPriceCases), ostrel::testing::CaseNamer());

TEST(OrderTotals, ListPriceTaxOfAnOrderAddsItsLinesSigns) {
    std::vector<LineFigures> lines;
    for (const ListPriceCase& c : kListPriceCases) lines.push_back(listPriceLine(c));
    TotalsRules rules;
    rules.taxCase = TaxCase::ListPriceTax;
    // 1.60 + 1.38 + 0.00 - 1.00: the negative line lowers the order's tax instead of counting as
    // zero.
    EXPECT_EQ(s(computeTotals(lines, rules).tax), "1.98");
}

struct HundredCase {
    const char* amount;
    const char* rounded;
};

// Half a hundred goes up, so 1250.00 becomes 1300.00 while 1249.99 falls to 1200.00. At the top of
// the range rounding down still works; just the step up to 100000000000.00 is held back.
const HundredCase kOrderTotalsHundredsCases[] = {
    {"1234.56", "1200.00"},
    {"1250.00", "1300.00"},
    {"1249.99", "1200.00"},
    {"1200.99", "1200.00"},
    {"49.99", "0.00"},
    {"50.00", "100.00"},
    {"0.75", "0.00"},
    {"99950.00", "100000.00"},
    {"99999999950.00", "99999999950.00"},  // no room for the next hundred: left alone
    {"99999999949.99", "99999999900.00"},
};

void PrintTo(const HundredCase& c, std::ostream* os) { *os << ostrel::testing::signsSaid(c.amount); }

class OrderTotalsHundreds : public ::testing::TestWithParam<HundredCase> {};

TEST_P(OrderTotalsHundreds, RoundingToAHundred) {
    const HundredCase& c = GetParam();
    EXPECT_EQ(s(forms::common::roundToHundred(d(c.amount))), c.rounded) << c.amount;
}

INSTANTIATE_TEST_SUITE_P(OrderTotals, OrderTotalsHundreds, ::testing::ValuesIn(kOrderTotalsHundredsCases),
                         ostrel::testing::CaseNamer());

TEST(OrderTotals, RoundingToAHundred) {
    TotalsRules rules;
    rules.roundTotal = true;
    // Rounding touches the total alone; the subtotal keeps its cents.
    const auto t = computeTotals({line("1249.99")}, rules);
    EXPECT_EQ(s(t.total), "1200.00");
    EXPECT_EQ(s(t.subtotal), "1249.99");
}

TEST(OrderTotals, ConvertedTotal) {
    using forms::common::convertedTotal;
    // 1000.00 / 36.50 is 27.397..., shown as 27.40; the third argument is added to the quotient.
    EXPECT_EQ(s(convertedTotal(d("1000.00"), d("36.50"), d("0"))), "27.40");
    EXPECT_EQ(s(convertedTotal(d("1000.00"), d("36.50"), d("0.01"))), "27.41");
    // A zero rate gives zero instead of a division, and the 0.50 is not added either.
    EXPECT_EQ(s(convertedTotal(d("1000.00"), d("0.00"), d("0.50"))), "0.00");
}

}  // namespace
