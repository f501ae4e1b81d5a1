// Whether the server takes the station's writes at all, proved at start
// with the station's own login before any form runs (server_check.h): a
// server in recovery (a standby), or a login, database or server whose
// transactions only read by default, would let the station start and then
// refuse its first write. Each is refused here, naming what the server's
// owner must change; a write of what every unit writes first, rolled back,
// proves the rest (the rights and row security are asked before it,
// server_rights.h). For the start-up check only.
#pragma once

#include <optional>
#include <string>

#include "platform/data/pg_connection.h"
#include "platform/data/server_rights.h"

namespace platform::data {

// nullopt when the server is not in recovery and this login's transactions
// may write; otherwise the reason, opened by `where`, with the setting the
// owner must undo. Asked before anything is made. `failed` holds the
// answer when the question failed (then "" is returned).
std::optional<std::string> readOnlyRefusal(PgConnection& conn, const std::string& where, PgResult& failed);

// nullopt when a unit's first write (its id into ostrel_units), made and
// rolled back, is taken from `who`; otherwise the reason, opened by
// `where`, with the server's kind of refusal. `failed` as above, also for a
// refusal of no known kind (its words are for the log).
std::optional<std::string> writeProofRefusal(PgConnection& conn, const ServerLogin& who, const std::string& where,
                                             PgResult& failed);

}  // namespace platform::data
