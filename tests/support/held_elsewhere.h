// A station's run while another station holds a record it needs: the run
// meets the box that tells it, answered; the files are taken as the box
// left them, and only then is the record let go and the run goes back out
// and leaves the system (no sleeps: each side waits for a file the other
// writes).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/kill_points.h"
#include "tests/support/station_fixture.h"

namespace ostrel::testing {

struct HeldRun {
    StationRun run;
    Files told;                         // the files as the box left them
    std::vector<std::string> failures;  // the boxes that told a failure ("Problemas …"), in order
};

struct HeldScript {
    std::string untilBox;   // from the start form to the operation that meets the held record
    std::string box;        // what its box tells
    std::string formAfter;  // where the operator is once the box is answered
    std::string leaving;    // from there back to the floor plan
};

// Runs `script` on `station` (the record held already), taking `files()` once
// its box was answered, then `release()`.
HeldRun runWhileHeld(StationFixture& station, const HeldScript& script, const std::function<Files()>& files,
                     const std::function<void()>& release);

// True once `path` is there; false when it has not come within a minute.
bool fileAppears(const std::filesystem::path& path);

}  // namespace ostrel::testing
