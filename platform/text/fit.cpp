#include "platform/text/fit.h"

namespace platform::text {

std::string_view cut(std::string_view text, std::size_t width) { return text.substr(0, width); }

std::string padRight(std::string_view text, std::size_t width) {
    std::string out(text);
    if (out.size() < width) out.resize(width, ' ');
    return out;
}

std::string fit(std::string_view text, std::size_t width) {
    std::string out(cut(text, width));
    out.resize(width, ' ');
    return out;
}

std::string_view trimRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string_view trimRightPadding(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    return text;
}

bool holdsPadded(std::string_view field, std::string_view value) {
    return field.starts_with(value) && isBlank(field.substr(value.size()));
}

bool isBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace platform::text
