// Keys a user presses, as the drivers name them: "Enter", "Esc", "Tab",
// "Shift+Tab", "Backspace", "Up", "Down", "F1".."F12" alone or with "Ctrl+"
// or "Ctrl+Shift+", "Alt+S", or one character (a Windows-1252 byte).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::forms {

// Key codes: a KeyPress procedure receives Enter, Esc and Backspace as
// these characters; KeyDown/KeyUp receive them all as virtual-key codes.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEsc = 27;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyF1 = 112;  // F2..F12 follow

struct Key {
    enum class Code { Character, Enter, Esc, Tab, Backspace, Up, Down, Function };
    Code code = Code::Character;
    unsigned char character = 0;  // Code::Character; with alt: the letter, upper case
    int function = 0;             // Code::Function: 1..12
    bool ctrl = false;
    bool shift = false;
    bool alt = false;

    // Windows virtual-key code (KeyDown/KeyUp): one of the kKey codes, or the character.
    int virtualKey() const;
    // KeyDown/KeyUp shift state: 1 Shift, 2 Ctrl, 4 Alt.
    int shiftState() const { return (shift ? 1 : 0) | (ctrl ? 2 : 0) | (alt ? 4 : 0); }
};

std::optional<Key> parseKey(std::string_view name);
std::string keyName(const Key& key);

}  // namespace platform::forms
