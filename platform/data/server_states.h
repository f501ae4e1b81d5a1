// The server's refusals during work, told by what they are: the SQLSTATE
// the server refused a statement with, or libpq's words for a connection it
// would not take, become the data layer's status (a StoreCode, status.h)
// and the cause a box shows ("Problemas al grabar LOGIN: el servidor de
// datos sólo admite lectura (94)!"). A refusal of the server is never told
// as an input/output error or as a lost connection. For the server store
// and its unit transactions; the start-up check tells the same refusals at
// length (server_refusal.h).
#pragma once

#include <optional>
#include <string_view>

#include "platform/data/store.h"

namespace platform::data {

struct ServerRefusalKind {
    StoreCode code;
    std::string_view cause;  // in Spanish; empty where the status's own words say it
};

// The refusal the server gave with `state` (the result's SQLSTATE): a
// server or login that only reads (25006) and a privilege the login lacks
// (42501) and an owner's trigger that raised (P0001) as a refused access
// ("94"); a statement the server cancelled
// (57014), a lock wait it ended (55P03), a conflict with another session
// (40001, 40P01) and no more connections (53300) as busy ("91"); no room
// on its disk (53100) as a full disk ("95"). nullopt for any other state.
std::optional<ServerRefusalKind> serverRefusalOf(std::string_view state);

// A change that found the row it read hidden by the table's row security
// (a policy that lets the login read it, none that lets it change it): a
// refused access ("94"), with these words.
inline constexpr std::string_view kHiddenByPolicy =
    "una política de seguridad por filas (row level security) del servidor de datos no deja al usuario de la "
    "estación cambiar el registro";

// libpq's words for a connection refused because the server, the database
// or the login has all the connections it admits (53300, in any language:
// server_refusal.h).
bool connectionsExhausted(std::string_view words);

// A connection that could not be made, as `words` (libpq's) tell why: busy
// when the server admits no more connections, otherwise the connection
// lost (the status says it).
ServerRefusalKind unconnectedRefusal(std::string_view words);

}  // namespace platform::data
