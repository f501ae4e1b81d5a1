// The line kinds of the closing reports (the desk's closing report and the
// waiters' product sub-report): lines of 42 positions, each placed by an
// advance of n lines (n − 1 empty lines before it), amounts printed without
// sign through the printed "<"/">" masks.
//
//   title line     positions 3-42: a 40-character text
//   amount line    3-23 a 21-character caption, 26-42 "<<,<<<,<<<,<><.<<"
//   currency line  4-10 "Div. 1:" or "Div. 2:", 12-22 "<<<<,<><.<<"
//   count line     3-18 a 16-character caption, 22-24 the count (leading
//                  zeros blank), 26-42 the amount as on an amount line
//
// The company and date lines of the headings are the report writer's
// (report_heading.h).
// A value too large for its positions prints as asterisks over them, never
// as a number with its high digits lost (amount lines: more than 11 integer
// digits; counts: more than 999).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/common/reports/report_file.h"
#include "platform/values/decimal.h"

namespace forms::common::report {

inline constexpr int kLineWidth = static_cast<int>(kReportWidth);

struct Line {
    int advance = 1;   // 1, 2, 3 or 10
    std::string text;  // 42 positions, Windows-1252
};

inline constexpr std::string_view kAmountMask = "<<,<<<,<<<,<><.<<";
inline constexpr std::string_view kCurrencyMask = "<<<<,<><.<<";

// An amount through `mask`, without sign; asterisks over the mask's width
// when its integer part has more than `integerDigits` digits.
std::string editedAmount(platform::values::Decimal amount, std::string_view mask, int integerDigits);

std::string titleLine(std::string_view text);
std::string amountLine(std::string_view caption, platform::values::Decimal amount);
// Only the low seven integer digits of the amount are printed (the move of
// the line's field).
std::string currencyLine(std::string_view caption, platform::values::Decimal amount);
std::string countLine(std::string_view caption, long long count, platform::values::Decimal amount);

}  // namespace forms::common::report
