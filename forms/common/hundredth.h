// Keys that carry a time to the hundredth (login log, audit records): a
// write that meets a record of the same moment takes the next free hundredth
// instead of being lost.
#pragma once

#include <string>
#include <string_view>

namespace forms::common {

// The time one hundredth later, HHMMSScc; empty after 23:59:59.99 and for a
// text that is not eight digits.
std::string nextHundredth(std::string_view hhmmsscc);

// The time `hundredths` hundredths later (0 or more), HHMMSScc; empty past
// 23:59:59.99 and for a text that is not eight digits.
std::string laterHundredth(std::string_view hhmmsscc, int hundredths);

}  // namespace forms::common
