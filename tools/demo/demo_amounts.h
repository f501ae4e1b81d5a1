// Amounts of the demo's records, written in cents.
#pragma once

#include <cstdint>

#include "platform/values/decimal.h"

namespace tools::demo {

inline platform::values::Decimal cents(std::int64_t value) { return platform::values::Decimal{value, 2}; }

}  // namespace tools::demo
