// The record-field codec: where a Decimal meets the digit text of a field.
//
// A numeric field is one byte per digit with an implied decimal point. Each
// byte's low half is its digit (a blank reads 0, "A" reads 1; a low half above
// 9 reads 0); a signed field keeps its sign in the last byte's high half
// (0x5 minus, anything else plus) and is written as 0x40|digit or 0x50|digit.
// Two ways in: a move cuts surplus decimals and high-order digits silently;
// an arithmetic store cuts decimals but refuses a value that does not fit.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/values/decimal.h"

namespace platform::values {

// The digit count of a field is its byte count.
struct NumericShape {
    int decimals = 0;
    bool isSigned = false;
};

// The digit a byte holds: its low half, or 0 when that is above 9.
int digitOf(char byte);

// The field's value. An unsigned field never reads negative: the zone of its
// last byte is ignored.
Decimal readNumeric(std::string_view bytes, NumericShape shape);

// The move: the value aligned at the decimal point, surplus decimals cut
// (toward zero), surplus high-order integer digits dropped, a negative value
// moved into an unsigned field losing its sign. Always writes.
void moveNumeric(Decimal value, std::span<char> bytes, NumericShape shape);

// The arithmetic store: surplus decimals cut toward zero (an unsigned field
// takes the magnitude, as in a move). When the integer part does not fit the
// field, the field keeps its previous value, a warning naming the field,
// its width and the value is logged, and false is returned.
bool storeNumeric(Decimal value, std::span<char> bytes, NumericShape shape, std::string_view fieldName);

// Adds 1 to a counter in place: decimal addition over its digits with the
// carry out of the highest digit dropped (99999999 becomes 00000000), the
// result written as plain digits. A counter carrying a minus sign goes
// toward zero and is written as its magnitude.
void addOneToCounter(std::span<char> bytes);

// The number on the forms-runtime boundary: 18 digits, 4 of them decimals,
// signed in the last byte.
inline constexpr int kBoundaryDigits = 18;
inline constexpr NumericShape kBoundaryShape{4, true};
using BoundaryNumber = std::array<char, kBoundaryDigits>;

// A program's value moved to the boundary (decimals beyond 4 cut, integer
// digits beyond 14 dropped).
BoundaryNumber toBoundary(Decimal value);
Decimal fromBoundary(std::string_view number);

}  // namespace platform::values
