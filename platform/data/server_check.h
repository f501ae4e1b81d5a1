// The start-up check of a data location on a server: what keeps a station
// from working there, in Spanish, before any form runs. Nothing is changed
// by the check but what a server whose tables an older build made lacks
// (the proof of the table locks, pg_lock_proof.h; the table of unit ids,
// pg_unit.h), made under the lock on the making of tables, and the ids of
// units older than 7 days, forgotten here once rather than by every
// connection.
#pragma once

#include <optional>
#include <string>

#include "platform/data/catalogue.h"

namespace platform::data {

// nullopt when the station may start: always for the embedded engine; on a
// server, when it answers, lets the user in, and (given a catalogue) holds
// the data files, each laid out as the catalogue says, the proof of the
// table locks and the table of unit ids, and the login may do everything a
// write needs (server_rights.h). Otherwise the reason, password masked: an
// unreachable server, a refused login, a database without the data files,
// a table whose record length or keys differ, a proof or table the login may
// not call, write or make, a right it lacks (what the server's owner must
// grant).
std::optional<std::string> checkServer(const std::string& location, const Catalogue* files);

}  // namespace platform::data
