// The connections a station holds on a server location, taken when it
// starts: its lock session (pg_locks.cpp) and two data connections (the one
// its stores share, and a unit's; pg_connection.h). A login, database or
// server limit a station would meet during work is met at start instead,
// and told there naming the limit; and a server with its slots all but
// taken refuses the station that would starve the others, not them.
//
// A lost answer is settled on the connections held (pg_lost_answer.h): the
// station needs no connection beyond these three.
#pragma once

#include <optional>
#include <string>

namespace platform::data {

// The connections a station holds on a server.
inline constexpr int kStationConnections = 3;

// Connects the process's lock session of `location` now; false with `error`
// (libpq's words, "no se pudo conectar con …") when the server refuses it.
bool holdLockSession(const std::string& location, std::string& error);
// Ends the lock session of `location` when it holds no lock (a test that
// gives its login's connections back).
void endIdleLockSession(const std::string& location);

// Takes the station's connections of `location` and keeps them (the data
// connections idle in the pool): nullopt once all are held, else the
// refusal of the one the server would not take, as a failed connection's
// reason reads (explainServerRefusal() words it).
std::optional<std::string> holdStationConnections(const std::string& location);

}  // namespace platform::data
