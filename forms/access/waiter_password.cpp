/*
 * Compares the typed text with the stored password at a fixed width, so blanks after a short
 * password make no difference.
 */
#include "forms/access/waiter_password.h"

#include <string>

#include "platform/text/fit.h"

namespace forms::access {
namespace {

constexpr std::size_t kPasswordWidth = 12;

}  // namespace

bool waiterHasNoPassword(std::string_view storedPassword) { return platform::text::isBlank(storedPassword); }

bool waiterPasswordMatches(std::string_view typed, std::string_view storedPassword) {
    const std::string text = platform::text::padRight(typed, kPasswordWidth);
    const std::string stored = platform::text::fit(storedPassword, kPasswordWidth);
    // With "AB" stored, "ABC" fails the first test; a full twelve-character password with one more
    // letter passes it and fails the second.
    return text.compare(0, kPasswordWidth, stored) == 0 &&
           text.find_first_not_of(' ', kPasswordWidth) == std::string::npos;
}

}  // namespace forms::access
