// Station paths: mapping of Windows paths to this machine's folders.
#include "platform/paths/paths.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "platform/text/ascii.h"
#include "platform/text/cp1252.h"

namespace platform::data {
namespace fs = std::filesystem;

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// Windows compares names by their upper-case form; this is that form for
// Windows-1252 text.
unsigned char upperCp1252(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
    switch (c) {
        case 0x9A: return 0x8A;  // š
        case 0x9C: return 0x8C;  // œ
        case 0x9E: return 0x8E;  // ž
        case 0xFF: return 0x9F;  // ÿ
        default: return c;
    }
}

std::string foldCase(std::string_view cp1252) {
    std::string out(cp1252);
    for (auto& c : out) c = static_cast<char>(upperCp1252(static_cast<unsigned char>(c)));
    return out;
}

bool allowedInName(unsigned char c) {
    if (c < 0x20) return false;
    switch (c) {
        case '<':
        case '>':
        case ':':
        case '"':
        case '|':
        case '?':
        case '*': return false;
        default: return true;
    }
}

// Looked up one by one, a name's case forms cost less than reading a folder
// of many entries (a folder of printed tickets grows all day) up to this many.
constexpr std::size_t kMostCaseForms = 64;

// The bytes of each upper-case form, by that form.
const std::array<std::string, 256>& bytesByUpperForm() {
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> t;
        for (int b = 0; b < 256; ++b) t[upperCp1252(static_cast<unsigned char>(b))] += static_cast<char>(b);
        return t;
    }();
    return table;
}

// Every name whose upper-case form is that of `cp1252Name`, in UTF-8; nothing
// when there are more than kMostCaseForms.
std::optional<std::vector<std::string>> caseForms(std::string_view cp1252Name) {
    std::vector<std::string> forms{std::string()};
    for (const char c : cp1252Name) {
        const std::string& same = bytesByUpperForm()[upperCp1252(static_cast<unsigned char>(c))];
        if (forms.size() * same.size() > kMostCaseForms) return std::nullopt;
        std::vector<std::string> longer;
        longer.reserve(forms.size() * same.size());
        for (const std::string& form : forms)
            for (const char b : same) longer.push_back(form + b);
        forms = std::move(longer);
    }
    for (std::string& form : forms) form = platform::text::cp1252ToUtf8(form);
    return forms;
}

// The entry of `folder` whose name equals `cp1252Name` without regard to
// case; the smallest such name when a case-sensitive disk holds several.
std::optional<std::string> findEntry(const fs::path& folder, std::string_view cp1252Name) {
    std::error_code ec;
    if (const auto forms = caseForms(cp1252Name)) {
        std::optional<std::string> best;
        for (const std::string& name : *forms)
            if (fs::exists(fs::symlink_status(folder / name, ec)) && (!best || name < *best)) best = name;
        return best;
    }
    fs::directory_iterator it(folder, ec);
    if (ec) return std::nullopt;
    const std::string wanted = foldCase(cp1252Name);
    std::optional<std::string> best;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const std::string name = it->path().filename().string();
        const auto bytes = platform::text::utf8ToCp1252(name);
        if (!bytes || foldCase(*bytes) != wanted) continue;
        if (!best || name < *best) best = name;
    }
    return best;
}

// `path` lies inside `root` once every link of both is followed.
bool staysInside(const fs::path& path, const fs::path& root) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(path, ec);
    if (ec) return false;
    const fs::path realRoot = fs::weakly_canonical(root, ec);
    if (ec) return false;
    auto r = realRoot.begin();
    for (auto p = real.begin(); r != realRoot.end(); ++p, ++r) {
        if (r->empty() && std::next(r) == realRoot.end()) return true;  // a root written with a trailing '/'
        if (p == real.end() || *p != *r) return false;
    }
    return true;
}

