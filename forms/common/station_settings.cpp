// The start-up note about the station's settings file (see station_settings.h).
#include "forms/common/station_settings.h"

#include <filesystem>
#include <string>

#include "platform/log/log.h"

namespace forms::common {

bool noteStationSettingsFile(const platform::data::StationPaths& paths) {
    const auto mapped = paths.map(kStationSettingsFile);
    std::error_code ec;
    // An unmapped path is never queried, and the error_code overload makes a failed query count as
    // a missing file instead of throwing.
    if (mapped && std::filesystem::is_regular_file(mapped.path, ec)) return true;
    std::string defaults;
    // Joins key and default with a comma between pairs: "UTILIZA VISOR DE PRECIOS: N, CAJA POR
    // DEFECTO: 00, ...".
    for (const StationSettingKey& k : kStationSettingKeys)
        defaults += (defaults.empty() ? "" : ", ") + std::string(k.key) + " " + std::string(k.defaultValue);
    // The parentheses hold the mapped path, or the mapping's error when there is none.
    platform::log::warning("configuración de la estación: no existe " + std::string(kStationSettingsFile) + " (" +
                           (mapped ? mapped.path.string() : mapped.error) +
                           "); valen los valores por defecto: " + defaults + " (docs/station-settings.md)");
    return false;
}

}  // namespace forms::common
