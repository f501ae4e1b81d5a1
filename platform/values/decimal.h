// Exact fixed-point numbers of the system.
//
// A Decimal is units × 10^-scale held in a 128-bit integer. Arithmetic on
// Decimals is exact; fitting a value into a record field (digits, decimals,
// sign in the last byte's zone) is done by the field codec, which truncates
// toward zero. Rounding happens only through roundHalfAway.
#pragma once

namespace platform::values {

using int128 = __int128;

struct Decimal {
    int128 units = 0;
    int scale = 0;  // decimal digits, 0..30
};

}  // namespace platform::values
