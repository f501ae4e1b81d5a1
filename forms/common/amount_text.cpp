#include "forms/common/amount_text.h"

#include <algorithm>

namespace forms::common {

using platform::values::Decimal;
using platform::values::int128;

namespace {
constexpr std::size_t kScanned = 20;

int128 power10(int exponent) {
    int128 p = 1;
    for (int i = 0; i < exponent; ++i) p *= 10;
    return p;
}
}  // namespace

Decimal CONVERSOR(std::string_view literal, char separator, int weightDigits) {
    const int128 held = power10(weightDigits);
    int128 hundredths = 0;
    int seen = 0;  // digits since the right end or the last separator
    const std::size_t last = std::min(literal.size(), kScanned);
    for (std::size_t i = last; i-- > 0;) {
        const char c = literal[i];
        const int128 weight = power10(seen) % held;
        if (c == separator) {
            // Past the held weight the true power divides, never zero.
            hundredths /= weight != 0 ? weight : power10(seen);
            seen = 0;
        } else if (c >= '0' && c <= '9') {
            hundredths += static_cast<int128>(c - '0') * weight * 100;
            ++seen;
        }
    }
    return Decimal{hundredths, 2};
}

}  // namespace forms::common
