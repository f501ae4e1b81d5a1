// Reading an amount typed into a box (1.500,25 → 1500.25): the text is read
// right to left over its first 20 characters; digits make the number, the
// digits right of the separator become its decimals (beyond the second they
// are cut), every other character (points, blanks, letters, signs) is skipped.
// A second separator divides again (1,2,3 → 1.23). A digit's weight is held
// to `weightDigits` low-order digits, so a digit beyond that many integer
// places adds nothing; the payment form holds 11, the order dialogs 10. The
// result is never negative and a text without digits reads 0.
//
// A separator with more digits to its right than the weight holds never
// divides by zero: those digits are taken as decimals like any others.
#pragma once

#include <string_view>

#include "platform/values/decimal.h"

namespace forms::common {

inline constexpr int kPaymentWeightDigits = 11;
inline constexpr int kOrderWeightDigits = 10;

// CANTIDAD from LITERAL with COMA as the separator: 2 decimals, unsigned.
platform::values::Decimal CONVERSOR(std::string_view literal, char separator, int weightDigits);

}  // namespace forms::common
