// What keeps the station from starting on its data, told before any form
// runs and before anything is written: a working folder without its data
// files or with a file of another layout (platform/data/folder_check.h), a
// company record that cannot be read.
#pragma once

#include <optional>
#include <string>

#include "platform/data/data_context.h"

namespace forms::access {

// nullopt when the station may start; otherwise the reason, naming the
// folder or file, for the start-up refusal box.
std::optional<std::string> startRefusal(const platform::data::DataContext& data);

}  // namespace forms::access
