// The station executable's body, shared by `ostrel` (the system's module)
// and test stations (a module of test forms): reads the command line, sets up
// the station (log, clock, paths, command runner) and runs a script headless.
#pragma once

#include "app/scripted_run.h"

namespace app {

// The process exit status: 0 passed, 1 a script line failed, 2 the command
// line, the script or the definitions could not be used.
int runStation(int argc, char** argv, const StationModule& module);

}  // namespace app
