// The station executable's command line.
//
//   ostrel --workdir DIR [--data LOCATION] [--station NAME] [--local-root DIR]
//          [--fiscal-station NAME] [--kitchen-test] [--customer-display TABLE]
//          [--script FILE] [--screenshot FORM FILE.png]
// LOCATION ("postgresql://…", else OSTREL_DATA) puts the data files on a
// server; every other folder stays under the working folder.
// The station name is letters, digits, "-" and "_" (default: the host name
// reduced to those); the local root (the station's "C:\") defaults to
// <workdir>/STATIONS/<NAME>. The station log lies under the local root.
// --kitchen-test (off by default) adds the kitchen-order test forms to the
// module and shows their button in the options menu.
// --customer-display TABLE makes the station the customer's screen of that
// table's order (frmPantallaCliente, with MESA-LECTURA set to TABLE) in place
// of the login; it runs beside a cashier's station under a station name of its own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/paths/diagnostics.h"
#include "platform/paths/paths.h"

namespace app {

struct StationOptions {
    platform::data::StationPaths paths;
    platform::data::StationDiagnostics diagnostics;
    std::string dataLocation;  // "" for the data files under the working folder
    std::optional<std::filesystem::path> script;
    std::optional<std::string> screenshotForm;
    std::filesystem::path screenshotFile;
    std::optional<std::string> customerDisplayTable;  // UTF-8, as typed

    // Whether the station opens windows for a user (neither a script nor a picture).
    bool windows() const { return !script && !screenshotForm; }

    // "<local root>/<NAME>.log"
    std::filesystem::path logFile() const;
};

// What a refused command line asked for and why, for a station that shows
// its refusals in a window.
struct CommandLineRefusal {
    std::string reason;    // Spanish, UTF-8
    bool windows = false;  // the line asked for windows
};

// Parses the command line. On --help, or on an error (reported on stderr in
// Spanish), returns nullopt with `exitCode` set (0 for --help, 2 otherwise);
// a value refused after the line itself was read (a working folder that
// does not exist, a bad station name, data location or table code) is also
// put in `refusal` when given.
std::optional<StationOptions> parseCommandLine(int argc, char** argv, int& exitCode,
                                               CommandLineRefusal* refusal = nullptr);

}  // namespace app
