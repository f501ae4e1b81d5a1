// The start-up check of a data location on a server: what keeps a station
// from working there, in Spanish, before any form runs. Nothing is changed
// by the check but the server's proof of the table locks, made when the
// data files' tables are there without it (pg_lock_proof.h).
#pragma once

#include <optional>
#include <string>

#include "platform/data/catalogue.h"

namespace platform::data {

// nullopt when the station may start: always for the embedded engine; on a
// server, when it answers, lets the user in, and (given a catalogue) holds
// the data files, each laid out as the catalogue says, and the proof of the
// table locks, which the login may call. Otherwise the reason, password
// masked: an unreachable server, a refused login, a database without the
// data files, a table whose record length or keys differ, a proof the login
// may not call or make (what the server's owner must grant).
std::optional<std::string> checkServer(const std::string& location, const Catalogue* files);

}  // namespace platform::data
