// The line kinds of the closing reports; see report_closing_lines.h.
#include "forms/common/report_closing_lines.h"

#include <algorithm>

#include "platform/values/mask.h"

namespace forms::common::report {

using platform::values::Decimal;

namespace {

// `text` put at 1-based position `at` of `line`, cut at the line's end.
void put(std::string& line, int at, std::string_view text) {
    const std::size_t from = static_cast<std::size_t>(at - 1);
    if (from >= line.size()) return;
    line.replace(from, std::min(text.size(), line.size() - from), text.substr(0, line.size() - from));
}

std::string blankLine() { return std::string(kLineWidth, ' '); }

std::string fitted(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

bool fitsDigits(Decimal value, int integerDigits) {
    const Decimal limit = platform::values::pow10(integerDigits);
    return platform::values::abs(value) < limit;
}

}  // namespace

std::string editedAmount(Decimal amount, std::string_view mask, int integerDigits) {
    if (!fitsDigits(amount, integerDigits)) return std::string(mask.size(), '*');
    return platform::values::editPrint(platform::values::abs(amount), mask);
}

std::string titleLine(std::string_view text) {
    std::string line = blankLine();
    put(line, 3, fitted(text, 40));
    return line;
}

std::string amountLine(std::string_view caption, Decimal amount) {
    std::string line = blankLine();
    put(line, 3, fitted(caption, 21));
    put(line, 26, editedAmount(amount, kAmountMask, 11));
    return line;
}

std::string currencyLine(std::string_view caption, Decimal amount) {
    // The line's field holds 7 integer digits: higher ones are dropped.
    const Decimal whole = platform::values::pow10(7);
    Decimal kept = platform::values::abs(amount);
    const auto over = platform::values::divide(kept, whole, 0);
    if (over) kept = kept - *over * whole;
    std::string line = blankLine();
    put(line, 4, fitted(caption, 7));
    put(line, 12, editedAmount(kept, kCurrencyMask, 7));
    return line;
}

std::string countLine(std::string_view caption, long long count, Decimal amount) {
    std::string line = blankLine();
    put(line, 3, fitted(caption, 16));
    std::string shown = count > 999 ? "***" : std::to_string(count);
    if (count == 0) shown.clear();
    put(line, 22, std::string(3 - shown.size(), ' ') + shown);
    put(line, 26, editedAmount(amount, kAmountMask, 11));
    return line;
}

std::string companyLine(std::string_view companyCode, std::string_view companyName) {
    std::string line = blankLine();
    put(line, 3, "00" + std::string(companyCode.substr(0, 1)));
    put(line, 7, fitted(companyName, 30));
    return line;
}

std::string dateLine(std::string_view date, std::string_view time) {
    std::string line = blankLine();
    const std::string d = fitted(date, 8), t = fitted(time, 6);
    put(line, 3, "Fecha: " + d.substr(6, 2) + "/" + d.substr(4, 2) + "/" + d.substr(0, 4) + "  Hora: " +
                     t.substr(0, 2) + ":" + t.substr(2, 2) + ":" + t.substr(4, 2));
    return line;
}

}  // namespace forms::common::report
