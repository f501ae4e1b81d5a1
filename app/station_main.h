// The station executable's body, shared by `ostrel` (the system's module)
// and test stations (a module of test forms): reads the command line, sets up
// the station (log, clock, paths, command runner) and runs a script headless
// or its forms in windows. A station that cannot start says why on standard
// error and the log, and in windows in a message box too; without a display
// it asks for one (or --script) rather than opening windows nobody sees.
#pragma once

#include "app/scripted_run.h"

namespace app {

// The process exit status: 0 passed, 1 a script line failed, 2 the command
// line, the script or the definitions could not be used.
int runStation(int argc, char** argv, const StationModule& module);

}  // namespace app
