// Waiter codes as the waiter forms pass them around: three plain digits in
// MESONERO-LECTURA, and the look-up's answer in MESONERO-TRAIDO printed
// without leading zeros (blanks for zero, the same as no choice).
#pragma once

#include <string>
#include <string_view>

#include "platform/values/decimal.h"

namespace forms::floor {

// The last three digits of the whole part of a number, sign dropped: what a
// typed code becomes ("7", "07" and "1007" all give "007").
std::string waiterCodeOf(platform::values::Decimal value);

// A code with its last character forced to a plain digit (a signed last
// digit is made unsigned), as every waiter code travels.
std::string plainWaiterCode(std::string_view code);

// The look-up's answer for `code` (0..999): right-aligned in three
// characters with leading zeros as blanks; 0 gives three blanks.
std::string lookupAnswer(int code);

// The look-up's answer read back as a number; blanks read 0.
int lookupAnswerValue(std::string_view answer);

}  // namespace forms::floor
