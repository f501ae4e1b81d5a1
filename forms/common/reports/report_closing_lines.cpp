// The line kinds of the closing reports; see report_closing_lines.h.
#include "forms/common/reports/report_closing_lines.h"

#include "platform/values/mask.h"

namespace forms::common::report {

using platform::values::Decimal;

namespace {

// Compares the magnitude, decimals included, with a power of ten: for 7 digits, 9999999.99 fits
// and 10000000 does not.
bool fitsDigits(Decimal value, int integerDigits) {
    const Decimal limit = platform::values::pow10(integerDigits);
    return platform::values::abs(value) < limit;
}

}  // namespace

std::string editedAmount(Decimal amount, std::string_view mask, int integerDigits) {
    if (!fitsDigits(amount, integerDigits)) return std::string(mask.size(), '*');
    return platform::values::editPrint(platform::values::abs(amount), mask);
}

std::string titleLine(std::string_view text) { return ReportLine().put(3, 42, text).text(); }

std::string amountLine(std::string_view caption, Decimal amount) {
    // The mask is 17 characters wide, so the field fills columns 26 to 42 exactly.
    return ReportLine().put(3, 23, caption).put(26, editedAmount(amount, kAmountMask, 11)).text();
}

std::string currencyLine(std::string_view caption, Decimal amount) {
    // The line's field holds 7 integer digits: higher ones are dropped.
    const Decimal whole = platform::values::pow10(7);
    Decimal kept = platform::values::abs(amount);
    // Dividing with no decimals counts the ten millions to take off: 12345678.90 gives 1, and
    // 2345678.90 is left. Without a quotient the amount stays as it was, and editedAmount()
    // chooses between digits and asterisks.
    const auto over = platform::values::divide(kept, whole, 0);
    if (over) kept = kept - *over * whole;
    return ReportLine().put(4, 10, caption).put(12, editedAmount(kept, kCurrencyMask, 7)).text();
}

std::string countLine(std::string_view caption, long long count, Decimal amount) {
    std::string shown = count > 999 ? "***" : std::to_string(count);
    // A count of 0 prints as three blanks, and 7 as two blanks and the digit.
    if (count == 0) shown.clear();
    return ReportLine()
        .put(3, 18, caption)
        .put(22, std::string(3 - shown.size(), ' ') + shown)
        .put(26, editedAmount(amount, kAmountMask, 11))
        .text();
}

}  // namespace forms::common::report
