// The station's local configuration file "C:\RORIRERUZIV\DEDIVUDA.CFG" and
// its reading into CONFIGURACIONLOCAL.
//
// A line is recognised by a key at its first character, compared exactly
// (capitals, blanks and colon included); the value follows one separator and
// has a fixed width. A later line with the same key overrides an earlier one;
// other lines are ignored. The yes/no options mean yes only for a capital
// "S". Lines are read into an 80-character buffer, blank-padded.
//
// Two slips in hand-written files are read as meant, where the fixed
// positions alone would misread them: a value written straight after the
// colon, with no separator ("CAJA POR DEFECTO:03"), and a desk written with
// one digit or an extra blank ("CAJA POR DEFECTO: 3" is desk 03, not 30).
// Correctly written files read the same either way.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "forms/common/station_settings.h"
#include "platform/paths/paths.h"

namespace forms::access {

inline constexpr std::string_view kStationConfigurationFile = common::kStationSettingsFile;
inline constexpr std::size_t kConfigurationLineWidth = 80;

// Puts the defaults ("N", "00", "N", 30 blanks, "N") into CONFIGURACIONLOCAL.
void setStationOptionDefaults(std::span<char> options);

// Applies one line of the file (any length; cut or blank-padded to 80) to
// CONFIGURACIONLOCAL; a line without a known key changes nothing.
void applyConfigurationLine(std::span<char> options, std::string_view line);

// Reads the whole file into CONFIGURACIONLOCAL, line by line. A missing or
// unreadable file leaves the options as they are and is logged; nothing is
// shown. Returns whether the file was read to its end.
bool readStationConfiguration(const platform::data::StationPaths& paths, std::span<char> options);

}  // namespace forms::access
