// The station's settings file "C:\RORIRERUZIV\DEDIVUDA.CFG" (under the
// station's local root): every key any form reads from it, with the value a
// station takes when the file or the line is missing. The login reads the
// station's options (forms/access/station_config.h) and the sales-by-waiter
// report its range and percentage (forms/reports/waiter_settings.h), each
// with these keys; docs/station-settings.md describes them for the
// installer.
#pragma once

#include <array>
#include <string_view>

#include "platform/paths/paths.h"

namespace forms::common {

inline constexpr std::string_view kStationSettingsFile = "C:\\RORIRERUZIV\\DEDIVUDA.CFG";

struct StationSettingKey {
    std::string_view key;           // as the line starts, colon included
    std::string_view defaultValue;  // as the log shows it
};

inline constexpr std::string_view kPoleDisplayKey = "UTILIZA VISOR DE PRECIOS:";
inline constexpr std::string_view kStationDeskKey = "CAJA POR DEFECTO:";
inline constexpr std::string_view kPrintingLockedKey = "BLOQUEADO IMPRIMIR:";
inline constexpr std::string_view kStationUserKey = "USUARIO:";
inline constexpr std::string_view kSharedFiscalKey = "COMPARTIR FISCAL:";
inline constexpr std::string_view kWaiterPercentageKey = "PORCENTAJE MESONEROS:";
inline constexpr std::string_view kFirstWaiterKey = "MESONERO DESDE:";
inline constexpr std::string_view kLastWaiterKey = "MESONERO HASTA:";

inline constexpr std::array<StationSettingKey, 8> kStationSettingKeys{{
    {kPoleDisplayKey, "N"},
    {kStationDeskKey, "00"},
    {kPrintingLockedKey, "N"},
    {kStationUserKey, "(en blanco)"},
    {kSharedFiscalKey, "N"},
    {kWaiterPercentageKey, "0,00"},
    {kFirstWaiterKey, "000"},
    {kLastWaiterKey, "000"},
}};

// At a station's start: when the settings file is missing, logs once that
// it is, where it was looked for, and the value every key takes instead.
// Answers whether the file is there.
bool noteStationSettingsFile(const platform::data::StationPaths& paths);

}  // namespace forms::common
