// The default mapping of the system's relative Windows paths.
#include "platform/forms/context.h"

#include "platform/text/ascii.h"

namespace platform::forms {

std::filesystem::path Context::resolve(std::string_view windowsPath) const {
    if (mapPath) return mapPath(windowsPath);
    windowsPath = platform::text::trimRight(windowsPath);
    if (windowsPath.empty()) return {};
    // Only relative paths are mapped here; drive paths need the station's mapping.
    if (windowsPath.find(':') != std::string_view::npos || windowsPath.front() == '\\') return {};
    std::filesystem::path out = workdir;
    std::size_t start = 0;
    while (start <= windowsPath.size()) {
        std::size_t end = windowsPath.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = windowsPath.size();
        const std::string part(windowsPath.substr(start, end - start));
        if (!part.empty() && part != ".") {
            if (part == "..") return {};
            std::filesystem::path next = out / part;
            std::error_code ec;
            if (!std::filesystem::exists(next, ec) && std::filesystem::is_directory(out, ec)) {
                for (const auto& entry : std::filesystem::directory_iterator(out, ec))
                    if (platform::text::equalIgnoringCase(entry.path().filename().string(), part)) {
                        next = entry.path();
                        break;
                    }
            }
            out = next;
        }
        start = end + 1;
    }
    return out;
}

}  // namespace platform::forms
