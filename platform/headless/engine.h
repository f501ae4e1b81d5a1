// The script engine: runs a parsed script against a station, as a user would.
//
// Leading `clock` lines are applied before the start form opens; then every
// time the runtime waits for input the engine runs lines up to and including
// the next input verb. The first failing line aborts the run (exit 1) with
// "line N: expected …, found …"; so does a form or box still waiting when
// the script ends. Lines after the run ended still run (files, waits).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string_view>

#include "platform/headless/script.h"
#include "platform/headless/station.h"
#include "platform/headless/station_clock.h"

namespace platform::script {

enum ExitStatus { kPassed = 0, kFailed = 1, kUnreadable = 2 };

struct EngineContext {
    Station& station;
    StationClock& clock;
    std::filesystem::path workdir;  // base of relative paths in file verbs
    std::ostream& diagnostics;      // standard error on a station
};

int runScript(const Script& script, EngineContext context);

// Parses `utf8`; a parse error is printed on `diagnostics` (its line and
// what was expected there) and gives nullopt, for an exit status of 2.
std::optional<Script> parseScriptText(std::string_view utf8, std::ostream& diagnostics);

// Parses `utf8` then runs it; a parse error prints its line and gives 2.
int runScriptText(std::string_view utf8, EngineContext context);

}  // namespace platform::script
