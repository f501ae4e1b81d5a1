// A station's data context over a test's temporary working folder, with the
// records' catalogue, as the station executable builds it.
#pragma once

#include <string>

#include "platform/data/data_context.h"
#include "tests/support/temp_workdir.h"

namespace ostrel::testing {

// `station` empty: the folder's own station name.
platform::data::DataContext dataContext(const TempWorkdir& dir, const std::string& station = "");

}  // namespace ostrel::testing
