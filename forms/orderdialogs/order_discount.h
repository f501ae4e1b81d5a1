// The whole-order discount and surcharge as plain rules: a unit price lowered
// or raised by a percentage (the change per unit cut to 4 decimals, the new
// price to 2), and the percentage the order header keeps when a second
// application compounds on the first.
#pragma once

#include "platform/values/decimal.h"

namespace forms::orderdialogs {

using platform::values::Decimal;

// P - cut4(P x D / 100), cut to 2 decimals.
Decimal discountedPrice(Decimal price, Decimal percentage);
// P + cut4(P x S / 100), cut to 2 decimals.
Decimal surchargedPrice(Decimal price, Decimal percentage);

// The header's percentages after applying `discount` or `surcharge` (one of
// them zero) over what it held: the net change from the list prices as one
// percentage, a discount when prices went down, a surcharge when up, each cut
// to 2 decimals (10,00 off twice: a discount of 19,00).
struct HeaderPercentages {
    Decimal discount;
    Decimal surcharge;
};
HeaderPercentages combinedPercentages(HeaderPercentages held, Decimal discount, Decimal surcharge);

}  // namespace forms::orderdialogs
