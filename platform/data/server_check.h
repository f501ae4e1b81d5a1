// The start-up check of a data location on a server: what keeps a station
// from working there, in Spanish, before any form runs. Nothing is created
// or changed by the check.
#pragma once

#include <optional>
#include <string>

#include "platform/data/catalogue.h"

namespace platform::data {

// nullopt when the station may start: always for the embedded engine; on a
// server, when it answers, lets the user in, and (given a catalogue) holds
// the data files, each laid out as the catalogue says. Otherwise the reason,
// password masked: an unreachable server, a refused login, a database
// without the data files, a table whose record length or keys differ.
std::optional<std::string> checkServer(const std::string& location, const Catalogue* files);

}  // namespace platform::data
