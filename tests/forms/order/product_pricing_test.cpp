// The worked pricing examples of a new order line, each a row of a table
// over the in-memory product copy.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "forms/order/product_pricing.h"
#include "tests/support/case_name.h"
#include "tests/support/decimals.h"

namespace {

using namespace forms::order;
using platform::values::parseDecimal;
using records::Productos;
using records::Record;
using records::Tasasiva;

using ostrel::testing::d;

// Builds the rate table for the four tax categories. The default for category 4 is zero, the
// exempt case, while RatesAmountsStockAndMinutes passes 9.00 to show that its rate is looked up
// and not fixed.
Record<Tasasiva> rates(const char* r1, const char* r2 = "8.00", const char* r3 = "12.00", const char* r4 = "0.00") {
    Record<Tasasiva> r;
    r.move(Tasasiva::rate1, d(r1));
    r.move(Tasasiva::rate2, d(r2));
    r.move(Tasasiva::rate3, d(r3));
    r.move(Tasasiva::rate4, d(r4));
    return r;
}

struct TypedCase {
    const char* typed;
    const char* rate;
    bool withTax;
    const char* net;
    const char* gross;
};

// The tax factor is cut to two decimals before dividing, and the result is cut as well. At 12.50 %
// the factor 1.125 becomes 1.12, and 10.00 / 1.12 = 8.928 gives 8.92; the full factor would give
// 8.88. At 8.00 %, 10.00 / 1.08 = 9.259 gives 9.25.
const TypedCase kProductPricingTypedCases[] = {
    {"116.00", "16.00", true, "100.00", "116.00"},
    {"10.00", "12.50", true, "8.92", "10.00"},
    {"10.00", "8.00", true, "9.25", "10.00"},
    {"10.00", "0.00", true, "10.00", "10.00"},    // a category whose rate is zero
    {"10.00", "16.00", false, "10.00", "55.55"},  // without tax the catalogue price with tax stays
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << "typed " << c.typed << (c.withTax ? " with tax at " : " without tax at ") << c.rate;
}

class ProductPricingTyped : public ::testing::TestWithParam<TypedCase> {};

TEST_P(ProductPricingTyped, TypedPriceSplitsOffTheTaxFactorCut) {
    const TypedCase& c = GetParam();
    Record<Productos> p;
    // 55.55 matches no typed amount, so finding it again in the last row proves that the price
    // with tax was not written.
    for (auto* f : {&Productos::price1WithTax, &Productos::price2WithTax, &Productos::price3WithTax})
        p.move(*f, d("55.55"));
    ASSERT_TRUE(applyTypedPrice(p, d(c.typed), c.withTax, d(c.rate)));
    // One typed price replaces the catalogue prices whatever price number the line uses, so price
    // 3 must agree with price 1.
    for (auto [net, gross] : {std::pair{&Productos::price1, &Productos::price1WithTax},
                              std::pair{&Productos::price3, &Productos::price3WithTax}}) {
        EXPECT_EQ(p.number(*net), d(c.net)) << c.typed << " at " << c.rate;
        EXPECT_EQ(p.number(*gross), d(c.gross)) << c.typed << " at " << c.rate;
    }
}

INSTANTIATE_TEST_SUITE_P(ProductPricing, ProductPricingTyped, ::testing::ValuesIn(kProductPricingTypedCases),
                         ostrel::testing::CaseNamer());

struct TermsCase {
    const char* name;
    const char* net;
    const char* gross;
    // In order: discount per cent, surcharge per cent and the token switch.
    TableTerms terms;
    const char* rate;
    const char* netAfter;
    const char* grossAfter;
};

const TermsCase kProductPricingTermsCases[] = {
    {"discount 12.50", "9.99", "9.99", {d("12.50"), d("0"), false}, "16.00", "8.74", "8.74"},
    {"each amount by itself", "8.62", "10.00", {d("10.00"), d("0"), false}, "16.00", "7.75", "9.00"},
    {"discount then surcharge", "10.00", "10.00", {d("10.00"), d("10.00"), false}, "16.00", "9.90", "9.90"},
    {"a tiny discount", "0.99", "0.99", {d("0.01"), d("0"), false}, "16.00", "0.99", "0.99"},
    {"negative terms", "5.00", "5.80", {d("-10.00"), d("-3.00"), false}, "16.00", "5.00", "5.80"},
    {"more than 100 %", "5.00", "5.80", {d("150.00"), d("0"), false}, "16.00", "0.00", "0.00"},
    {"token at 16", "10.00", "10.00", {d("0"), d("0"), true}, "16.00", "0.01", "11.60"},
    {"token at 12.50", "10.00", "10.00", {d("0"), d("0"), true}, "12.50", "0.01", "11.20"},
    {"token at 0", "10.00", "10.00", {d("0"), d("0"), true}, "0.00", "0.01", "10.00"},
};

void PrintTo(const TermsCase& c, std::ostream* os) { *os << c.name; }

class ProductPricingTerms : public ::testing::TestWithParam<TermsCase> {};

TEST_P(ProductPricingTerms, TableTermsOnTheSixAmounts) {
    const TermsCase& c = GetParam();
    Record<Productos> p;
    p.move(Productos::price1, d(c.net));
    p.move(Productos::price1WithTax, d(c.gross));
    p.move(Productos::price3, d(c.net));
    p.move(Productos::currencyPrice2, d(c.net));
    ASSERT_TRUE(applyTableTerms(p, c.terms, d(c.rate))) << c.name;
    EXPECT_EQ(p.number(Productos::price1), d(c.netAfter)) << c.name;
    EXPECT_EQ(p.number(Productos::price1WithTax), d(c.grossAfter)) << c.name;
    // The token rows are left out, as these two amounts are promised to stay put only under
    // discounts and surcharges.
    if (!c.terms.token) {
        EXPECT_EQ(p.number(Productos::price3), d(c.net)) << c.name;          // never discounted
        EXPECT_EQ(p.number(Productos::currencyPrice2), d(c.net)) << c.name;  // nor this one
    }
}

INSTANTIATE_TEST_SUITE_P(ProductPricing, ProductPricingTerms, ::testing::ValuesIn(kProductPricingTermsCases),
                         ostrel::testing::CaseNamer());

// Ten per cent on 99999999999.00 needs a twelfth digit before the point. The call reports this
// with false, so a caller has to check the result before using the prices.
TEST(ProductPricing, TableTermsOnTheSixAmounts) {
    Record<Productos> big;
    big.move(Productos::price1, d("99999999999.00"));
    EXPECT_FALSE(applyTableTerms(big, {d("0"), d("10.00"), false}, d("16.00")));
}

// With foreign prices on, the chosen price is multiplied by the factor. Including tax, 1.16 x
// 36.50 / 1.16 gives 36.50; without it, 1.01 x 36.50 = 36.865 rounds to 36.87. A price number
// without a foreign price, a token or a typed price falls back to the local amount.
TEST(ProductPricing, UnitPriceLocalOrFromTheForeignPrice) {
    Record<Productos> p;
    p.move(Productos::price1, d("5.00"));
    p.move(Productos::price1WithTax, d("5.80"));
    p.move(Productos::currencyPrice1, d("1.01"));
    p.move(Productos::currencyPrice1WithTax, d("1.16"));
    p.move(Productos::price2, d("7.00"));
    p.move(Productos::price2WithTax, d("8.12"));
    const PriceFacts withTax{true, true, d("36.50"), false, false};
    EXPECT_EQ(unitPrice(p, 1, d("16.00"), withTax)->net, d("36.50"));
    EXPECT_EQ(unitPrice(p, 1, d("16.00"), withTax)->withTax, d("1.16"));
    const PriceFacts net{true, false, d("36.50"), false, false};
    EXPECT_EQ(unitPrice(p, 1, d("16.00"), net)->net, d("36.87"));
    EXPECT_EQ(unitPrice(p, 2, d("16.00"), net)->net, d("7.00"));  // no foreign price 2: local
    PriceFacts token = net;
    token.token = true;
    EXPECT_EQ(unitPrice(p, 1, d("16.00"), token)->net, d("5.00"));
    PriceFacts typed = net;
    typed.typed = true;
    EXPECT_EQ(unitPrice(p, 1, d("16.00"), typed)->net, d("5.00"));
    // This divisor keeps three decimals, 1.1234 cut to 1.123, unlike the two-decimal factor used
    // for typed prices.
    EXPECT_EQ(lineVatDivisor(d("12.34")), d("1.123"));
    Record<Productos> indexed;
    indexed.move(Productos::price1WithTax, d("10.00"));
    ASSERT_TRUE(applyIndexedPrice(indexed, d("36.50"), d("16.00")));
    // 10.00 x 36.50 = 365.00, and 365.00 / 1.16 = 314.655 rounds up to 314.66.
    EXPECT_EQ(indexed.number(Productos::price1), d("314.66"));
    // Put back so that the second call starts from 10.00 again. 10.00 / 1.123 = 8.904 gives 8.90,
    // where a divisor of 1.12 would give 8.93.
    indexed.move(Productos::price1WithTax, d("10.00"));
    ASSERT_TRUE(applyIndexedPrice(indexed, d("1.00"), d("12.34")));
    EXPECT_EQ(indexed.number(Productos::price1), d("8.90"));
}

// A foreign price of one cent at a factor of about a half: half a cent
// rounds up, less rounds down.
struct HalfCentCase {
    const char* cents;
    const char* factor;
    const char* expect;
};

void PrintTo(const HalfCentCase& c, std::ostream* os) {
    *os << ostrel::testing::signsSaid(c.cents) << " at " << ostrel::testing::signsSaid(c.factor);
}

class ForeignPriceCents : public ::testing::TestWithParam<HalfCentCase> {};

TEST_P(ForeignPriceCents, RoundHalfUp) {
    const HalfCentCase& c = GetParam();
    Record<Productos> q;
    q.move(Productos::currencyPrice1, d(c.cents));
    // A zero tax rate keeps the divisor at one, so only the rounding of price times factor is
    // tested.
    EXPECT_EQ(unitPrice(q, 1, d("0.00"), {true, false, d(c.factor), false, false})->net, d(c.expect)) << c.factor;
}

INSTANTIATE_TEST_SUITE_P(ProductPricing, ForeignPriceCents,
                         ::testing::Values(HalfCentCase{"0.01", "0.50", "0.01"}, HalfCentCase{"0.01", "0.49", "0.00"}),
                         ostrel::testing::CaseNamer());

TEST(ProductPricing, RatesAmountsStockAndMinutes) {
    const auto r = rates("16.00", "8.00", "12.00", "9.00");
    EXPECT_EQ(*productVatRate(4, r, {}), d("9.00"));
    // A category outside 1 to 4 yields no value, so the result must be tested before it is
    // dereferenced.
    EXPECT_FALSE(productVatRate(5, r, {}).has_value());
    // The last argument holds the decree switch, the limit and the subtotal. Below the limit the
    // rate is 8.00; a subtotal equal to it already gives 12.00.
    EXPECT_EQ(*productVatRate(1, r, {true, d("2.00"), d("1.00")}), d("8.00"));
    EXPECT_EQ(*productVatRate(1, r, {true, d("2.00"), d("2.00")}), d("12.00"));
    EXPECT_EQ(*productVatRate(1, r, {true, d("2.00"), d("3.00")}), d("12.00"));
    EXPECT_EQ(*productVatRate(4, rates("16.00"), {true, d("2.00"), d("1.00")}), d("0.00"));  // zero stays zero

    struct Amount {
        const char* unit;
        const char* qty;
        const char* amount;
    };
    // Amounts round half up: 0.01 x 0.500 = 0.005 becomes 0.01, 0.01 x 0.499 becomes 0.00. A
    // negative quantity loses its sign, so 2.00 x -1.500 is 3.00.
    for (const Amount& a : std::vector<Amount>{{"1.00", "1.000", "1.00"},
                                               {"0.01", "0.500", "0.01"},
                                               {"0.01", "0.499", "0.00"},
                                               {"3.33", "0.333", "1.11"},
                                               {"123.45", "1.234", "152.34"},
                                               {"2.00", "-1.500", "3.00"}})
        EXPECT_EQ(lineAmount(d(a.unit), d(a.qty)), d(a.amount)) << a.unit << " x " << a.qty;

    // Asking for exactly what is in stock passes; one thousandth more is refused. The comparison
    // keeps the signs, so a negative quantity passes.
    EXPECT_FALSE(stockRefuses(d("5.000"), d("5.00")));
    EXPECT_TRUE(stockRefuses(d("5.001"), d("5.00")));
    EXPECT_TRUE(stockRefuses(d("1.000"), d("-1.00")));
    EXPECT_FALSE(stockRefuses(d("-5.000"), d("1.00")));

    // Seconds round to the nearest minute: 75 min 20 s counts 75, and 40 s counts 1. An end before
    // the start belongs to the next day, so 20 s earlier means 86380 s, or 1440 minutes. Equal
    // times give 0, not a whole day.
    EXPECT_EQ(elapsedMinutes("101500", "113020"), 75);
    EXPECT_EQ(elapsedMinutes("235000", "001000"), 20);
    EXPECT_EQ(elapsedMinutes("101530", "101610"), 1);
    EXPECT_EQ(elapsedMinutes("101530", "101510"), 1440);
    EXPECT_EQ(elapsedMinutes("101530", "101530"), 0);
}

// Codes come back padded with blanks to 20 characters. The plain layout needs 13 characters, so
// the twelve-character code is kept whole and has no weight. With the last argument true, the five
// digits right after the prefix are the code and the next five the weight. POLLO does not start
// with the prefix and passes unchanged.
TEST(ProductPricing, ScaleCodesOfBothLayouts) {
    const auto plain = decodeProductCode("2xxx12301250y", '2', false);
    EXPECT_EQ(plain.code, "123                 ");
    EXPECT_EQ(plain.weight, "01250");
    const auto twelve = decodeProductCode("2xxx12301250", '2', false);
    EXPECT_EQ(twelve.code, "2xxx12301250        ");
    EXPECT_FALSE(twelve.weight);
    const auto firm = decodeProductCode("21234501250x", '2', true);
    EXPECT_EQ(firm.code, "12345               ");
    EXPECT_EQ(firm.weight, "01250");
    EXPECT_EQ(decodeProductCode("POLLO", '2', false).code, "POLLO               ");
}

}  // namespace
