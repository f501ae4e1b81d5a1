// Whether an amount fits where it is kept or shown: a typed number whose
// digits a box or a field cannot hold, or a total its label cannot show, is
// refused with kAmountTooLarge rather than stored or shown without its high
// digits.
#pragma once

#include <string_view>

#include "platform/values/decimal.h"

namespace forms::common {

inline constexpr std::string_view kAmountTooLarge = "Monto demasiado grande!";

// The integer digits a screen mask shows ("ZZZ.ZZZ,99-" shows 6); 0 for a
// control without a numeric mask.
int maskIntegerDigits(std::string_view screenMask);

// Whether |value| has at most `integerDigits` integer digits.
bool fitsIntegerDigits(platform::values::Decimal value, int integerDigits);

// Whether an edited text (a comma before the decimals, points, blanks and
// signs skipped) has at most `integerDigits` integer digits, leading zeros
// not counted.
bool typedIntegerDigitsFit(std::string_view text, int integerDigits);

}  // namespace forms::common
