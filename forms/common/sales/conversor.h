// CONVERSOR: an amount typed as edited text (points for thousands, a comma
// for the decimals) read into an amount of 11 integer and 2 decimal digits.
//
// The text is read from its 20th character back to its first: digits build
// the number, each separator divides what was read so far by the power of ten
// of the digits since the last separator (cut to 2 decimals), a "-" anywhere
// makes the amount negative, and every other character is passed over.
// Digits `powerDigits` or more places left of a separator (or of the text's
// end) add nothing: the power of ten is kept to that many digits. A separator
// with that many digits or more to its right still divides by their true
// power of ten, so the decimals beyond the second are cut and nothing divides
// by zero.
#pragma once

#include <string_view>

#include "platform/values/decimal.h"

namespace platform::items {
class Item;
}

namespace forms::common {

// The power of ten of the amount readers; the payment form keeps one digit more.
inline constexpr int kAmountPowerDigits = 10;
inline constexpr int kPaymentPowerDigits = 11;

platform::values::Decimal conversor(std::string_view literal, char comma, int powerDigits = kAmountPowerDigits);

// Whether conversor reads every non-zero digit of `text` at its place: false
// when one lies past the characters it examines or as many places as the
// power keeps, or more, left of its separator (a number too large for the
// amount, whose high digits the reading would lose).
bool conversorKeepsEveryDigit(std::string_view text, char comma, int powerDigits = kAmountPowerDigits);

// The procedure on its items: CANTIDAD := the amount of LITERAL under COMA.
void CONVERSOR(const platform::items::Item& coma, const platform::items::Item& literal, platform::items::Item& cantidad,
               int powerDigits = kAmountPowerDigits);

// The same for a box's text: COMA := ",", LITERAL := the text's first 25
// characters, then CONVERSOR; the amount is also returned.
platform::values::Decimal convertAmountText(std::string_view text, platform::items::Item& coma,
                                            platform::items::Item& literal, platform::items::Item& cantidad,
                                            int powerDigits = kAmountPowerDigits);

}  // namespace forms::common
