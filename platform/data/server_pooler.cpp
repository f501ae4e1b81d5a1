// A pooler in front of the server, found at start (see server_pooler.h).
#include "platform/data/server_pooler.h"

#include <utility>

namespace platform::data {

std::string poolerReason(const std::string& where) {
    return where +
           ": la ubicación de los datos llega al servidor por un agrupador de conexiones (como pgbouncer), que da a "
           "la estación sesiones del servidor que no son suyas: en modo transacción pierde entre una transacción y "
           "otra las instrucciones preparadas, los bloqueos consultivos con que la estación guarda sus mesas y los "
           "avisos (LISTEN) con que oye los cambios, y en cualquier modo oculta el proceso del servidor con que la "
           "estación resuelve una respuesta perdida: la ubicación de los datos debe nombrar el servidor de datos "
           "mismo";
}

std::optional<std::string> poolerRefusal(PgConnection& conn, const std::string& where, PgResult& failed) {
    // A plain statement, not a prepared one: through a pooler in
    // transaction mode a statement prepared here may be run elsewhere. A
    // pooler drops the station's own settings too, so the owner's statement
    // timeout is put aside first (the station's own is 0 already).
    PgResult r = conn.command("SET statement_timeout = 0;SELECT pg_catalog.pg_backend_pid()");
    if (!r.ok() || r.rows() != 1) {
        failed = std::move(r);
        return "";
    }
    if (r.integer(0, 0) == conn.backendPid()) return std::nullopt;
    return poolerReason(where);
}

}  // namespace platform::data