MappedPath refuse(std::string_view windowsPath, std::string_view why) {
    MappedPath m;
    m.error = std::string(why) + ": \"" + platform::text::cp1252ToUtf8(windowsPath) + "\"";
    return m;
}

}  // namespace

StationPaths StationPaths::make(fs::path workdir, std::string station, fs::path localRoot, fs::path driveRoot) {
    if (!isValidStationName(station)) throw std::invalid_argument("Nombre de estación inválido: \"" + station + "\"");
    StationPaths p;
    p.workdir = fs::absolute(workdir).lexically_normal();
    p.station = std::move(station);
    p.localRoot = localRoot.empty() ? p.workdir / "STATIONS" / p.station : fs::absolute(localRoot).lexically_normal();
    p.driveRoot = driveRoot.empty() ? p.workdir : fs::absolute(driveRoot).lexically_normal();
    return p;
}

MappedPath StationPaths::map(std::string_view windowsPath) const {
    std::string_view rest = platform::text::trimRight(windowsPath);
    if (rest.empty()) return refuse(windowsPath, "Ruta vacía");

    MappedPath out;
    fs::path base = workdir;
    fs::path root = workdir;
    if (rest.size() >= 2 && rest[1] == ':') {
        if (upperCp1252(static_cast<unsigned char>(rest[0])) != 'C')
            return refuse(windowsPath, "Unidad no disponible en esta estación");
        out.root = PathRoot::Local;
        base = localRoot;
        root = localRoot;
        rest.remove_prefix(2);
    } else if (isSeparator(rest[0])) {
        if (rest.size() > 1 && isSeparator(rest[1])) return refuse(windowsPath, "Ruta de red no permitida");
        out.root = PathRoot::Drive;
        base = driveRoot;
        root = driveRoot;
    }

    std::vector<std::string_view> parts;
    while (!rest.empty()) {
        const auto cut = std::find_if(rest.begin(), rest.end(), isSeparator);
        const std::string_view part(rest.data(), static_cast<size_t>(cut - rest.begin()));
        rest.remove_prefix(part.size() + (cut == rest.end() ? 0 : 1));
        if (part.empty() || part == ".") continue;
        if (part.find_first_not_of(". ") == std::string_view::npos)  // "..", "...", ". ."
            return refuse(windowsPath, "Ruta fuera de su carpeta");
        std::string_view name = part;  // Windows drops trailing blanks and dots of a name
        while (name.back() == ' ' || name.back() == '.') name.remove_suffix(1);
        if (!std::all_of(name.begin(), name.end(), [](char c) { return allowedInName(static_cast<unsigned char>(c)); }))
            return refuse(windowsPath, "Nombre de archivo inválido");
        parts.push_back(name);
    }

    // Existing folders and files are found whatever their case; below the
    // first missing part nothing exists, so the rest keeps the case given.
    bool existing = true;
    for (const auto part : parts) {
        const std::string name = platform::text::cp1252ToUtf8(part);
        if (existing) {
            std::error_code ec;
            if (fs::exists(fs::symlink_status(base / name, ec))) {
                base /= name;
                continue;
            }
            if (const auto found = findEntry(base, part)) {
                base /= *found;
                continue;
            }
            existing = false;
        }
        base /= name;
    }
    // A symbolic link along the way may lead anywhere: the path must still
    // be inside its root once links are followed.
    // The caller logs the refusal with what it was for.
    if (!staysInside(base, root)) return refuse(windowsPath, "Ruta fuera de su carpeta por un enlace");
    out.path = std::move(base);
    return out;
}

bool isValidStationName(std::string_view name) {
    return !name.empty() && name.size() <= 32 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

std::string stationNameFromHost() {
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
    std::string name;
    for (const char* c = host; *c != '\0' && name.size() < 32; ++c) {
        const std::string_view one(c, 1);
        if (isValidStationName(one)) name += *c;
    }
    return name.empty() ? "ESTACION" : name;
}

}  // namespace platform::data
