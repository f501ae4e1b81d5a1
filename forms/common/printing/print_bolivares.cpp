/*
 * Fills the summary line from fixed columns at its right edge, so the decimals stay in place and
 * the "Bs" moves left as the integer part grows.
 */
#include "forms/common/printing/print_bolivares.h"

#include <cstdint>

namespace forms::common {

void EDITARBOLIVARES(platform::values::Decimal amount, std::string& line) {
    line.resize(kSummaryLine, ' ');
    const auto cents = platform::values::rescale(platform::values::abs(amount), 2).units;
    const auto whole = static_cast<std::int64_t>(cents / 100);
    if (whole >= 1'000'000'000) return;
    const std::string digits = std::to_string(whole);
    const int n = static_cast<int>(digits.size());
    auto put = [&line](int position, char c) { line[static_cast<std::size_t>(position - 1)] = c; };
    // For 1234.56, n is 4: "Bs" takes positions 37 and 38, the digits 40 to 43, and ",56" 44 to
    // 46.
    put(41 - n, 'B');
    put(42 - n, 's');
    for (int i = 0; i < n; ++i) put(44 - n + i, digits[static_cast<std::size_t>(i)]);
    const auto decimals = static_cast<int>(cents % 100);
    put(44, ',');
    put(45, static_cast<char>('0' + decimals / 10));
    put(46, static_cast<char>('0' + decimals % 10));
}

}  // namespace forms::common
