// Kill tests that drive a whole station: the station executable runs a
// script over a fixture's folder with the data layer's kill seam armed
// (OSTREL_KILL_AT_UNIT_WRITE=N, OSTREL_KILL_AFTER_UNIT_COMMIT=N), and the
// test compares the files, as the data tool dumps them, with an untouched
// folder and with one the script ran through whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/station_fixture.h"

namespace ostrel::testing {

// Every record of `files`, each after its name and a colon, as
// `ostrel-data dump` writes them.
std::string dumpFiles(StationFixture& station, const std::vector<std::string>& files);

// Runs `script` on station CAJA1 over the fixture's folder, offscreen, with
// `environment` ("NAME=VALUE") set: the station's exit status, -1 when it
// was killed.
int runStationScript(StationFixture& station, std::string_view script, const std::string& environment);

// The test of one operation run by `script`: the files after a kill at
// `setting` are as in an untouched folder or as the whole run leaves them,
// the whole run's exactly when `wholeExpected`.
void expectWholeOrNothing(std::string_view script, const std::vector<std::string>& files,
                          const std::string& setting, bool wholeExpected);

// A readable test name of a kill seam setting: "AT_UNIT_WRITE_2".
std::string killSettingName(const std::string& setting);

}  // namespace ostrel::testing
