// Where an indexed data file lives on disk.
//
// Catalogue files are "DATA/<NAME>.DAT" under the working folder; a scratch
// file carries the station's name ("DATA/TEMPORAL-R-<STATION>.DAT") so two
// stations never empty each other's copy. Names built at run time from data
// ("DOCUMENTOS\TEMP-MESA." + a table code) are checked so that they stay
// inside the working folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/catalogue.h"
#include "platform/data/data_context.h"

namespace platform::data {

// Letters, digits, '-' and '_', 1 to 32 of them.
bool validStationName(std::string_view station);

// The path of a catalogue file; nullopt (with `error` set) for a scratch file
// of a station with an invalid name.
std::optional<std::filesystem::path> catalogueFilePath(const DataContext& context, const CatalogueEntry& file,
                                                       std::string& error);

// The path of a file named at run time by a relative Windows path (Windows-1252
// bytes, '\' between folders). Refused (nullopt, `error` set) when the name is
// empty, absolute, names a drive, steps out with "..", or holds a character a
// Windows file name cannot hold. Trailing blanks and dots of each part are
// dropped as Windows drops them.
std::optional<std::filesystem::path> runtimeFilePath(const DataContext& context, const CatalogueEntry& file,
                                                     std::string_view windowsName, std::string& error);

// The one database that holds the shared files of a working folder on the
// embedded engine, each as a table named as on a server ("MESAS").
std::filesystem::path sharedDatabasePath(const std::filesystem::path& workdir);

// The name a data file's table has on a server: its name under DATA without
// ".DAT" ("MESAS", "TEMPORAL-R-CAJA1"), its path under the working folder for
// a name given at run time ("DOCUMENTOS/TEMP-MESA.001-CAJA1"), and the
// catalogue name for a file outside the working folder.
std::string serverFileName(const DataContext& context, const CatalogueEntry& file, const std::filesystem::path& path);

}  // namespace platform::data
