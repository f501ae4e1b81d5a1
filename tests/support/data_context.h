// A station's data context over a test's temporary working folder, with the
// records' catalogue, as the station executable builds it.
#pragma once

#include <filesystem>
#include <string>

#include "platform/data/data_context.h"
#include "tests/support/temp_workdir.h"

namespace ostrel::testing {

// `station` empty: the folder's own station name.
platform::data::DataContext dataContext(const TempWorkdir& dir, const std::string& station = "");
// Any folder, for a station that does not own it (another station's).
platform::data::DataContext dataContext(const std::filesystem::path& workdir, const std::string& station);

}  // namespace ostrel::testing
