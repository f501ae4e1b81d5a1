// The proof at start that the server takes the station's writes (see
// server_writable.h).
#include "platform/data/server_writable.h"

#include <utility>

#include "platform/data/data_location.h"
#include "platform/data/server_settings.h"
#include "platform/data/server_states.h"
#include "platform/log/log.h"

namespace platform::data {

namespace {

// Serves as the query's parameter, in the reason shown and in the RESET command, so all three name
// the same setting.
constexpr const char* kReadOnly = "default_transaction_read_only";

// What sets the login's transactions read-only, as pg_settings names where
// the setting came from, and the command that undoes it.
std::string readOnlyReason(const std::string& source, const std::string& login, const std::string& database) {
    // Built before `source` is looked at: where resetCommand gives an empty string, this text ends
    // after "ejecutar", so the last return leaves it out. The sources tested below must stay those
    // resetCommand knows.
    const std::string setting = std::string(" (") + kReadOnly + "=on): el dueño del servidor debe ejecutar " +
                                resetCommand(kReadOnly, source, login, database);
    if (source == "user") return "el usuario " + login + " está puesto en sólo lectura" + setting;
    if (source == "database") return "la base de datos " + database + " está puesta en sólo lectura" + setting;
    if (source == "database user")
        return "el usuario " + login + " está puesto en sólo lectura en la base de datos " + database + setting;
    if (source == "global") return "todos los usuarios están puestos en sólo lectura" + setting;
    return "el servidor de datos está puesto en sólo lectura (" + std::string(kReadOnly) + "=on en su "
           "configuración): el dueño del servidor debe ponerlo en off (postgresql.conf o ALTER SYSTEM) y recargar "
           "la configuración";
}

}  // namespace

std::optional<std::string> readOnlyRefusal(PgConnection& conn, const std::string& where, PgResult& failed) {
    PgResult r = conn.run(
        "SELECT pg_catalog.pg_is_in_recovery(), pg_catalog.current_setting('transaction_read_only') = 'on', "
        "s.source, pg_catalog.quote_ident(current_user), pg_catalog.quote_ident(pg_catalog.current_database()) "
        "FROM pg_catalog.pg_settings s WHERE s.name = $1::text",
        {PgParam::blob(kReadOnly)});
    // The empty string still counts as a refusal; nullopt here would let an unanswered question
    // pass as leave to write.
    if (!r.ok() || r.rows() != 1) {
        failed = std::move(r);
        return "";
    }
    // Tested before the setting, since a server in recovery reports its transactions as read-only
    // too, and the reason would then blame a setting whose reset changes nothing.
    if (r.integer(0, 0) != 0)
        return where + ": el servidor de datos es una réplica en recuperación, que sólo admite lectura: la "
                       "ubicación de los datos debe nombrar el servidor principal";
    // The value in force decides; `s.source` only tells where the default came from. The names
    // arrive quoted by the server, ready for the command.
    if (r.integer(0, 1) != 0)
        return where + ": " + readOnlyReason(std::string(r.bytes(0, 2)), std::string(r.bytes(0, 3)),
                                             std::string(r.bytes(0, 4)));
    return std::nullopt;
}

std::optional<std::string> writeProofRefusal(PgConnection& conn, const ServerLogin& who, const std::string& where,
                                             PgResult& failed) {
    // What every unit writes first, its id (pg_unit.h), never kept: the
    // server process's number tells it from another station's proof.
    PgResult written = conn.command("BEGIN;INSERT INTO ostrel_units(id) VALUES('prueba-de-arranque-' || "
                                    "pg_catalog.pg_backend_pid())");
    // Needed after a failed INSERT too: BEGIN left a transaction open, and once aborted it refuses
    // further statements. On a broken connection there is no session left to roll back.
    if (!conn.broken()) conn.command("ROLLBACK");
    if (written.ok()) return std::nullopt;
    const auto refusal = conn.broken() ? std::nullopt : serverRefusalOf(written.state());
    // Some known states carry no cause, such as 53100 (Full, ""), and the reason would end at its
    // colon; they go to `failed` like unknown ones.
    if (!refusal || refusal->cause.empty()) {
        failed = std::move(written);
        return "";
    }
    // The returned reason carries only the cause, so the server's own message is kept here, masked
    // first.
    platform::log::error("servidor de datos: prueba de grabación: " + maskSecrets(written.message(), conn.location()));
    return where + ": el servidor de datos no admitió una grabación de prueba del usuario " + who.login +
           " en la tabla " + who.schema + ".ostrel_units: " + std::string(refusal->cause);
}

}  // namespace platform::data
