// Station paths: where the system's Windows paths land on this machine.
//
// "DATA\MESAS.DAT", "DOCUMENTOS\x.TXT" are relative to the working folder;
// "C:\A\B" lies under the station's local root (its own "C:" drive); "\X"
// lies under the drive-root setting. Names are matched without regard to
// letter case; a path built from data never leaves its root.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::data {

// Which of the station's roots a mapped path lies under.
enum class PathRoot { Workdir, Local, Drive };

// The outcome of mapping one Windows path. `path` is empty when refused.
struct MappedPath {
    std::filesystem::path path;
    PathRoot root = PathRoot::Workdir;
    std::string error;  // UTF-8, for the station log; empty when mapped

    explicit operator bool() const { return error.empty(); }
};

// A station's identity and roots. A plain value: two stations may live in one
// process, each with its own StationPaths.
struct StationPaths {
    std::filesystem::path workdir;    // the shared working folder
    std::string station;              // letters, digits, "-" and "_"
    std::filesystem::path localRoot;  // the station's "C:\"
    std::filesystem::path driveRoot;  // the root of the current drive ("\CLIENTES.DAT")
    // The station that owns the fiscal printer, as the installation names it
    // (--fiscal-station), for the relay's command lines; unchecked here,
    // empty when not given.
    std::string fiscalStation;

    // Empty localRoot means <workdir>/STATIONS/<station>; empty driveRoot
    // means the working folder itself. Roots are made absolute. Throws
    // std::invalid_argument for a station name that isValidStationName refuses.
    static StationPaths make(std::filesystem::path workdir, std::string station, std::filesystem::path localRoot = {},
                             std::filesystem::path driveRoot = {});

    // Maps a Windows path given in Windows-1252 (trailing blanks ignored).
    // Every existing folder or file along the way is found whatever its letter
    // case; missing parts keep the case given. Trailing blanks and dots of a
    // name are dropped, as Windows drops them. Refuses "..", other drives,
    // network names and characters Windows does not allow in names.
    MappedPath map(std::string_view windowsPath) const;
};

// 1 to 32 letters, digits, "-" and "_".
bool isValidStationName(std::string_view name);

// This machine's host name reduced to letters, digits, "-" and "_", at most
// 32 of them ("ESTACION" when nothing is left).
std::string stationNameFromHost();

}  // namespace platform::data
