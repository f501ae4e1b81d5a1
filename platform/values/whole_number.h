// A whole number read from record or box text without ever throwing: the
// forms take bad text for the value their own rule gives it (mostly zero),
// never for a stop of the procedure.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::values {

// The value of digits with blanks around them ("0042", " 7 "); nullopt for
// anything else: no digit, a sign, a point, a blank between digits, or more
// than 18 digits.
std::optional<std::int64_t> wholeNumber(std::string_view text);

}  // namespace platform::values
