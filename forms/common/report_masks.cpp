// The star variant of the report masks; see report_masks.h.
#include "forms/common/report_masks.h"

#include <stdexcept>

namespace forms::common {

std::string printedOrStars(const platform::values::Decimal& value, std::string_view mask) {
    const auto pattern = platform::values::parsePattern(mask, platform::values::MaskNotation::Print);
    if (!pattern) throw std::invalid_argument("máscara de reporte inválida: " + std::string(mask));
    // The integer part's digits, counted on the magnitude with its decimals cut.
    auto whole = platform::values::abs(platform::values::truncate(value, 0)).units;
    int digits = 0;
    for (; whole != 0; whole /= 10) ++digits;
    if (digits > pattern->integerDigits) return std::string(pattern->width(), '*');
    return platform::values::edit(value, *pattern);
}

}  // namespace forms::common
