// Reading a number back from its edited text (see edited.h).
#include "platform/values/edited.h"

#include <string>

namespace platform::values {

Decimal readEdited(std::string_view text, int integerDigits, int decimals) {
    std::string whole;
    std::string fraction;
    bool inFraction = false;
    bool negative = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            (inFraction ? fraction : whole).push_back(c);
        } else if (c == ',') {
            inFraction = true;  // a second comma changes nothing
        } else if (c == '-') {
            negative = true;
        }
        // "." (thousands), blanks and anything else are skipped.
    }
    // 38 digits are what a 128-bit integer holds whole.
    const std::size_t decs = static_cast<std::size_t>(decimals < 0 ? 0 : decimals > 30 ? 30 : decimals);
    std::size_t ints = static_cast<std::size_t>(integerDigits < 0 ? 0 : integerDigits);
    if (ints + decs > 38) ints = 38 - decs;
    if (whole.size() > ints) whole.erase(0, whole.size() - ints);
    fraction.resize(decs, '0');

    int128 units = 0;
    for (char c : whole + fraction) units = units * 10 + (c - '0');
    return Decimal{negative ? -units : units, static_cast<int>(decs)};
}

}  // namespace platform::values
