// Reading a number back from its edited (shown) text.
//
// Where a program has a number only as screen text (a typed code, a list-view
// cell) the text's digits are the number's digits: the decimal comma marks where
// the decimals begin, thousands points and blanks are skipped, so a typed
// "1234.56" reads as 123456 and "1.234,56" as 1234.56.
#pragma once

#include <string_view>

#include "platform/values/decimal.h"

namespace platform::values {

// The value of `text` as a number of `integerDigits` + `decimals` digits, the
// form numbers take at the window boundary (14 + 4 by default): decimals beyond
// `decimals` are cut, integer digits beyond `integerDigits` are dropped from the
// high end. A "-" anywhere in the text makes the value negative (signed masks
// show it after the digits). Characters other than digits, ",", "." and "-" are
// skipped like blanks; a text without digits reads as zero. The result has
// scale `decimals`.
Decimal readEdited(std::string_view text, int integerDigits = 14, int decimals = 4);

}  // namespace platform::values
