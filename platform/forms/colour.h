// Colours of form definitions: an RGB value (#RRGGBB) or a Windows system
// colour named in lower camel case ("buttonFace", "windowText", "highlight").
//
// Programs read and write colours as 0x00BBGGRR values; a system colour gives
// the value of the fixed system palette below, the same on every station.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::forms {

struct Colour {
    std::uint32_t bgr = 0;   // 0x00BBGGRR, as programs see it
    std::string systemName;  // set when the definition named a system colour
};

// nullopt for a text that is neither "#RRGGBB" nor a known system colour name.
std::optional<Colour> parseColour(std::string_view text);

// "#RRGGBB" of a 0x00BBGGRR value.
std::string toHex(std::uint32_t bgr);
// 0x00BBGGRR of red, green, blue.
constexpr std::uint32_t bgr(unsigned r, unsigned g, unsigned b) { return (b << 16) | (g << 8) | r; }

}  // namespace platform::forms
