#include "forms/access/waiter_password.h"

#include <string>

#include "platform/text/ascii.h"

namespace forms::access {
namespace {

constexpr std::size_t kPasswordWidth = 12;

std::string padded(std::string_view text, std::size_t width) {
    std::string out(text);
    if (out.size() < width) out.resize(width, ' ');
    return out;
}

}  // namespace

bool waiterHasNoPassword(std::string_view storedPassword) {
    return platform::text::isBlank(storedPassword);
}

bool waiterPasswordMatches(std::string_view typed, std::string_view storedPassword) {
    const std::string text = padded(typed, kPasswordWidth);
    const std::string stored = padded(storedPassword.substr(0, kPasswordWidth), kPasswordWidth);
    return text.compare(0, kPasswordWidth, stored) == 0 &&
           text.find_first_not_of(' ', kPasswordWidth) == std::string::npos;
}

}  // namespace forms::access
