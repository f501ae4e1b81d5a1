// Colour texts of the definitions and the fixed system palette.
#include "platform/forms/colour.h"

#include <array>
#include <cstdio>

namespace platform::forms {
namespace {

struct SystemColour {
    std::string_view name;
    std::uint32_t rgb;  // 0xRRGGBB
};

constexpr std::array<SystemColour, 25> kSystem{{
    {"scrollBar", 0xC8C8C8},
    {"desktop", 0x000000},
    {"activeCaption", 0x99B4D1},
    {"inactiveCaption", 0xBFCDDB},
    {"menu", 0xF0F0F0},
    {"window", 0xFFFFFF},
    {"windowFrame", 0x646464},
    {"menuText", 0x000000},
    {"windowText", 0x000000},
    {"captionText", 0x000000},
    {"activeBorder", 0xB4B4B4},
    {"inactiveBorder", 0xF4F7FC},
    {"appWorkspace", 0xABABAB},
    {"highlight", 0x3399FF},
    {"highlightText", 0xFFFFFF},
    {"buttonFace", 0xF0F0F0},
    {"buttonShadow", 0xA0A0A0},
    {"grayText", 0x6D6D6D},
    {"buttonText", 0x000000},
    {"inactiveCaptionText", 0x434E54},
    {"buttonHighlight", 0xFFFFFF},
    {"3dDarkShadow", 0x696969},
    {"3dLight", 0xE3E3E3},
    {"infoText", 0x000000},
    {"infoBackground", 0xFFFFE1},
}};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::uint32_t rgbToBgr(std::uint32_t rgb) { return bgr((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

std::optional<Colour> parseColour(std::string_view text) {
    if (text.size() == 7 && text[0] == '#') {
        std::uint32_t rgb = 0;
        for (std::size_t i = 1; i < 7; ++i) {
            const int d = hexDigit(text[i]);
            if (d < 0) return std::nullopt;
            rgb = rgb * 16 + static_cast<std::uint32_t>(d);
        }
        return Colour{rgbToBgr(rgb), {}};
    }
    for (const auto& sys : kSystem)
        if (sys.name == text) return Colour{rgbToBgr(sys.rgb), std::string(sys.name)};
    return std::nullopt;
}

std::string toHex(std::uint32_t value) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    return buf;
}

}  // namespace platform::forms
