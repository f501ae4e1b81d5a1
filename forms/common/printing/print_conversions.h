// A document total in other units, from the factors in force: the first
// foreign currency (total ÷ first factor + addend), the second (total ÷ first
// factor × second factor) and reference units (total ÷ reference value +
// addend). Divisions keep 3 decimals, the rest cut; the result is rounded to
// 2 decimals, halves away from zero. A zero divisor gives zero and a log line
// naming the conversion.
#pragma once

#include "platform/values/decimal.h"

namespace forms::common {

using platform::values::Decimal;

Decimal totalInCurrency1(Decimal total, Decimal factor1, Decimal addend);
Decimal totalInCurrency2(Decimal total, Decimal factor1, Decimal factor2);
Decimal totalInReference(Decimal total, Decimal referenceValue, Decimal addend);

}  // namespace forms::common
