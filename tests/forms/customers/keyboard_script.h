// Script lines that press the dialog's on-screen keys for a text, as a
// cashier touches them ("ESPACIO" for a blank).
#pragma once

#include <string>
#include <string_view>

namespace customertest {

// The element of BtnCliente whose caption starts with `c`; 0 when none.
inline int keyElement(char c) {
    constexpr std::string_view rows[] = {"QWERTYUIOP789",
                                         "ASDFGHJKL\xD1"
                                         "456",
                                         "ZXCVBNM,.-123"};
    for (int r = 0; r < 3; ++r)
        if (const auto at = rows[r].find(c); at != std::string_view::npos) return r * 13 + static_cast<int>(at) + 1;
    if (c == '@') return 40;
    if (c == '0') return 41;
    if (c == ' ') return 42;
    return 0;
}

inline std::string pressKeys(std::string_view text) {
    std::string script;
    for (char c : text) script += "click BtnCliente(" + std::to_string(keyElement(c)) + ")\n";
    return script;
}

}  // namespace customertest
