// The values frmVr edits: the reference value and the exchange factors of the
// two foreign currencies, each kept in the company record as 9 integer digits
// and 2 decimals, unsigned.
//
// A typed value is kept with its first two decimals. The dialog refuses a
// value the field cannot keep as typed, a negative one (the field has no
// sign) or one with more integer digits than the field, rather than store
// something other than what was typed. Zero is kept: an installation that
// does not use a currency leaves its factor at zero.
#pragma once

#include <string>

#include "platform/values/decimal.h"

namespace forms::access {

using platform::values::Decimal;

enum class ExchangeValue { Reference, Currency1, Currency2 };

// The value as the record keeps it: its decimals beyond two cut off.
Decimal storedExchangeValue(Decimal typed);

// Why the typed value cannot be saved (a message of the dialog), or empty.
std::string exchangeValueRefusal(ExchangeValue which, Decimal typed);

}  // namespace forms::access
