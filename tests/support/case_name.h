// A parameterised case's name for ctest and gtest from the words that
// describe it: "reference not ten digits" → "ReferenceNotTenDigits" (letters
// and digits only, each word capitalised; an apostrophe joins its word).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <type_traits>

namespace ostrel::testing {

inline std::string caseName(std::string_view words) {
    std::string name;
    bool wordStart = true;
    for (const char c : words) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\'') continue;  // "item's" stays one word: "Items"
        if (!std::isalnum(u)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(u)) : c;
        wordStart = false;
    }
    return name;
}

// A text with its blanks said where a name would lose them: a leading or
// trailing run, or a run of more than one ("  JUAN" → "2 blanks JUAN",
// "" → "nothing"); a single blank between words stays.
inline std::string blanksSaid(std::string_view text) {
    if (text.empty()) return "nothing";
    std::string said;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find_first_not_of(' ', at), text.size());
        if (end == at) {
            said += text[at++];
            continue;
        }
        if (end - at == 1 && at > 0 && end < text.size()) said += ' ';
        else said += ' ' + std::to_string(end - at) + " blanks ";
        at = end;
    }
    return said;
}

// A number or code with its signs and separators said, where a name would
// lose them: "-10.00" → "minus 10 point 00", "1,5" → "1 comma 5"; blanks as
// blanksSaid says them.
inline std::string signsSaid(std::string_view text) {
    std::string said;
    for (const char c : blanksSaid(text)) {
        if (c == '-') said += " minus ";
        else if (c == '.') said += " point ";
        else if (c == ',') said += " comma ";
        else said += c;
    }
    return said;
}

// INSTANTIATE_TEST_SUITE_P's name generator: a text parameter names itself, a
// case names itself by what its PrintTo writes; a case of no letters or
// digits (a blank text) is "Blank".
struct CaseNamer {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& named) const {
        std::string name;
        if constexpr (std::is_convertible_v<const T&, std::string_view>) name = caseName(named.param);
        else name = caseName(::testing::PrintToString(named.param));
        return name.empty() ? "Blank" : name;
    }
};

}  // namespace ostrel::testing
