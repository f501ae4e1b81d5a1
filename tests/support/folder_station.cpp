/*
 * Runs a script on a headless station over a folder the caller owns, and reads the outcome back
 * from the run's text. The paths, command runner, clock and services are made for one run and go
 * with it; only the StationRun remains. The two readers search its transcript and diagnostics
 * together, line by line.
 */
#include "tests/support/folder_station.h"

#include <cctype>
#include <sstream>
#include <string>

#include "app/scripted_run.h"
#include "app/station_services.h"
#include "platform/headless/station_clock.h"
#include "platform/run/recording_runner.h"
#include "tools/demo/demo.h"

namespace ostrel::testing {

void buildDemoIn(const platform::data::DataContext& data) {
    tools::demo::buildDemo({data.workdir, "20261214", data.station, data.location});
}

StationRun runOver(const platform::data::DataContext& data, std::string_view script, std::string_view startForm) {
    const auto paths = platform::data::StationPaths::make(data.workdir, data.station);
    platform::run::RecordingRunner runner(paths);
    platform::script::StationClock clock;
    app::StationServices services(paths, runner, clock);
    // The script gets the same clock the services were built with.
    return runScriptOn(services, clock,
                            app::StationModule{StationFixture::systemCatalog(), StationFixture::systemPrograms(),
                                               std::string(startForm)},
                            script);
}

// Gives the first such file only. In "log CAJAS (...): abrir: 92 ..." the name starts at position
// 4 and ends at the next space, at 9, which yields "CAJAS".
std::string failedRead(const StationRun& run) {
    std::istringstream lines(run.transcript + run.diagnostics);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("log ") && line.find(": 92 ") != std::string::npos)
            return line.substr(4, line.find(' ', 4) - 4);
    return "";
}

// Only the line is raised to upper case, so `file` must be given in capitals; "message" is looked
// for in the line as it stands.
bool toldOfProblem(const StationRun& run, const std::string& file) {
    const auto upper = [](std::string text) {
        // The cast matters for UTF-8 text: toupper is undefined for the negative values a plain
        // char can hold.
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    };
    std::istringstream lines(run.transcript + run.diagnostics);
    for (std::string line; std::getline(lines, line);)
        if (line.find("message") != std::string::npos && upper(line).find("PROBLEMAS") != std::string::npos &&
            upper(line).find(file) != std::string::npos)
            return true;
    return false;
}

}  // namespace ostrel::testing
