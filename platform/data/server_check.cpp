// The start-up check of a server location against the catalogue.
#include "platform/data/server_check.h"

#include "platform/data/data_location.h"
#include "platform/data/pg_connection.h"
#include "platform/data/pg_lock_proof.h"
#include "platform/data/pg_unit.h"
#include "platform/data/server_connections.h"
#include "platform/data/server_pooler.h"
#include "platform/data/server_refusal.h"
#include "platform/data/server_rights.h"
#include "platform/data/server_search_path.h"
#include "platform/data/server_writable.h"

namespace platform::data {

namespace {

// libpq's words after an opening of the station's own, as a failed
// connection's are: the station shows a Spanish reason, the words go to the log.
std::string queryFailed(const PgResult& result, const std::string& location) {
    std::string words = result.message();
    while (!words.empty() && (words.back() == '\n' || words.back() == ' ')) words.pop_back();
    // The server's SQLSTATE goes with its words: it tells the refusal
    // whatever the server's language (server_refusal.h).
    if (const std::string state = result.state(); !state.empty()) words += " (SQLSTATE " + state + ")";
    return maskSecrets(std::string(kQueryFailedOpening) + shownLocation(location) + ": " + words, location);
}

// What the station's writes need of the server that it may lack: the
// proof of the table locks, current (pg_lock_proof.h), and the table of unit
// ids (pg_unit.h).
struct Needed {
    LockProofLook proof;
    bool units = false;  // ostrel_units is there
};

bool lookAtNeeded(PgConnection& conn, Needed& needed, PgResult& failed) {
    if (!lookAtLockProof(conn, needed.proof, failed)) return false;
    PgResult units = conn.run("SELECT pg_catalog.to_regclass('ostrel_units') IS NOT NULL", {});
    if (!units.ok() || units.rows() != 1) {
        failed = std::move(units);
        return false;
    }
    needed.units = units.integer(0, 0) != 0;
    return true;
}

// What is missing made in a transaction of its own that holds the lock on
// the making of tables: stations starting at once make it one after
// another, and each after the first finds it made.
bool makeNeededAlone(PgConnection& conn, PgResult& failed) {
    PgResult locked = conn.command("BEGIN;SELECT pg_advisory_xact_lock(" + std::to_string(kPgCreateLock) + ")");
    if (locked.ok() && makeLockProof(conn, failed) && makeUnitsTable(conn, failed)) {
        PgResult committed = conn.command("COMMIT");
        if (committed.ok()) return true;
        failed = std::move(committed);
    } else if (!locked.ok()) {
        failed = std::move(locked);
    }
    if (!conn.broken()) conn.command("ROLLBACK");
    return false;
}

// What every unit that writes a held table calls with its COMMIT, and the
// table every unit writes its id in: a login that cannot call or write
// them would start, then have every write refused, so it is refused here
// and told what the server's owner must grant. A server whose tables an
// older build made gets them here, from the first station whose login may
// make them.
std::optional<std::string> neededRefusal(PgConnection& conn, const std::string& location, Needed& needed) {
    const std::string where = shownLocation(location);
    const std::string why = ", con la que cada estación prueba sus bloqueos al grabar";
    const LockProofLook& look = needed.proof;
    PgResult failed;
    if (!lookAtNeeded(conn, needed, failed)) return queryFailed(failed, location);
    if (!look.current || !needed.units) {
        const bool proofMissing = !look.current;
        if (!makeNeededAlone(conn, failed)) {
            if (failed.state() != "42501") return queryFailed(failed, location);  // not a privilege refused
            const std::string grant = ": el dueño del servidor debe otorgar CREATE ON SCHEMA " + look.schema +
                                      " TO " + look.login + ", o iniciar una vez una estación con su propio usuario, "
                                      "que la crea";
            if (!proofMissing)
                return where + ": falta la tabla " + look.schema + ".ostrel_units, en la que cada estación anota "
                       "sus grabaciones, y el usuario " + look.login + " no puede crearla" + grant;
            if (look.exists)
                return where + ": la función " + look.schema + ".ostrel_lock_proof" + why +
                       ", es de otra versión de Ostrel y el usuario " + look.login +
                       " no puede reemplazarla: el dueño del servidor debe iniciar una vez una estación con el "
                       "usuario dueño de la función, que la reemplaza";
            return where + ": falta la función " + look.schema + ".ostrel_lock_proof" + why + ", y el usuario " +
                   look.login + " no puede crearla" + grant;
        }
        if (!lookAtNeeded(conn, needed, failed)) return queryFailed(failed, location);
    }
    if (!look.callable)
        return where + ": el usuario " + look.login + " no puede ejecutar la función " + look.schema +
               ".ostrel_lock_proof" + why + ": el dueño del servidor debe otorgar EXECUTE ON FUNCTION " +
               look.schema + ".ostrel_lock_proof(int8[], int8[], int8[]) TO " + look.login;
    return std::nullopt;
}

// Each data file's record length and keys as ostrel_files has them,
// against the catalogue's.
std::optional<std::string> layoutRefusal(PgConnection& conn, const std::string& location, const Catalogue& files) {
    const std::string where = shownLocation(location);
    PgResult rows = conn.run("SELECT name, record_length::text||'|'||keys FROM ostrel_files", {});
    if (!rows.ok()) return queryFailed(rows, location);
    for (int i = 0; i < rows.rows(); ++i) {
        const std::string name(rows.bytes(i, 0));
        const CatalogueEntry* entry = files.find(name);
        if (!entry) continue;  // a scratch file or a name given at run time
        const std::string expected = std::to_string(entry->layout.recordLength) + "|" + entry->layout.describeKeys();
        const std::string stored(rows.bytes(i, 1));
        if (stored != expected)
            return where + ": la tabla " + name + " tiene registros de " + stored.substr(0, stored.find('|')) +
                   " bytes con claves " + stored.substr(stored.find('|') + 1) + ", se esperaban " +
                   std::to_string(entry->layout.recordLength) + " bytes con claves " + entry->layout.describeKeys();
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> checkServer(const std::string& location, const Catalogue* files) {
    if (!isServerLocation(location)) return std::nullopt;
    // The words of libpq's that tell a refusal read the same once the
    // windows set the station's locale (a check run again, the data tool).
    const LibpqWordsInC inC;
    std::string error;
    auto conn = PgConnection::connect(location, error);
    if (!conn) return error;
    const std::string where = shownLocation(location);
    PgResult failed;
    // Sessions of its own first: through a pooler every later answer may
    // come from another session.
    if (auto refused = poolerRefusal(*conn, where, failed))
        return refused->empty() ? queryFailed(failed, location) : *refused;
    if (!files) return std::nullopt;
    // The schema first: a search_path that hides the data files is told as
    // itself, not as files missing.
    if (auto refused = searchPathRefusal(*conn, where, failed))
        return refused->empty() ? queryFailed(failed, location) : *refused;
    PgResult made = conn->run("SELECT to_regclass('ostrel_files') IS NOT NULL", {});
    if (!made.ok()) return queryFailed(made, location);
    if (made.integer(0, 0) == 0)
        return where +
               ": la base de datos no tiene los archivos de datos de Ostrel (se crean con \"ostrel-data copy\")";
    // A server or login that only reads is told so before anything is made.
    if (auto refused = readOnlyRefusal(*conn, where, failed))
        return refused->empty() ? queryFailed(failed, location) : *refused;
    Needed needed;
    if (auto refused = neededRefusal(*conn, location, needed)) return refused;
    // The rights before the layout: a grant missing is told as the grant,
    // not as the layout's read refused.
    const ServerLogin who{needed.proof.login, needed.proof.schema};
    if (auto refused = writeRightsRefusal(*conn, who, where, *files, failed))
        return refused->empty() ? queryFailed(failed, location) : *refused;
    if (auto wrong = layoutRefusal(*conn, location, *files)) return wrong;
    if (auto refused = writeProofRefusal(*conn, who, where, failed))
        return refused->empty() ? queryFailed(failed, location) : *refused;
    // Once, here, rather than on every connection of every station.
    forgetOldUnits(*conn);
    // The station's connections, held from here on: a limit it would meet
    // during work is met now.
    giveConnection(std::move(conn));
    return holdStationConnections(location);
}

}  // namespace platform::data
