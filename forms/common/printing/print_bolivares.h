// EDITARBOLIVARES: an amount written as "Bs", a blank, its integer digits
// without separators, "," and two decimals, right-aligned so that the last
// decimal stands at position 46 of a 46-character summary line. Only the
// amount's own positions are written (the blank after "Bs" is left as the
// line holds it); an amount of 1 000 000 000,00 or more writes nothing.
#pragma once

#include <string>

#include "platform/values/decimal.h"

namespace forms::common {

inline constexpr std::size_t kSummaryLine = 46;

// `line` is 46 characters; `amount` is taken as its magnitude, cut to 2 decimals.
void EDITARBOLIVARES(platform::values::Decimal amount, std::string& line);

}  // namespace forms::common
