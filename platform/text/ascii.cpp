/*
 * Changes letter case by byte range, whatever the C locale, so upper-casing keeps a text's length
 * and accented letters match only their own case: "ñ" and "Ñ" differ.
 */
#include "platform/text/ascii.h"

namespace platform::text {

char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = upperAscii(c);
    return out;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperAscii(a[i]) != upperAscii(b[i])) return false;
    return true;
}

bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }

}  // namespace platform::text
