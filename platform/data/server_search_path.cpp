// The login's search_path at start (see server_search_path.h).
#include "platform/data/server_search_path.h"

#include <utility>

#include "platform/data/server_settings.h"

namespace platform::data {

std::optional<std::string> searchPathRefusal(PgConnection& conn, const std::string& where, PgResult& failed) {
    // The first schema, the data files' schema as search_path finds them
    // (or, not found, as public holds them), where the setting came from.
    PgResult r = conn.run(
        "SELECT coalesce(pg_catalog.quote_ident(pg_catalog.current_schema()), ''), "
        "coalesce((SELECT pg_catalog.quote_ident(n.nspname) FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n "
        "ON n.oid = c.relnamespace WHERE c.oid = coalesce(pg_catalog.to_regclass('ostrel_files'), "
        "pg_catalog.to_regclass('public.ostrel_files'))), ''), s.source, pg_catalog.current_setting('search_path'), "
        "pg_catalog.quote_ident(current_user), pg_catalog.quote_ident(pg_catalog.current_database()) "
        "FROM pg_catalog.pg_settings s WHERE s.name = 'search_path'",
        {});
    if (!r.ok() || r.rows() != 1) {
        failed = std::move(r);
        return "";
    }
    const std::string first(r.bytes(0, 0)), files(r.bytes(0, 1)), source(r.bytes(0, 2)), path(r.bytes(0, 3));
    const std::string login(r.bytes(0, 4)), database(r.bytes(0, 5));
    if (!first.empty() && (files.empty() || files == first)) return std::nullopt;
    const std::string undo = resetCommand("search_path", source, login, database);
    // A setting of the login's own, the database's or every login's is
    // undone by resetting it; one the server's configuration or default
    // gives ("$user", public with a schema named as the login) is already
    // its usual value, and the login is given the data files' schema first.
    const std::string change =
        !undo.empty() ? "ejecutar " + undo
        : files.empty()
            ? "ponerlo en su valor de siempre (postgresql.conf o ALTER SYSTEM) y recargar la configuración"
            : "ejecutar ALTER ROLE " + login + " IN DATABASE " + database + " SET search_path = " + files;
    const std::string opening = where + ": el search_path del usuario " + login + " (search_path=" + path + ") ";
    if (first.empty())
        return opening + "no nombra ningún esquema que exista, y la estación no encuentra en él sus tablas" +
               (files.empty() ? "" : " (los archivos de datos están en el esquema " + files + ")") +
               ": el dueño del servidor debe " + change;
    return opening + "pone el esquema " + first + " antes que " + files +
           ", donde están los archivos de datos, y la estación haría sus tablas apartadas de ellos: el dueño del "
           "servidor debe " + change;
}

}  // namespace platform::data
