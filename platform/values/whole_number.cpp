/*
 * Trims the outer blanks, then builds the value digit by digit, giving up at the first character
 * that is not a digit.
 */
#include "platform/values/whole_number.h"

namespace platform::values {

std::optional<std::int64_t> wholeNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const std::string_view digits = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    // Eighteen nines still fit a signed 64-bit integer, so the loop cannot overflow.
    if (digits.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace platform::values
