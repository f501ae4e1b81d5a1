// A document's payments in foreign currency, from its local amounts and the
// exchange factors stored with it at its issue: the closing figures and the
// document browsers show them alike.
//
//   q  = local amount ÷ factor 1, cut to 3 decimals
//   D1 = q (currency 1) + the company's conversion addend, rounded half away to 2
//   D2 = q (currency 2) × factor 2, rounded half away to 2
#pragma once

#include <optional>

#include "platform/values/decimal.h"

namespace forms::common {

struct ForeignAmounts {
    platform::values::Decimal d1{}, d2{};
};

// Nothing when factor 1 is zero: the division has no result.
std::optional<ForeignAmounts> foreignAmounts(platform::values::Decimal currency1, platform::values::Decimal currency2,
                                             platform::values::Decimal factor1, platform::values::Decimal factor2,
                                             platform::values::Decimal addend);

}  // namespace forms::common
