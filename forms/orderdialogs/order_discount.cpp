/*
 * Computes prices and header percentages in decimals, cutting and never rounding.
 */
#include "forms/orderdialogs/order_discount.h"

namespace forms::orderdialogs {

namespace {

namespace pv = platform::values;

const Decimal kHundred{100, 0};

// 15 percent of 9.99 is 1.4985, kept whole at 4 decimals; the discounted price 8.4915 is then cut
// to 8.49.
Decimal percentOf(Decimal price, Decimal percentage) { return pv::truncate(price * percentage * pv::pow10(-2), 4); }

// The factor a percentage change multiplies prices by, over 100 (90 for 10 off).
Decimal factor(Decimal discount, Decimal surcharge) { return kHundred - discount + surcharge; }

}  // namespace

Decimal discountedPrice(Decimal price, Decimal percentage) {
    return pv::truncate(price - percentOf(price, percentage), 2);
}

Decimal surchargedPrice(Decimal price, Decimal percentage) {
    return pv::truncate(price + percentOf(price, percentage), 2);
}

// Works on factors because percentages applied in turn multiply: 10 off and then 10 on gives 90 x
// 110 / 100 = 99, a net discount of 1.00, not zero.
HeaderPercentages combinedPercentages(HeaderPercentages held, Decimal discount, Decimal surcharge) {
    // Both factors over 100: their product over 10 000.
    const Decimal before = factor(held.discount, Decimal{0, 2}) * factor(Decimal{0, 2}, held.surcharge) * pv::pow10(-2);
    const Decimal net = pv::truncate(before * factor(discount, surcharge) * pv::pow10(-2) - kHundred, 2);
    // The sign picks the side, so at most one of the two percentages is nonzero.
    if (net < Decimal{0, 0}) return {pv::abs(net), Decimal{0, 2}};
    return {Decimal{0, 2}, net};
}

}  // namespace forms::orderdialogs
