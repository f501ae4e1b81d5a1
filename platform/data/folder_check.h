// The start-up check of a working folder's own data files (the embedded
// engine): what keeps a station from working on them, in Spanish, before
// any form runs. Nothing is created or changed by the check.
#pragma once

#include <optional>
#include <string>

#include "platform/data/catalogue.h"
#include "platform/data/data_context.h"

namespace platform::data {

// nullopt when the station may start: always on a server (server_check.h
// checks it). Otherwise the reason, naming the folder or file: a working
// folder without its data folder DATA or without its shared database, a
// folder of the older layout, a file laid out for records of another length
// or keys than the catalogue's. A file not made yet is no reason.
std::optional<std::string> checkFolderFiles(const DataContext& data);

}  // namespace platform::data
