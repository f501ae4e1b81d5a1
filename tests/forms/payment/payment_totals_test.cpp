// The payment's totalling as tables of worked cases: currency typed by hand,
// row surcharges, totals by type, change and tip, the total to pay, the
// shortfall and the currency displays.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "forms/payment/payment_totals.h"
#include "platform/values/decimal.h"
#include "tests/support/case_name.h"

namespace {

using namespace forms::payment;
using platform::values::parseDecimal;
using platform::values::toString;

// Builds small payments in memory and checks what TOTALIZARRECIBIDO and the helpers beside it make
// of them. Payment holds the bill, company and entry facts; box() fills a box by its 1-based
// number and run() hands all three to the totalling. Amounts are compared as two-decimal text
// through s(), boxes through boxAfter(). Tables drive the parameterized tests, while the single
// tests follow several totallings or refusals in a row. Since run() is const and leaves the facts
// as they were, a repeated totalling needs the earlier result's bill, and the text last totalled,
// put back by the test first.
Decimal d(std::string_view text) { return *parseDecimal(text); }
// Rescaling first makes 50 and 50.00 give the same text, so expectations need not follow the scale
// a result carries.
std::string s(Decimal value) { return toString(platform::values::rescale(value, 2)); }

// The defaults give a row without surcharge. The type also picks the total the row lands in: in
// these tests type 1 is read from totals[0], type 3 from totals[2] and type 7 from totals[6].
RowFacts row(int type, int flag = 0, std::string_view percentage = "0") {
    RowFacts r;
    r.type = type;
    r.surchargeFlag = flag;
    r.percentage = d(percentage);
    return r;
}

struct Payment {
    BillFacts bill;
    CompanyFacts company;
    EntryFacts entry;

