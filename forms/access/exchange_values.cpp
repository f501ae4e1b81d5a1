/*
 * Cuts a typed value to two decimals and words the refusal when the cut value is negative or too
 * large for its field.
 */
#include "forms/access/exchange_values.h"

#include <string_view>

namespace forms::access {
namespace {

std::string_view nameOf(ExchangeValue which) {
    switch (which) {
        case ExchangeValue::Reference: return "Valor referencial";
        case ExchangeValue::Currency1: return "Factor de cambio divisa 1";
        case ExchangeValue::Currency2: return "Factor de cambio divisa 2";
    }
    return {};
}

// The largest value of 9 integer digits and 2 decimals.
const Decimal kLargest{99999999999, 2};

}  // namespace

Decimal storedExchangeValue(Decimal typed) { return platform::values::truncate(typed, 2); }

std::string exchangeValueRefusal(ExchangeValue which, Decimal typed) {
    // The limits are checked on the cut value: 999999999.999 becomes 999999999.99 and passes,
    // while 1000000000.00 is refused.
    const Decimal stored = storedExchangeValue(typed);
    if (stored.units < 0) return std::string(nameOf(which)) + " no puede ser negativo!";
    if (stored > kLargest) return std::string(nameOf(which)) + " no puede pasar de 999.999.999,99!";
    return {};
}

}  // namespace forms::access
