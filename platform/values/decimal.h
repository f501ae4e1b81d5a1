// Exact fixed-point numbers of the system.
//
// A Decimal is units × 10^-scale held in a 128-bit integer. Arithmetic on
// Decimals is exact; fitting a value into a record field (digits, decimals,
// sign in the last byte's zone) is done by the field codec (field.h), which
// truncates toward zero. Rounding happens only through roundHalfAway.
//
// Errors: a scale outside 0..kMaxScale, or a result beyond the 128-bit range,
// throws std::overflow_error (no value of the system comes near either:
// fields hold at most 18 digits). Bad text given to parseDecimal gives
// nullopt. Division by zero gives nullopt; the caller decides what it shows.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::values {

using int128 = __int128;

struct Decimal {
    int128 units = 0;
    int scale = 0;  // decimal digits, 0..30
};

inline constexpr int kMaxScale = 30;

// "-1.239", "10", "+3.50", ".5": an optional sign, digits, an optional point
// and decimals (at most kMaxScale). Anything else gives nullopt.
std::optional<Decimal> parseDecimal(std::string_view text);

// Plain text with a point and exactly `scale` decimals ("-3.33", "0.000").
std::string toString(Decimal value);

// 10^exponent, exact: pow10(3) is 1000, pow10(-2) is 0.01.
Decimal pow10(int exponent);

// 10^exponent as a whole 128-bit number, for 0 <= exponent <= 38 (the most a
// 128-bit magnitude holds); any other exponent throws std::overflow_error.
int128 tenTo(int exponent);

// The same value carried with more decimals (a smaller scale truncates).
Decimal rescale(Decimal value, int scale);

// Exact sum, difference and product; the result carries the decimals needed.
Decimal operator+(Decimal a, Decimal b);
Decimal operator-(Decimal a, Decimal b);
Decimal operator-(Decimal a);
Decimal operator*(Decimal a, Decimal b);

// dividend / divisor with `decimals` decimals, the rest cut toward zero
// (10.00 / 3 at 2 decimals is 3.33, -10.00 / 3 is -3.33). nullopt when the
// divisor is zero.
std::optional<Decimal> divide(Decimal dividend, Decimal divisor, int decimals);

// The value with the decimals beyond `decimals` cut off, toward zero
// (-1.239 → -1.23). A value with fewer decimals is only widened.
Decimal truncate(Decimal value, int decimals);

// The value brought to `decimals` decimals, a half going away from zero
// (2.345 → 2.35, -2.345 → -2.35, 16.666 → 16.67). For the procedures that
// round explicitly; every other store truncates.
Decimal roundHalfAway(Decimal value, int decimals);

// Comparison by value: 1.5 equals 1.50, whatever the scales.
std::strong_ordering operator<=>(Decimal a, Decimal b);
bool operator==(Decimal a, Decimal b);

inline bool isZero(Decimal value) { return value.units == 0; }
inline bool isNegative(Decimal value) { return value.units < 0; }
Decimal abs(Decimal value);

// The whole part, cut toward zero (-3.9 → -3). Values of the system's fields
// (at most 18 digits) always fit.
std::int64_t wholePart(Decimal value);

}  // namespace platform::values