    Payment(std::string_view total, std::initializer_list<RowFacts> rows) {
        bill.total = d(total);
        int i = 0;
        // Rows are assigned into places bill.rows already has, so the list must not be longer than
        // that. Box i belongs to the i-th row listed, whatever its type.
        for (const RowFacts& r : rows) bill.rows[static_cast<std::size_t>(i++)] = r;
        entry.count = i;
        // Both factors have a value from the start because currency 2 needs the two of them: 1000
        // typed gives 1000 x 36.50 / 4000.00. Tests that want another factor set it before run().
        company.factor1 = d("36.50");
        company.factor2 = d("4000.00");
    }
    Payment& box(int i, std::string_view text) {
        // The number must be at least 1; a 0 would turn into a huge unsigned index.
        entry.boxes[static_cast<std::size_t>(i - 1)] = text;
        return *this;
    }
    TotallingResult run() const { return TOTALIZARRECIBIDO(bill, company, entry); }
};

// An empty optional means the totalling did not rewrite the box, which is not the same as a box
// set to empty text. The marker keeps the two apart: a dropped payment reads "" and an untouched
// one "<unchanged>".
std::string boxAfter(const TotallingResult& r, int i) {
    const auto& b = r.boxes[static_cast<std::size_t>(i - 1)];
    return b ? *b : "<unchanged>";
}

// Currency typed by hand: cash in box 1, currency 1 (3 %) in box 2, currency 2 in box 3.
struct CurrencyCase {
    // The typed and shown amounts are box text with a decimal comma, while bill and surcharge are
    // plain decimals with a point.
    std::string_view name, bill, typed;
    int box;
    std::string_view shown, surcharge;
};

// Conversion cuts to cents, it does not round: 10,01 x 36.50 = 365.365 shows 365,36, and 1000 x
// 36.50 / 4000 = 9.125 shows 9,12. The surcharge is 3 % of the converted amount up to the bill:
// 1825.00 exceeds 1000.00, so 30.00 is charged and not 54.75.
const CurrencyCase kPaymentTotalsCurrencyCases[] = {
    {"currency 1 below the bill", "1000.00", "10,00", 2, "365,00", "10.95"},
    {"currency 1 product cut", "1000.00", "10,01", 2, "365,36", "10.96"},
    {"currency 1 above the bill: charged on the bill", "1000.00", "50,00", 2, "1825,00", "30.00"},
    {"currency 2 cut", "1000.00", "1.000,00", 3, "9,12", "0.00"},
};

// GoogleTest finds this overload by the argument's type and prints the case with it when a test
// fails.
void PrintTo(const CurrencyCase& c, std::ostream* os) { *os << c.name; }

class PaymentTotalsCurrency : public ::testing::TestWithParam<CurrencyCase> {};

TEST_P(PaymentTotalsCurrency, ConvertsCurrencyTypedByHand) {
    const CurrencyCase& c = GetParam();
    Payment setup(c.bill, {row(1), row(7, 1, "3.00"), row(8)});
    setup.box(c.box, c.typed);
    // The manual flag marks which currency was typed by hand, and so which conversion runs. Both
    // box numbers are filled in either case.
    setup.entry.manual1 = c.box == 2;
    setup.entry.manual2 = c.box == 3;
    setup.entry.currency1Box = 2;
    setup.entry.currency2Box = 3;
    const auto r = setup.run();
    EXPECT_EQ(boxAfter(r, c.box), c.shown) << c.name;
    // Here the surcharge is read from the row, because the box shows the converted amount without
    // it.
    EXPECT_EQ(s(r.bill.rows[static_cast<std::size_t>(c.box - 1)].surcharge), c.surcharge) << c.name;
    EXPECT_TRUE(r.refusals.empty()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(PaymentTotals, PaymentTotalsCurrency, ::testing::ValuesIn(kPaymentTotalsCurrencyCases),
                         ostrel::testing::CaseNamer());

struct SurchargeCase {
    std::string_view base, percentage, surcharge;
};

// Halves go away from zero on both sides: 150.50 at 3 % is 4.515 and gives 4.52, 0.50 at 1 % is
// 0.005 and gives 0.01, and -0.50 gives -0.01. Just under the half, 0.49 at 1 % is 0.0049 and
// gives 0.00.
const SurchargeCase kPaymentTotalsSurchargeCases[] = {
    {"150.50", "3.00", "4.52"}, {"33.33", "3.00", "1.00"}, {"10.01", "3.00", "0.30"}, {"0.50", "1.00", "0.01"},
    {"0.49", "1.00", "0.00"},   {"12.50", "1.00", "0.13"}, {"12.49", "1.00", "0.12"}, {"-0.50", "1.00", "-0.01"}};

void PrintTo(const SurchargeCase& c, std::ostream* os) {
    *os << "base " << ostrel::testing::signsSaid(c.base) << " at " << ostrel::testing::signsSaid(c.percentage);
}

class PaymentTotalsSurcharge : public ::testing::TestWithParam<SurchargeCase> {};

TEST_P(PaymentTotalsSurcharge, RoundsTheRowSurchargeHalfAwayFromZero) {
    const SurchargeCase& c = GetParam();
    EXPECT_EQ(s(surchargeOf(d(c.base), d(c.percentage))), c.surcharge) << c.base;
}

INSTANTIATE_TEST_SUITE_P(PaymentTotals, PaymentTotalsSurcharge, ::testing::ValuesIn(kPaymentTotalsSurchargeCases),
                         ostrel::testing::CaseNamer());

TEST(PaymentTotals, ChargesAFlaggedRowOnceAndCountsTheCurrencyOneSurchargeAsIgtf) {
    Payment setup("100.00", {row(1), row(7, 1, "3.00"), row(3, 1, "3.00")});
    // Box 2 becomes 50 + 3 % = 51,50. The 1.50 sits inside the type 7 total and is counted again
    // by itself in totals[8].
    setup.box(1, "50").box(2, "50");
    auto r = setup.run();
    EXPECT_EQ(boxAfter(r, 2), "51,50");
    EXPECT_EQ(s(r.totals[0]), "50.00");
    EXPECT_EQ(s(r.totals[6]), "51.50");
    EXPECT_EQ(s(r.totals[8]), "1.50");
    EXPECT_EQ(s(r.bill.received), "101.50");
    EXPECT_EQ(s(r.bill.rows[1].paid), "51.50");
    // The currency surcharge raises what is to be paid, 100.00 + 1.50, so the 101.50 received
    // leaves neither shortfall nor excess.
    EXPECT_EQ(s(r.labels.totalPagar), "101.50");
    EXPECT_EQ(s(r.labels.faltante), "0.00");

    // The next totalling reads 51,50 and charges nothing again.
    setup.bill = r.bill;
    setup.box(2, "51,50");
    setup.entry.lastTotalled[1] = "51,50";
    r = setup.run();
    EXPECT_EQ(boxAfter(r, 2), "<unchanged>");
    EXPECT_EQ(s(r.totals[8]), "1.50");

    // An edited box gives up its old surcharge and is charged on the new amount.
    setup.bill = r.bill;
    // The last totalled text is still 51,50, so 20 is seen as an edit: 3 % of 20 is 0.60, which
    // replaces the earlier 1.50 instead of adding to it.
    setup.box(2, "20");
    r = setup.run();
    EXPECT_EQ(boxAfter(r, 2), "20,60");
    EXPECT_EQ(s(r.totals[8]), "0.60");

    // A flagged card row keeps its surcharge in its own total.
    Payment card("100.00", {row(1), row(7), row(3, 1, "3.00")});
    card.box(3, "100");
    r = card.run();
    EXPECT_EQ(s(r.totals[2]), "103.00");
    EXPECT_EQ(s(r.totals[8]), "0.00");
    // A card surcharge does not raise the amount to pay, so 103.00 received against 100.00 leaves
    // 3.00 over, and without cash that becomes tip.
    EXPECT_EQ(s(r.bill.tip), "3.00");

    // A surcharge that rounds to nothing leaves the row uncharged.
    Payment small("100.00", {row(7, 1, "3.00")});
    small.box(1, "0,10");
    r = small.run();
    EXPECT_EQ(s(r.bill.rows[0].surcharge), "0.00");
    // 3 % of 0.10 is 0.003, which rounds to 0.00. The box is still written back, with the same
    // amount, so it does not read as unchanged.
    EXPECT_EQ(boxAfter(r, 1), "0,10");
}

struct ChangeCase {
    std::string_view name;
    std::string_view box1, box2, box3;  // cash, debit, currency 1 (3 %)
    std::string_view change, tip, received, faltante;
};

const ChangeCase kPaymentTotalsChangeCases[] = {
    {"cash exactly", "100", "", "", "0.00", "0.00", "100.00", "0.00"},
    {"cash and debit over", "120", "50", "", "20.00", "0.00", "120.00", "0.00"},
    {"cash and card over", "60", "50", "", "0.00", "10.00", "110.00", "0.00"},
    {"currency with its surcharge", "50", "", "60", "0.00", "10.00", "111.80", "0.00"},
    {"one cent short", "99,99", "", "", "0.00", "0.00", "99.99", "0.01"},
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class PaymentTotalsChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(PaymentTotalsChange, GivesChangeOnlyForCashAndTipOtherwise) {
    const ChangeCase& c = GetParam();
    Payment setup("100.00", {row(1), row(3), row(7, 1, "3.00")});
    setup.box(1, c.box1).box(2, c.box2).box(3, c.box3);
    const auto r = setup.run();
    EXPECT_EQ(s(r.bill.change), c.change) << c.name;
    EXPECT_EQ(s(r.bill.tip), c.tip) << c.name;
    EXPECT_EQ(s(r.bill.received), c.received) << c.name;
    EXPECT_EQ(s(r.labels.totalRecibido), c.received) << c.name;
    EXPECT_EQ(s(r.labels.faltante), c.faltante) << c.name;
}

INSTANTIATE_TEST_SUITE_P(PaymentTotals, PaymentTotalsChange, ::testing::ValuesIn(kPaymentTotalsChangeCases),
                         ostrel::testing::CaseNamer());

TEST(PaymentTotals, CashCaseKeepsTheCashRowsWhereverTheyStand) {
    Payment setup("100.00", {row(3), row(1), row(7, 1, "3.00")});
    setup.box(1, "50").box(2, "120").box(3, "10");
    // Matching texts mark the three boxes as already totalled, and the 0.30 below stands for a
    // surcharge charged earlier. The cash case has to undo it along with the row's flag.
    setup.entry.lastTotalled = {"50", "120", "10"};
    setup.bill.rows[2].surcharge = d("0.30");
    const auto r = setup.run();
    EXPECT_EQ(s(r.bill.change), "20.00");
    EXPECT_EQ(boxAfter(r, 1), "");
    EXPECT_EQ(boxAfter(r, 2), "<unchanged>");
    EXPECT_EQ(boxAfter(r, 3), "");
    EXPECT_EQ(s(r.bill.rows[1].paid), "120.00");
    EXPECT_EQ(s(r.bill.rows[0].paid), "0.00");
    EXPECT_EQ(s(r.bill.rows[2].surcharge), "0.00");
    EXPECT_EQ(r.bill.rows[2].surchargeFlag, 0);
    EXPECT_EQ(s(r.totals[8]), "0.00");
    EXPECT_EQ(s(r.bill.received), "120.00");
    EXPECT_EQ(s(r.vueltoLec), "20.00");
}

class HandsOnChange : public ::testing::TestWithParam<bool> {};

TEST_P(HandsOnChange, TipAndPercentageByTheDeskSwitch) {
    const bool all = GetParam();
    Payment setup("100.00", {row(1)});
    setup.bill.percentageAmount = d("10.00");
    setup.entry.changeWithTipAndPercentage = all;
    setup.box(1, "120");
    const auto r = setup.run();
    // The label adds the 20.00 of change and the 10.00 percentage amount whatever the switch says;
    // the switch decides just what goes to vueltoLec.
    EXPECT_EQ(s(r.labels.vueltoPropinaPorcentaje), "30.00");
    EXPECT_EQ(s(r.vueltoLec), all ? "30.00" : "20.00");
}

INSTANTIATE_TEST_SUITE_P(PaymentTotals, HandsOnChange, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& named) {
                             return std::string(named.param ? "WithTipAndPercentage" : "ChangeOnly");
                         });

TEST(PaymentTotals, RefusesZeroFactorsAndAmountsTooLarge) {
    Payment zero("100.00", {row(1), row(7, 1, "3.00"), row(8)});
    zero.company.factor1 = d("0");
    zero.box(2, "10");
    zero.entry.manual1 = true;
    zero.entry.currency1Box = 2;
    auto r = zero.run();
    ASSERT_EQ(r.refusals.size(), 1u);
    EXPECT_EQ(r.refusals[0], "Factor de cambio en cero, monto no convertido!");
    // A refused conversion blanks the box, so the unconverted 10 cannot be counted as received.
    EXPECT_EQ(boxAfter(r, 2), "");
    EXPECT_EQ(s(r.bill.received), "0.00");

    Payment zero2("100.00", {row(1), row(7), row(8)});
    // A negative factor is refused like a zero one.
    zero2.company.factor2 = d("-1.00");
    zero2.box(3, "10");
    zero2.entry.manual2 = true;
    zero2.entry.currency2Box = 3;
    r = zero2.run();
    ASSERT_EQ(r.refusals.size(), 1u);
    EXPECT_EQ(s(r.bill.received), "0.00");

    // The converted amount does not fit; then two boxes whose sum does not.
    Payment big("100.00", {row(1), row(7)});
    big.box(2, "99999999999");
    big.entry.manual1 = true;
    big.entry.currency1Box = 2;
    r = big.run();
    ASSERT_EQ(r.refusals.size(), 1u);
    EXPECT_EQ(r.refusals[0], "Monto demasiado grande!");
    Payment sum("100.00", {row(3), row(4)});
    // The first amount fits with eleven whole digits; adding 1 needs twelve. The box that
    // overflows the sum is blanked and the earlier one stays counted.
    sum.box(1, "99999999999").box(2, "1");
    r = sum.run();
    ASSERT_EQ(r.refusals.size(), 1u);
    EXPECT_EQ(boxAfter(r, 2), "");
    EXPECT_EQ(s(r.bill.received), "99999999999.00");
}

struct ShownCase {
    std::string_view amount, divisor, multiplier, addend, shown;
};

// The quotient is held to three decimals before multiplying: 100 / 3 = 33.333, times 4000 =
// 133332.00, where full precision would give 133333.33. The final cents round half away from zero,
// so 0.05 / 2 = 0.025 shows 0.03.
const ShownCase kPaymentTotalsShownCases[] = {{"1000.00", "36.50", "", "0", "27.40"},
                                              {"250.00", "8.00", "", "1.50", "32.75"},
                                              {"100.00", "3.00", "4000.00", "0", "133332.00"},
                                              {"0.05", "2.00", "", "0", "0.03"},
                                              {"-0.05", "2.00", "", "0", "-0.03"}};

void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << ostrel::testing::signsSaid(c.amount) << " divided by " << ostrel::testing::signsSaid(c.divisor) << " times "
        << ostrel::testing::signsSaid(c.multiplier) << " plus " << ostrel::testing::signsSaid(c.addend);
}

class PaymentTotalsShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(PaymentTotalsShown, ShowsTheBillAndTheCurrenciesConverted) {
    const ShownCase& c = GetParam();
    const auto m = c.multiplier.empty() ? std::nullopt : std::optional<Decimal>(d(c.multiplier));
    EXPECT_EQ(s(*convertForDisplay(d(c.amount), d(c.divisor), m, d(c.addend))), c.shown) << c.amount;
}

INSTANTIATE_TEST_SUITE_P(PaymentTotals, PaymentTotalsShown, ::testing::ValuesIn(kPaymentTotalsShownCases),
                         ostrel::testing::CaseNamer());

TEST(PaymentTotals, ShowsTheBillAndTheCurrenciesConverted) {
    // A zero divisor gives an empty optional, so callers must test the result before using it.
    EXPECT_FALSE(convertForDisplay(d("1.00"), d("0"), std::nullopt, d("0")));

    Payment setup("1000.00", {row(1), row(7), row(8)});
    setup.company.referenceShown = true;
    setup.company.reference = d("0");
    setup.company.currency1Shown = false;
    auto r = setup.run();
    // With a zero reference the label falls back to 0.00 and the failed conversion is logged once
    // instead of being refused.
    EXPECT_EQ(s(*r.labels.vr), "0.00");
    EXPECT_EQ(r.logs.size(), 1u);
    EXPECT_FALSE(r.labels.hideCurrencyLabels);

    setup.company.currency1Shown = true;
    setup.company.currenciesShown = true;
    setup.company.factor1 = d("3.00");
    setup.box(3, "100");
    r = setup.run();
    // The reference is still zero, so this value comes from factor 1: 1000.00 / 3.00 = 333.33.
    EXPECT_EQ(s(*r.labels.vr), "333.33");
    EXPECT_EQ(s(*r.labels.divisas1), "0.00");
    EXPECT_EQ(s(*r.labels.divisas2), "133332.00");

    Payment hidden("100.00", {row(1)});
    r = hidden.run();
    EXPECT_TRUE(r.labels.hideCurrencyLabels);
    EXPECT_FALSE(r.labels.vr);
}

TEST(PaymentTotals, AmountDueForThePaymentButtons) {
    EXPECT_EQ(s(amountDue(d("100"), d("0"), d("30"), d("0"), d("0"))), "70.00");
    EXPECT_EQ(s(amountDue(d("100"), d("0"), d("0"), d("10"), d("0"))), "90.00");
    // An overpaid bill gives a negative amount due; it is not held at zero.
    EXPECT_EQ(s(amountDue(d("100"), d("0"), d("120"), d("0"), d("0"))), "-20.00");
    // Box text has a decimal comma but no thousands points, although typed text such as 1.000,00
    // may carry them.
    EXPECT_EQ(boxText(d("10000000.00")), "10000000,00");
}

}  // namespace
