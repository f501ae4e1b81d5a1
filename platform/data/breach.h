// Breaches of the data layer's own rules found at run time: a unit that
// would wait for a record lock while it holds its write turn, a write of a
// shared data file that no unit covers. Each is logged as an error. Where
// the environment says OSTREL_STRICT_CHECKS=1 (the test runs set it) the
// process then aborts, so that the test that made the breach fails, in
// every build (not an assertion a release build leaves out).
#pragma once

#include <string>

namespace platform::data {

// Logs `what` (UTF-8) as a breach; aborts under strict checks.
void breach(const std::string& what);

// OSTREL_STRICT_CHECKS=1 was set when the process started.
bool strictChecks();

}  // namespace platform::data
