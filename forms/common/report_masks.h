// The printing masks of the 42-column reports ("," thousands, "." decimals).
// One rule for all of them: integer places up to the one marked ">" print
// blank while every digit so far is zero (a "," among them too); the places
// after it always print. A value whose shown digits are all zero prints
// blank over the whole field when the ">" is the units place. No sign is
// printed: a negative value shows its magnitude, and integer digits beyond
// the mask are dropped.
#pragma once

#include <string>
#include <string_view>

#include "platform/values/decimal.h"
#include "platform/values/mask.h"

namespace forms::common {

// 9 integer digits, 2 decimals, 14 characters: amounts of the expense and count reports.
inline constexpr std::string_view kMaskAmount14 = "<<<,<<<,<><.<<";
// 8 integer digits, 2 decimals, 12 characters: the audit report's amounts.
inline constexpr std::string_view kMaskAmount12 = "<<<<<,<<>.<<";
// 4 integer digits, 3 decimals, 8 characters: the audit report's quantities.
inline constexpr std::string_view kMaskQuantity8 = "<<<>.<<<";
// 5 integer digits, 3 decimals, 9 characters: the waiter reports' quantities.
inline constexpr std::string_view kMaskQuantity9 = "<<<<>.<<<";
// 11 integer digits, 2 decimals, 17 characters: the waiter reports' amounts.
inline constexpr std::string_view kMaskAmount17 = "<<,<<<,<<<,<><.<<";

inline std::string printed(const platform::values::Decimal& value, std::string_view mask) {
    return platform::values::editPrint(value, mask);
}

// As printed(), but a value whose integer digits do not fit the mask's
// integer places prints "*" over the whole field, never a number with its
// high digits dropped. The sums behind it are kept exact elsewhere.
std::string printedOrStars(const platform::values::Decimal& value, std::string_view mask);

// "-" for a negative value that prints some digit in `mask`, else a blank:
// the reports that show a sign put it after the field.
inline std::string printedSign(const platform::values::Decimal& value, std::string_view mask) {
    const bool shown = printed(value, mask).find_first_of("123456789") != std::string::npos;
    return platform::values::isNegative(value) && shown ? "-" : " ";
}

}  // namespace forms::common
