// Order totals: see order_totals.h.
#include "forms/common/order/order_totals.h"

#include <map>
#include <string>

#include "platform/log/log.h"

namespace forms::common {

namespace pv = platform::values;

namespace {

// Takes a count of hundredths, so cents(10000) is 100,00.
Decimal cents(std::int64_t units) { return Decimal{units, 2}; }

// value x percentage / 100, the exact product.
Decimal percentOf(Decimal value, Decimal percentage) { return value * percentage * Decimal{1, 2}; }

// Compared by the rate's value, so 16.0 and 16.00 are one rate.
struct RateLess {
    bool operator()(Decimal a, Decimal b) const { return a < b; }
};

}  // namespace

// 2,000 units at a list price of 11,60 with an amount of 20,00 give 23,20 - 20,00 = 3,20; the same
// line returned, with quantity and amount negative, gives -3,20.
Decimal listPriceTax(const LineFigures& line) {
    if (line.listPrice <= cents(0)) return cents(0);
    return pv::roundHalfAway(line.listPrice * line.quantity - line.amount, 2);
}

// One pass sums the lines, then service, tax and total follow from the sums. A line goes to
// exactly one of the two bases, so they add up to the subtotal; service enters neither and is not
// taxed.
OrderTotals computeTotals(const std::vector<LineFigures>& lines, const TotalsRules& rules) {
    OrderTotals t{cents(0), cents(0), cents(0), cents(0), cents(0), cents(0), 0};
    Decimal exemptFromService = cents(0);
    Decimal listTax = cents(0);
    std::map<Decimal, Decimal, RateLess> baseByRate;
    for (const LineFigures& line : lines) {
        t.subtotal = t.subtotal + line.amount;
        if (line.taxRate > cents(0)) {
            t.taxableBase = t.taxableBase + line.amount;
            auto [at, added] = baseByRate.try_emplace(line.taxRate, cents(0));
            at->second = at->second + line.amount;
        } else {
            t.exemptBase = t.exemptBase + line.amount;
        }
        if (line.serviceExempt) exemptFromService = exemptFromService + line.amount;
        if (rules.taxCase == TaxCase::ListPriceTax) listTax = listTax + listPriceTax(line);
    }

    const Decimal tablePercentage = rules.tableServicePercentage;
    // The fraction is cut after the choice: 10,50 charges 10, and a table's 0,50 charges 0 without
    // falling back to the desk's.
    const int percentage = static_cast<int>(
        pv::wholePart(pv::isZero(tablePercentage) ? rules.deskServicePercentage : tablePercentage));
    if (rules.tableChargesService) {
        t.servicePercentage = percentage;
        // Both products are cut to cents before the subtraction. At 10 %, a subtotal of 10,00 with
        // 0,05 exempt gives 1,00 - 0,00 = 1,00; one cut at the end would give 0,99.
        const Decimal share = pv::truncate(percentOf(exemptFromService, Decimal{percentage, 0}), 2);
        t.service = pv::truncate(percentOf(t.subtotal, Decimal{percentage, 0}), 2) - share;
    }

    if (rules.taxCase == TaxCase::ListPriceTax) {
        t.tax = listTax;
    } else {
        // Rounded once per rate, not per line: two lines of 0,03 at 16 % give 0,0096, so 0,01,
        // where line by line they would give 0,00.
        for (const auto& [rate, base] : baseByRate) t.tax = t.tax + pv::roundHalfAway(percentOf(base, rate), 2);
    }

    t.total = t.subtotal + t.service + t.tax;
    // Only the total is rounded, so it may then differ from subtotal + service + tax.
    if (rules.roundTotal) t.total = roundToHundred(t.total);
    return t;
}

Decimal roundToHundred(Decimal total) {
    static const Decimal kLimit = cents(9999999995000);
    const Decimal magnitude = pv::abs(total);
    if (magnitude >= kLimit) {
        platform::log::warning("total de " + pv::toString(total) + " sin redondear: no cabe la próxima centena");
        return total;
    }
    // The decimals are dropped before the test: 1.249,99 gives 1.200 and 1.250,00 gives 1.300.
    // Working on the magnitude takes -1.250,00 to -1.300.
    const std::int64_t whole = pv::wholePart(magnitude);
    std::int64_t hundreds = whole / 100;
    if (whole % 100 >= 50) ++hundreds;
    const Decimal rounded = cents(hundreds * 10000);
    return pv::isNegative(total) ? -rounded : rounded;
}

Decimal convertedTotal(Decimal total, Decimal divisor, Decimal adjustment) {
    const auto quotient = pv::divide(total, divisor, 3);
    // Without a quotient the adjustment is left out too.
    if (!quotient) return cents(0);
    return pv::roundHalfAway(*quotient + adjustment, 2);
}

}  // namespace forms::common
