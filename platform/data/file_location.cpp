// Catalogue paths, per-station scratch names and the check of run-time names.
#include "platform/data/file_location.h"

#include "platform/text/cp1252.h"

namespace platform::data {

namespace {

bool forbiddenInName(unsigned char c) {
    if (c < 0x20) return true;
    switch (c) {
        case '<': case '>': case ':': case '"': case '|': case '?': case '*': return true;
        default: return false;
    }
}

}  // namespace

bool validStationName(std::string_view station) {
    if (station.empty() || station.size() > 32) return false;
    for (unsigned char c : station) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '_';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::filesystem::path> catalogueFilePath(const DataContext& context, const CatalogueEntry& file,
                                                       std::string& error) {
    std::string name(file.name);
    if (file.scratch) {
        if (!validStationName(context.station)) {
            error = "nombre de estación no válido para el archivo " + name;
            return std::nullopt;
        }
        name += "-" + context.station;
    }
    return context.workdir / "DATA" / (name + ".DAT");
}

std::optional<std::filesystem::path> runtimeFilePath(const DataContext& context, const CatalogueEntry& file,
                                                     std::string_view windowsName, std::string& error) {
    std::string shown = platform::text::cp1252ToUtf8(windowsName);
    auto refuse = [&](std::string_view why) {
        error = "nombre de archivo no permitido \"" + shown + "\": " + std::string(why);
        return std::nullopt;
    };
    if (windowsName.empty()) return refuse("vacío");
    if (windowsName.front() == '\\' || windowsName.front() == '/') return refuse("ruta absoluta");
    std::filesystem::path path = context.workdir;
    std::size_t start = 0;
    while (start <= windowsName.size()) {
        std::size_t end = windowsName.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = windowsName.size();
        std::string_view part = windowsName.substr(start, end - start);
        for (unsigned char c : part)
            if (forbiddenInName(c)) return refuse("carácter no permitido");
        while (!part.empty() && (part.back() == ' ' || part.back() == '.')) part.remove_suffix(1);
        if (part.empty()) return refuse("parte vacía o \"..\"");
        bool last = end == windowsName.size();
        std::string name = platform::text::cp1252ToUtf8(part);
        if (last && file.scratch) {
            if (!validStationName(context.station)) return refuse("nombre de estación no válido");
            name += "-" + context.station;
        }
        path /= name;
        start = end + 1;
    }
    return path;
}

}  // namespace platform::data
