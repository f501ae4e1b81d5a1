/*
 * Turns decimals and raw date or time digits into printed text; printedAmount first cuts an amount
 * to eleven digits so that it fits its pattern.
 */
#include "forms/common/printing/print_patterns.h"

#include "platform/text/fit.h"
#include "platform/values/mask.h"

namespace forms::common {

std::string edited(platform::values::Decimal value, std::string_view pattern) {
    return platform::values::editPrint(value, pattern);
}

platform::values::Decimal lowElevenDigits(platform::values::Decimal value) {
    // At two decimals the units are cents: 1234567890.12 is 123456789012, the remainder
    // 23456789012, so 234567890.12 is kept. The remainder keeps the sign.
    const auto cents = platform::values::rescale(value, 2).units;
    return platform::values::Decimal{cents % 100'000'000'000, 2};
}

std::string printedDate(std::string_view yyyymmdd) {
    // The fixed width keeps the substr calls in range for short input; "20240315" gives
    // "15-03-2024".
    const std::string d = platform::text::fit(yyyymmdd, 8);
    return d.substr(6, 2) + "-" + d.substr(4, 2) + "-" + d.substr(0, 4);
}

std::string printedTime(std::string_view hhmmss) {
    const std::string t = platform::text::fit(hhmmss, 6);
    return t.substr(0, 2) + ":" + t.substr(2, 2) + ":" + t.substr(4, 2);
}

std::string printedAmount(platform::values::Decimal value) { return edited(lowElevenDigits(value), kAmountPattern); }

}  // namespace forms::common
