// Windows-1252 <-> UTF-8, the codec at the window boundary.
//
// Records, shared items and files hold Windows-1252 bytes; windows, scripts
// and source literals are UTF-8. All 256 bytes convert: the five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control characters of the same value, so every byte string round-trips.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::text {

// Every byte converts; the result is valid UTF-8.
std::string cp1252ToUtf8(std::string_view bytes);

// nullopt when the text is not valid UTF-8 or holds a character that
// Windows-1252 cannot represent.
std::optional<std::string> utf8ToCp1252(std::string_view utf8);

// As utf8ToCp1252, for literals known to be representable (source text of
// messages and captions); an unrepresentable character is a programming error
// and throws std::invalid_argument naming it.
std::string cp(std::string_view utf8);

}  // namespace platform::text
