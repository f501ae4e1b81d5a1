// A connection pooler between the station and the server (pgbouncer, and
// the like), found at start: the station needs sessions of its own. In
// transaction mode a pooler hands each transaction whichever server session
// is free, so what a session keeps is lost between transactions: the
// statements the station prepares once per connection, the advisory locks
// its tables are held by, the channels it LISTENs on. In any mode it
// answers for the server's process numbers, by which a lost answer is
// settled (the cut session ended, pg_lost_answer.h). Found by the process
// number the connection was given at its start against the one the server
// says serves it. For the start-up check only.
#pragma once

#include <optional>
#include <string>

#include "platform/data/pg_connection.h"

namespace platform::data {

// The refusal of a location that reaches the server through a pooler,
// opened by `where`: found here, or at connecting by the pooler's refusal
// of the station's settings (pgbouncer at its defaults, server_refusal.cpp).
std::string poolerReason(const std::string& where);

// nullopt when `conn` is a session of the server itself; otherwise the
// reason, opened by `where`. `failed` holds the answer when the question
// failed (then "" is returned).
std::optional<std::string> poolerRefusal(PgConnection& conn, const std::string& where, PgResult& failed);

}  // namespace platform::data
