// The edit patterns of printed documents and the printed date and time.
#pragma once

#include <string>
#include <string_view>

#include "platform/values/decimal.h"

namespace forms::common {

// Amounts, percentages, converted totals: 9 + 2 digits and a trailing sign.
inline constexpr std::string_view kAmountPattern = "ZZZ,ZZZ,ZZ9.99-";
// Quantities with three or two decimals.
inline constexpr std::string_view kQuantity3Pattern = "ZZ,ZZZ,ZZ9.999-";
inline constexpr std::string_view kQuantity2Pattern = "ZZ,ZZZ,ZZ9.99-";
// Whole numbers, all blank at zero.
inline constexpr std::string_view kWholePattern = "ZZ,ZZZ,ZZZ,ZZZ-";
// Payment amounts of the payment summary, no sign.
inline constexpr std::string_view kPaymentPattern = "ZZZ,ZZZ,ZZZ.99";
// The document number without its leading zeros.
inline constexpr std::string_view kNumberPattern = "ZZZZZZZZ";

std::string edited(platform::values::Decimal value, std::string_view pattern);

// The low 11 digits of an amount of 2 decimals (its last 9 integer digits and
// its decimals), as the printed totals keep them.
platform::values::Decimal lowElevenDigits(platform::values::Decimal value);
// An amount as the printed totals show it: its low 11 digits, kAmountPattern.
std::string printedAmount(platform::values::Decimal value);

// YYYYMMDD as DD-MM-YYYY; HHMMSS... as HH:MM:SS.
std::string printedDate(std::string_view yyyymmdd);
std::string printedTime(std::string_view hhmmss);

}  // namespace forms::common
