// Catalogue paths, per-station scratch names and the check of run-time names.
#include "platform/data/file_location.h"

#include "platform/paths/paths.h"
#include "platform/text/cp1252.h"

namespace platform::data {

bool validStationName(std::string_view station) { return isValidStationName(station); }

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

// A run-time name is always relative to the working folder: the path module
// does the mapping and refuses what would leave the folder; a scratch file
// then takes the station's name on its last part.
std::optional<std::filesystem::path> runtimeFilePath(const DataContext& context, const CatalogueEntry& file,
                                                     std::string_view windowsName, std::string& error) {
    const std::string shown = platform::text::cp1252ToUtf8(windowsName);
    auto refuse = [&](std::string_view why) {
        error = "nombre de archivo no permitido \"" + shown + "\": " + std::string(why);
        return std::nullopt;
    };
    if (windowsName.empty()) return refuse("vacío");
    if (windowsName.front() == '\\' || windowsName.front() == '/' || (windowsName.size() > 1 && windowsName[1] == ':'))
        return refuse("ruta absoluta");
    if (file.scratch && !validStationName(context.station)) return refuse("nombre de estación no válido");

    StationPaths paths;
    paths.workdir = context.workdir;
    paths.localRoot = context.workdir;
    paths.driveRoot = context.workdir;
    auto mapped = paths.map(windowsName);
    if (!mapped) return refuse(mapped.error);
    if (mapped.path.filename().empty()) return refuse("parte vacía");
    if (!file.scratch) return mapped.path;
    auto path = mapped.path;
    path.replace_filename(path.filename().string() + "-" + context.station);
    return path;
}

std::filesystem::path sharedDatabasePath(const std::filesystem::path& workdir) {
    return workdir / "DATA" / "OSTREL.DB";
}

std::string serverFileName(const DataContext& context, const CatalogueEntry& file, const std::filesystem::path& path) {
    const std::filesystem::path relative = path.lexically_normal().lexically_relative(
        context.workdir.lexically_normal());
    std::string name = relative.generic_string();
    if (name.empty() || name.starts_with("..") || relative.is_absolute()) return std::string(file.name);
    if (name.starts_with("DATA/") && name.ends_with(".DAT") && name.find('/', 5) == std::string::npos)
        name = name.substr(5, name.size() - 9);
    return name;
}

}  // namespace platform::data
