// The script engine: runs a parsed script against a station, as a user would.
//
// Leading `clock` lines are applied before the start form opens; then every
// time the runtime waits for input the engine runs lines up to and including
// the next input verb. The first failing line aborts the run (exit 1) with
// "line N: expected …, found …"; so does a form or box still waiting when
// the script ends. Lines after the run ended still run (files, waits).
//
// Test seam OSTREL_ANSWER_AT_STOP=1 (the fault sweeps, tests/e2e): a run
// that stops while a message box shows answers that box "ok" as a user
// would, and the station goes on by itself to its next wait for input (by
// then every procedure the answer started has run: the headless runtime
// waits for nothing else). The transcript tells it after the stop's
// failure: "log tras la parada: respuesta ok", the answered box's line, and
// "log tras la parada: caja en espera \"TEXT\"" when a box then shows. The
// run then ends as the stop would have (status 1, the same diagnostics), so
// that one run shows both how the action stopped and whether it went on
// after its box was answered.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string_view>

#include "platform/headless/script.h"
#include "platform/headless/station.h"
#include "platform/headless/station_clock.h"
#include "platform/headless/transcript.h"

namespace platform::script {

enum ExitStatus { kPassed = 0, kFailed = 1, kUnreadable = 2 };

struct EngineContext {
    Station& station;
    StationClock& clock;
    std::filesystem::path workdir;     // base of relative paths in file verbs
    std::ostream& diagnostics;         // standard error on a station
    Transcript* transcript = nullptr;  // where the seam above tells what followed the stop
};

int runScript(const Script& script, EngineContext context);

// Parses `utf8`; a parse error is printed on `diagnostics` (its line and
// what was expected there) and gives nullopt, for an exit status of 2.
std::optional<Script> parseScriptText(std::string_view utf8, std::ostream& diagnostics);

// Parses `utf8` then runs it; a parse error prints its line and gives 2.
int runScriptText(std::string_view utf8, EngineContext context);

}  // namespace platform::script
