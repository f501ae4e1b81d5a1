/*
 * Compares numbers, typed texts and masks by their count of integer digits.
 */
#include "forms/common/sales/amount_fit.h"

#include "platform/values/mask.h"

namespace forms::common {

int maskIntegerDigits(std::string_view screenMask) {
    const auto pattern = platform::values::parsePattern(screenMask, platform::values::MaskNotation::Screen);
    return pattern ? pattern->integerDigits : 0;
}

bool fitsIntegerDigits(platform::values::Decimal value, int integerDigits) {
    // With 3 digits the bound is 1000: 999,99 fits, 1000 does not.
    return platform::values::abs(value) < platform::values::pow10(integerDigits);
}

bool typedIntegerDigitsFit(std::string_view text, int integerDigits) {
    int digits = 0;
    for (const char c : text) {
        if (c == ',') break;
        // "0.012.345,00" counts five digits: a zero counts only after a 1 to 9.
        if (c < '0' || c > '9' || (c == '0' && digits == 0)) continue;
        if (++digits > integerDigits) return false;
    }
    return true;
}

}  // namespace forms::common
