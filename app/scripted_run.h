// One headless run of a station script, shared by the station executable and
// the test stations: the forms runtime over the station's services, the
// transcript fed from it, the core station with the Qt front end's picture
// drawer (offscreen), and the script engine.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "app/station_services.h"
#include "platform/forms/catalog.h"
#include "platform/forms/program.h"
#include "platform/headless/script.h"
#include "platform/headless/station_clock.h"

namespace app {

// What a station runs: the definitions, the programs and the start form.
struct StationModule {
    const platform::forms::Catalog& catalog;
    const platform::forms::ProgramRegistry& programs;
    std::string startForm;  // empty: the module's start form
    // Run once as the station starts, its log open (the system's notes on
    // the station's own files); empty: nothing.
    std::function<void(const platform::data::StationPaths&)> atStart = {};
    // Whether the station may start on its data, asked before the start form
    // opens: the refusal's reason, or nullopt; empty: it may.
    std::function<std::optional<std::string>(const platform::data::DataContext&)> startCheck = {};
};

// The programs a station runs: the module's, and with the
// kitchen-test setting the programs announced for it (logged once:
// "Prueba de comandas habilitada").
platform::forms::ProgramRegistry stationPrograms(const StationModule& module,
                                                 const platform::data::StationDiagnostics& diagnostics);

// Runs `script` from the module's start form. `clock` is the clock `services`
// was built with; the transcript goes to `transcript`, failing lines and
// other diagnostics to `diagnostics`. Returns the engine's exit status; a
// runtime that cannot start over the module gives 2, its reason on
// `diagnostics`.
int runScripted(StationServices& services, platform::script::StationClock& clock, const StationModule& module,
                const platform::script::Script& script, std::ostream& transcript, std::ostream& diagnostics);

}  // namespace app
