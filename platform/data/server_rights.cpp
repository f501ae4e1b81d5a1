// The rights every write of a station needs, asked of the server at start.
#include "platform/data/server_rights.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace platform::data {

namespace {

// The column that names, comma separated, the `rights` this login lacks on
// `object` as `check` asks them; empty when none.
std::string missing(const std::string& check, const std::string& object, std::initializer_list<const char*> rights) {
    std::string text = "concat_ws(', '";
    for (const char* right : rights)
        text += ",CASE WHEN NOT pg_catalog." + check + "(" + object + ",'" + right + "') THEN '" + right + "' END";
    return text + ")";
}

// Row-level security on `table` (`quoted` as an identifier) limits the rows
// `who` reads and writes there: a station reads and writes its files whole.
std::string rowSecurityReason(const ServerLogin& who, const std::string& table, std::string_view quoted) {
    return "la tabla " + table + " tiene seguridad por filas (row level security), que limita lo que el usuario " +
           who.login + " lee y graba en ella: el dueño del servidor debe ejecutar ALTER TABLE " + who.schema + "." +
           std::string(quoted) + " DISABLE ROW LEVEL SECURITY, o dar al usuario " + who.login +
           " el atributo BYPASSRLS";
}

// The server's lock functions a station calls: its tables' and records'
// locks and their shared tries, its lock session's mark, the proof of its
// locks at a commit and the turn of writes that number rows.
constexpr const char* kLockFunctions[] = {
    "pg_try_advisory_lock(bigint)",
    "pg_try_advisory_lock(integer, integer)",
    "pg_advisory_lock(integer, integer)",
    "pg_advisory_unlock(integer, integer)",
    "pg_try_advisory_lock_shared(integer, integer)",
    "pg_advisory_unlock_shared(integer, integer)",
    "pg_try_advisory_xact_lock_shared(bigint)",
    "pg_try_advisory_xact_lock_shared(integer, integer)",
    "pg_advisory_xact_lock(bigint)",
};

// The column that names, comma separated, the lock functions this login may
// not call; empty when it may call them all.
std::string missingLockFunctions() {
    std::string text = "concat_ws(', '";
    for (const char* function : kLockFunctions)
        text += std::string(",CASE WHEN NOT pg_catalog.has_function_privilege('pg_catalog.") + function +
                "','EXECUTE') THEN '" + function + "' END";
    return text + ")";
}

}  // namespace

std::optional<std::string> writeRightsRefusal(PgConnection& conn, const ServerLogin& who, const std::string& where,
                                              const Catalogue& files, PgResult& failed) {
    const std::string user = " TO " + who.login;
    PgResult own = conn.run("SELECT " + missing("has_schema_privilege", "pg_catalog.current_schema()", {"USAGE", "CREATE"}) +
                                "," + missing("has_table_privilege", "'ostrel_units'", {"SELECT", "INSERT", "DELETE"}) +
                                "," + missing("has_table_privilege", "'ostrel_files'", {"SELECT"}) +
                                ",pg_catalog.row_security_active('ostrel_units'),"
                                "pg_catalog.row_security_active('ostrel_files')," +
                                missingLockFunctions(),
                            {});
    if (!own.ok() || own.rows() != 1) {
        failed = std::move(own);
        return "";
    }
    if (const std::string schema(own.bytes(0, 0)); !schema.empty())
        return where + ": el usuario " + who.login + " no puede crear en el esquema " + who.schema +
               " las tablas de trabajo de cada estación (falta " + schema +
               "): el dueño del servidor debe otorgar " + schema + " ON SCHEMA " + who.schema + user;
    if (const std::string units(own.bytes(0, 1)); !units.empty())
        return where + ": el usuario " + who.login + " no puede anotar sus grabaciones en la tabla " + who.schema +
               ".ostrel_units (falta " + units + "): el dueño del servidor debe otorgar SELECT, INSERT, DELETE ON TABLE " +
               who.schema + ".ostrel_units" + user;
    const std::string tables = "el dueño del servidor debe otorgar SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN "
                               "SCHEMA " + who.schema + user + " y USAGE ON ALL SEQUENCES IN SCHEMA " + who.schema +
                               user;
    if (const std::string catalogue(own.bytes(0, 2)); !catalogue.empty())
        return where + ": el usuario " + who.login + " no puede leer la tabla " + who.schema +
               ".ostrel_files, la lista de los archivos de datos: " + tables;
    for (const auto& [column, table] : {std::pair{3, "ostrel_units"}, std::pair{4, "ostrel_files"}})
        if (own.integer(0, column) != 0) return where + ": " + rowSecurityReason(who, table, table);
    // Without its lock functions a station cannot hold a table: the first
    // one missing is named with its grant.
    if (const std::string locks(own.bytes(0, 5)); !locks.empty()) {
        const std::string first = locks.substr(0, locks.find(", pg_"));
        return where + ": el usuario " + who.login + " no puede tomar los bloqueos de las mesas y los registros " +
               "(falta EXECUTE de " + locks + "): el dueño del servidor debe otorgar EXECUTE ON FUNCTION " +
               "pg_catalog." + first + user + (first == locks ? "" : " (y las demás que faltan)");
    }
    // Each data file's table, and the sequence that numbers its rows.
    PgResult rows = conn.run(
        "SELECT f.name, " + missing("has_table_privilege", "t.oid", {"SELECT", "INSERT", "UPDATE", "DELETE"}) +
            ", coalesce(pg_catalog.has_sequence_privilege(pg_catalog.pg_get_serial_sequence(t.oid::regclass::text, "
            "'id'), 'USAGE'), true), pg_catalog.row_security_active(t.oid), pg_catalog.quote_ident(f.name) "
            "FROM ostrel_files f CROSS JOIN LATERAL (SELECT "
            "pg_catalog.to_regclass(pg_catalog.quote_ident(f.name)) AS oid) t WHERE t.oid IS NOT NULL ORDER BY f.name",
        {});
    if (!rows.ok()) {
        failed = std::move(rows);
        return "";
    }
    for (int i = 0; i < rows.rows(); ++i) {
        const std::string name(rows.bytes(i, 0));
        const CatalogueEntry* entry = files.find(name);
        if (!entry || entry->scratch) continue;  // another station's scratch file, a name given at run time
        std::string lacking(rows.bytes(i, 1));
        if (rows.integer(i, 2) == 0) lacking += std::string(lacking.empty() ? "" : ", ") + "USAGE de su secuencia";
        if (!lacking.empty())
            return where + ": el usuario " + who.login + " no puede grabar la tabla " + name + " (falta " + lacking +
                   "): " + tables;
        if (rows.integer(i, 3) != 0) return where + ": " + rowSecurityReason(who, name, rows.bytes(i, 4));
    }
    return std::nullopt;
}

}  // namespace platform::data
