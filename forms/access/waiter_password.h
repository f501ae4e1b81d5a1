// The waiter dialog's comparison: the text typed in the code box against the
// waiter's stored 12-character password, as stored (letter case counts).
// The first 12 characters must equal the password and nothing may follow, so
// a short password matches only the same characters typed alone.
#pragma once

#include <string_view>

namespace forms::access {

// The waiter has no password: the stored field is all blanks.
bool waiterHasNoPassword(std::string_view storedPassword);

bool waiterPasswordMatches(std::string_view typed, std::string_view storedPassword);

}  // namespace forms::access
