// Foreign-currency amounts of a document; see foreign_amounts.h.
#include "forms/common/sales/foreign_amounts.h"

namespace forms::common {

using platform::values::Decimal;

std::optional<ForeignAmounts> foreignAmounts(Decimal currency1, Decimal currency2, Decimal factor1, Decimal factor2,
                                             Decimal addend) {
    const auto q1 = platform::values::divide(currency1, factor1, 3);
    const auto q2 = platform::values::divide(currency2, factor1, 3);
    if (!q1 || !q2) return std::nullopt;
    // The cut to 3 decimals can show in the result: 20 ÷ 3 is kept as 6.666, and times a factor 2
    // of 10 gives 66.66, where the uncut quotient would give 66.67.
    return ForeignAmounts{platform::values::roundHalfAway(*q1 + addend, 2),
                          platform::values::roundHalfAway(*q2 * factor2, 2)};
}

}  // namespace forms::common
