// Key names of the drivers.
#include "platform/forms/keys.h"

#include <cctype>

#include "platform/text/ascii.h"

namespace platform::forms {

// Modifiers do not change the result; shiftState reports them apart.
int Key::virtualKey() const {
    switch (code) {
        case Code::Enter: return kKeyEnter;
        case Code::Esc: return kKeyEsc;
        case Code::Tab: return kKeyTab;
        case Code::Backspace: return kKeyBackspace;
        case Code::Up: return kKeyUp;
        case Code::Down: return kKeyDown;
        // F1 is 112 and the rest follow, so F5 gives 112 + 5 - 1 = 116.
        case Code::Function: return kKeyF1 + function - 1;
        case Code::Character: break;
    }
    // A letter gives one code in either case: 'a' and 'A' both give 65. The cast to unsigned char
    // keeps bytes from 128 up from turning negative.
    return static_cast<unsigned char>(platform::text::upperAscii(static_cast<char>(character)));
}

std::optional<Key> parseKey(std::string_view name) {
    Key k;
    // Tested first, so "F" alone is the letter and not a function key. The character keeps its
    // case, unlike after Alt+.
    if (name.size() == 1) {
        k.character = static_cast<unsigned char>(name[0]);
        return k;
    }
    if (name == "Enter") k.code = Key::Code::Enter;
    else if (name == "Esc") k.code = Key::Code::Esc;
    else if (name == "Tab") k.code = Key::Code::Tab;
    else if (name == "Shift+Tab") {
        k.code = Key::Code::Tab;
        k.shift = true;
    } else if (name == "Backspace") k.code = Key::Code::Backspace;
    else if (name == "Up") k.code = Key::Code::Up;
    else if (name == "Down") k.code = Key::Code::Down;
    else if (name.starts_with("Alt+") && name.size() == 5 && std::isalnum(static_cast<unsigned char>(name[4]))) {
        k.alt = true;
        k.character = static_cast<unsigned char>(platform::text::upperAscii(name[4]));
    } else {
        // What remains must be a function key. Shift+ is taken off only after Ctrl+, so "Shift+F5"
        // reaches the check below whole and is refused, as an empty name is.
        std::string_view rest = name;
        if (rest.starts_with("Ctrl+")) {
            k.ctrl = true;
            rest.remove_prefix(5);
            if (rest.starts_with("Shift+")) {
                k.shift = true;
                rest.remove_prefix(6);
            }
        }
        // One or two digits may follow the F, without a leading zero: "F05" is refused.
        if (rest.size() < 2 || rest.size() > 3 || rest[0] != 'F' || rest[1] == '0') return std::nullopt;
        int n = 0;
        for (char c : rest.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            n = n * 10 + (c - '0');
        }
        // "F12" has become 1, then 1 * 10 + 2 = 12; "F13" to "F99" end here.
        if (n < 1 || n > 12) return std::nullopt;
        k.code = Key::Code::Function;
        k.function = n;
    }
    return k;
}

// The name of a key that came from parseKey parses to the same key again; "Alt+s" comes back as
// "Alt+S".
std::string keyName(const Key& key) {
    switch (key.code) {
        case Key::Code::Enter: return "Enter";
        case Key::Code::Esc: return "Esc";
        case Key::Code::Tab: return key.shift ? "Shift+Tab" : "Tab";
        case Key::Code::Backspace: return "Backspace";
        case Key::Code::Up: return "Up";
        case Key::Code::Down: return "Down";
        case Key::Code::Function:
            return std::string(key.ctrl ? "Ctrl+" : "") + (key.shift ? "Shift+" : "") + "F" +
                   std::to_string(key.function);
        case Key::Code::Character: break;
    }
    if (key.alt) return std::string("Alt+") + static_cast<char>(key.character);
    return std::string(1, static_cast<char>(key.character));
}

}  // namespace platform::forms
