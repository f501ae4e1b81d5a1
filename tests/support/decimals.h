// Decimals written as text in tests: d("12.50"). A literal that is not a
// decimal throws, so a mistyped case fails loudly rather than reading empty.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/values/decimal.h"

namespace ostrel::testing {

inline platform::values::Decimal d(const char* text) {
    const auto value = platform::values::parseDecimal(text);
    if (!value) throw std::invalid_argument(std::string("bad decimal literal ") + text);
    return *value;
}

}  // namespace ostrel::testing
