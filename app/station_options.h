// The station executable's command line.
//
//   ostrel --workdir DIR [--data LOCATION] [--station NAME] [--local-root DIR]
//          [--fiscal-station NAME] [--kitchen-test]
//          [--script FILE] [--screenshot FORM FILE.png]
// LOCATION ("postgresql://…", else OSTREL_DATA) puts the data files on a
// server; every other folder stays under the working folder.
// The station name is letters, digits, "-" and "_" (default: the host name
// reduced to those); the local root (the station's "C:\") defaults to
// <workdir>/STATIONS/<NAME>. The station log lies under the local root.
// --kitchen-test (off by default) adds the kitchen-order test forms to the
// module and shows their button in the options menu.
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

    // "<local root>/<NAME>.log"
    std::filesystem::path logFile() const;
};

// Parses the command line. On --help, or on an error (reported on stderr in
// Spanish), returns nullopt with `exitCode` set (0 for --help, 2 otherwise).
std::optional<StationOptions> parseCommandLine(int argc, char** argv, int& exitCode);

}  // namespace app
