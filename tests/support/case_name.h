// A parameterised case's name for ctest and gtest from the words that
// describe it: "reference not ten digits" → "ReferenceNotTenDigits" (letters
// and digits only, each word capitalised).
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace ostrel::testing {

inline std::string caseName(std::string_view words) {
    std::string name;
    bool wordStart = true;
    for (const char c : words) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(u)) : c;
        wordStart = false;
    }
    return name;
}

}  // namespace ostrel::testing
