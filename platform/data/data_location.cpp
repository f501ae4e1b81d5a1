// Choosing and checking a data location, and keeping its password out of logs.
#include "platform/data/data_location.h"

#include <cstdlib>
#include <regex>

namespace platform::data {

bool isServerLocation(std::string_view location) {
    return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

std::string chooseDataLocation(const std::optional<std::string>& option) {
    if (option) return *option;
    const char* env = std::getenv(kDataLocationVariable);
    return env ? std::string(env) : std::string();
}

std::optional<std::string> checkDataLocation(std::string_view location) {
    if (location.empty() || isServerLocation(location)) return std::nullopt;
    return "la ubicación de datos debe empezar con \"postgresql://\"";
}

namespace {

// The password in a location's user part: "postgresql://user:secret@host".
std::string passwordOf(std::string_view location) {
    static const std::regex userPart(R"(^[a-z]+://[^:/@]*:([^@/]*)@)");
    std::match_results<std::string_view::const_iterator> m;
    if (std::regex_search(location.begin(), location.end(), m, userPart)) return m[1].str();
    static const std::regex query(R"([?&]password=([^&]*))");
    if (std::regex_search(location.begin(), location.end(), m, query)) return m[1].str();
    return {};
}

void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    if (what.empty()) return;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

std::string maskSecrets(std::string_view text, std::string_view location) {
    std::string masked(text);
    replaceAll(masked, passwordOf(location), "***");
    static const std::regex userPart(R"((://[^:/@\s]*):[^@/\s]*@)");
    static const std::regex keyword(R"((password\s*=\s*)('[^']*'|[^\s&]*))");
    masked = std::regex_replace(masked, userPart, "$1:***@");
    return std::regex_replace(masked, keyword, "$1***");
}

std::string shownLocation(std::string_view location) { return maskSecrets(location, location); }

}  // namespace platform::data
