// A whole headless station over a folder another helper owns (the read-fault
// harness's, read_faults.h): the station's services over the folder, a
// scripted clock and a recording command runner, built for one script run,
// as StationFixture runs one over its own folder. The fault tests of the
// operations a station runs from its forms use it: the harness prepares,
// faults and checks the folder; this only runs the script.
//
//   ostrel::testing::failAtEveryRead({
//       [](const auto& data) { ostrel::testing::buildDemoIn(data); },
//       [](const auto& data) { return ostrel::testing::toldOfProblem(ostrel::testing::runOver(data, kScript)); },
//       ...});
#pragma once

#include <string>
#include <string_view>

#include "platform/data/data_context.h"
#include "tests/support/station_fixture.h"

namespace ostrel::testing {

// The demo restaurant of 20261214 made in `data`'s folder for its station.
void buildDemoIn(const platform::data::DataContext& data);

// Runs script text (UTF-8) from `startForm` (empty: the system's start form)
// on a station over `data`'s folder, under `data`'s station name.
StationRun runOver(const platform::data::DataContext& data, std::string_view script,
                   std::string_view startForm = {});

// The data file whose read failed in the run, as the data layer logged it
// ("log CAJAS (…): abrir: 92 …"), or "" when none did.
std::string failedRead(const StationRun& run);

// A message box of the run told the operator of a file's problem, in the
// system's words for one ("Problemas al leer CAJAS: …", "No se
// puede abrir la mesa, problemas con …"): shown and answered, or found by
// the script where it expected something else. `file` (a data file's name):
// the message names it too, in any case.
bool toldOfProblem(const StationRun& run, const std::string& file = "");

}  // namespace ostrel::testing
