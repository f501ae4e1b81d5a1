// What the server refuses a station's own login, as the owner configured
// it: at start, a login or database that only reads, row-level security on
// a station's table, a write the server will not take and a login at its
// connection limit are refused with what the owner must change; during
// work, each refusal is told for what it is, never as an input/output error
// or a lost connection; and the login's own statement and lock timeouts cut
// none of the station's waits. They need the test server of scripts/test.sh
// (OSTREL_TEST_PG).
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "platform/data/data_location.h"
#include "platform/data/fault_seams.h"
#include "platform/data/pg_store.h"
#include "platform/data/server_connections.h"
#include "platform/data/server_refusal.h"
#include "platform/data/unit_of_work.h"
#include "platform/data/write_failed.h"
#include "platform/operation/operation.h"
#include "tests/platform/data/server_login_support.h"

using namespace datatest;

namespace {

constexpr const char* kReadOnly = "default_transaction_read_only";

// A session of the owner's that holds what it took until it ends.
class OwnerSession {
public:
    explicit OwnerSession(const std::string& location) : conn_(PQconnectdb(location.c_str())) {}
    ~OwnerSession() { PQfinish(conn_); }
    OwnerSession(const OwnerSession&) = delete;
    OwnerSession& operator=(const OwnerSession&) = delete;
    bool run(const std::string& sql) {
        PGresult* r = PQexec(conn_, sql.c_str());
        const bool done = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        PQclear(r);
        return done;
    }

private:
    PGconn* conn_;
};

class ServerStartRefusals : public StationLoginTest {};

// A login, a login in this database or a database that only reads, row
// security on a table of the station, a first write the server refuses for
// a reason the catalogue does not show: each is refused at start with what
// the owner must change, and starts once changed. The write that proves it
// leaves nothing behind.
TEST_F(ServerStartRefusals, AServerThatWouldRefuseTheWritesIsRefusedAtStartWithWhatToChange) {
    const std::string db = owner("SELECT quote_ident(current_database())");
    const std::string on = std::string(" SET ") + kReadOnly + "=on";
    const std::string reset = std::string(" RESET ") + kReadOnly;
    const std::string setting = std::string(" (") + kReadOnly + "=on): el dueño del servidor debe ejecutar ";
    const std::string rowSecurity = " tiene seguridad por filas (row level security), que limita lo que el usuario " +
                                    user + " lee y graba en ella: el dueño del servidor debe ejecutar ALTER TABLE ";
    const std::string lifted = " DISABLE ROW LEVEL SECURITY, o dar al usuario " + user + " el atributo BYPASSRLS";
    refusedUntilGranted({
        {"a read-only login", "ALTER ROLE " + user + on,
         "el usuario " + user + " está puesto en sólo lectura" + setting + "ALTER ROLE " + user + reset, false,
         "ALTER ROLE " + user + reset},
        {"a login read-only in this database", "ALTER ROLE " + user + " IN DATABASE " + db + on,
         "el usuario " + user + " está puesto en sólo lectura en la base de datos " + db + setting + "ALTER ROLE " +
             user + " IN DATABASE " + db + reset,
         false, "ALTER ROLE " + user + " IN DATABASE " + db + reset},
        // The owner's own sessions only read too: its change is a
        // transaction that writes.
        {"a read-only database", "ALTER DATABASE " + db + on,
         "la base de datos " + db + " está puesta en sólo lectura" + setting + "ALTER DATABASE " + db + reset, false,
         "BEGIN READ WRITE;ALTER DATABASE " + db + reset + ";COMMIT"},
        {"row security on a data file", "ALTER TABLE \"MESAS\" ENABLE ROW LEVEL SECURITY",
         "la tabla MESAS" + rowSecurity + "public.\"MESAS\"" + lifted, false, "ALTER ROLE " + user + " BYPASSRLS"},
        {"row security on the unit ids",
         "ALTER ROLE " + user + " NOBYPASSRLS;ALTER TABLE \"MESAS\" DISABLE ROW LEVEL SECURITY;"
         "ALTER TABLE ostrel_units ENABLE ROW LEVEL SECURITY",
         "la tabla ostrel_units" + rowSecurity + "public.ostrel_units" + lifted, false,
         "ALTER TABLE ostrel_units DISABLE ROW LEVEL SECURITY"},
        {"a first write the server refuses",
         "CREATE FUNCTION refuse_units() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RAISE EXCEPTION 'no' USING "
         "ERRCODE = '42501'; END$$;CREATE TRIGGER refuse_units BEFORE INSERT ON ostrel_units FOR EACH ROW EXECUTE "
         "FUNCTION refuse_units()",
         "el servidor de datos no admitió una grabación de prueba del usuario " + user +
             " en la tabla public.ostrel_units: el servidor de datos no da permiso al usuario de la estación",
         false, "DROP TRIGGER refuse_units ON ostrel_units"},
    });
    EXPECT_EQ(owner("SELECT count(*) FROM ostrel_units WHERE id LIKE 'prueba%'"), "0");
}

// A login whose limit leaves the station fewer connections than it holds
// (another session took one) is refused at start, told the limit and how
// to raise it; once that session ends, it starts.
TEST_F(ServerStartRefusals, ALoginAtItsConnectionLimitIsRefusedAtStartNamingTheLimit) {
    ASSERT_EQ(owner("ALTER ROLE " + user + " CONNECTION LIMIT " + std::to_string(platform::data::kStationConnections)), "");
    const std::string sessions = "SELECT count(*) FROM pg_stat_activity WHERE usename = '" + login + "'";
    {
        PGconn* other = PQconnectdb(station.c_str());
        ASSERT_EQ(PQstatus(other), CONNECTION_OK);
        const auto refused = startAs(station);
        PQfinish(other);
        ASSERT_TRUE(refused);
        const auto said = platform::data::explainServerRefusal(*refused, station);
        EXPECT_EQ(said.reason, "no se pudo conectar con " + shownLocation(station) + ": el usuario " + user +
                                   " llegó a su límite de conexiones (CONNECTION LIMIT): el dueño del servidor debe "
                                   "subirlo (ALTER ROLE " + user + " CONNECTION LIMIT …) o cerrar las conexiones que "
                                   "sobran");
        EXPECT_NE(said.detail.find("too many connections for role"), std::string::npos) << said.detail;
    }
    for (int i = 0; i < 500 && owner(sessions) != "0"; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(startAs(station), std::nullopt);
}

class ServerWorkRefusals : public StationLoginTest {};

// A station started, then the owner makes its login read-only or takes a
// right back: a unit's write (refused at the unit's first statement, or at
// the write) and a single write outside units (a table's lock record) are
// told by what the server refused, with the data layer's status for it.
TEST_F(ServerWorkRefusals, AServersRefusalIsToldForWhatItIs) {
    ASSERT_EQ(startAs(station), std::nullopt);
    const struct {
        const char* name;
        std::string refuse, cause, status, undo;
    } cases[] = {
        {"a read-only login", "ALTER ROLE " + user + " SET " + kReadOnly + "=on",
         "el servidor de datos sólo admite lectura", "94", "ALTER ROLE " + user + " RESET " + kReadOnly},
        {"a right taken back", "REVOKE INSERT ON \"MESAS\", \"BLOQUEO\" FROM " + user,
         "el servidor de datos no da permiso al usuario de la estación", "94",
         "GRANT INSERT ON \"MESAS\", \"BLOQUEO\" TO " + user},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(owner(c.refuse), "");
        platform::data::drainStorePool();  // the settings take new sessions
        DataContext context = stationContext();
        IndexedFile mesas(context, "MESAS"), locks(context, "BLOQUEO");
        ASSERT_TRUE(mesas.open(OpenMode::Update).ok());
        ASSERT_TRUE(locks.open(OpenMode::Update).ok());
        locks.keepOutsideUnits();  // as a table's lock record is written
        EXPECT_EQ(toldForAWrite(mesas, "M01"), "Problemas al grabar MESAS: " + c.cause + " (" + c.status + ")!");
        put(locks, 1, "0009");
        EXPECT_EQ(locks.write().code(), c.status);
        EXPECT_EQ(locks.problem(), c.cause);
        ASSERT_EQ(owner(c.undo), "");
    }
    EXPECT_EQ(owner("SELECT count(*) FROM \"MESAS\""), "0");
}

// A table the station works on dropped by the owner while it works (the
// unit ids' table, then a data file's): the write is told as the table
// gone, never as the connection lost, and nothing is written. Once a
// station starts again (which makes the unit ids' table) it writes again.
TEST_F(ServerWorkRefusals, ATableDroppedWhileTheStationWorksIsToldAsGone) {
    ASSERT_EQ(startAs(station), std::nullopt);
    DataContext context = stationContext();
    IndexedFile mesas(context, "MESAS");
    ASSERT_TRUE(mesas.open(OpenMode::Update).ok());
    const std::string gone =
        "Problemas al grabar MESAS: una tabla que la estación usa ya no existe en el servidor de datos (93)!";
    ASSERT_EQ(owner("DROP TABLE ostrel_units"), "");
    EXPECT_EQ(toldForAWrite(mesas, "M01"), gone);
    EXPECT_EQ(owner("SELECT count(*) FROM \"MESAS\""), "0");
    ASSERT_EQ(startAs(station), std::nullopt);
    EXPECT_EQ(toldForAWrite(mesas, "M01"), "written 00");
    ASSERT_EQ(owner("DROP TABLE \"MESAS\""), "");
    EXPECT_EQ(toldForAWrite(mesas, "M02"), gone);
}

// The owner turns row security on for a data file while the station works,
// with a policy that lets the station's login see the rows but change none:
// the rewrite of a record it read is told as the policy hiding it, not as
// the connection lost, and nothing is written; the policy gone, it writes.
TEST_F(ServerWorkRefusals, ARowHiddenByAPolicyAddedDuringWorkIsToldForWhatItIs) {
    ASSERT_EQ(startAs(station), std::nullopt);
    DataContext context = stationContext();
    IndexedFile mesas(context, "MESAS");
    ASSERT_TRUE(mesas.open(OpenMode::Update).ok());
    ASSERT_EQ(toldForAWrite(mesas, "M01"), "written 00");
    const auto rewritten = [&](const char* text) {
        platform::operation::Scope operation;
        put(mesas, 1, "M01");
        if (!mesas.read().ok()) return std::string("unread");
        put(mesas, 100, text);
        try {
            return "rewritten " + std::string(mesas.rewrite().code());
        } catch (const platform::data::WriteFailed& stopped) {
            return std::string(stopped.what());
        }
    };
    ASSERT_EQ(owner("ALTER TABLE \"MESAS\" ENABLE ROW LEVEL SECURITY;"
                    "CREATE POLICY seen ON \"MESAS\" FOR SELECT USING (true)"),
              "");
    EXPECT_EQ(rewritten("X"),
              "Problemas al grabar MESAS: una política de seguridad por filas (row level security) del servidor de "
              "datos no deja al usuario de la estación cambiar el registro (94)!");
    EXPECT_EQ(owner("SELECT count(*) FROM \"MESAS\" WHERE ver > 1"), "0");
    ASSERT_EQ(owner("DROP POLICY seen ON \"MESAS\";ALTER TABLE \"MESAS\" DISABLE ROW LEVEL SECURITY"), "");
    EXPECT_EQ(rewritten("Y"), "rewritten 00");
}

// A login that reached its connection limit while the station works: the
// unit that needs a connection more is told the server admits no more.
TEST_F(ServerWorkRefusals, ALoginAtItsConnectionLimitIsToldSo) {
    IndexedFile mesas(stationContext(), "MESAS");
    ASSERT_TRUE(mesas.open(OpenMode::Update).ok());  // the station's one connection
    platform::data::drainStorePool();
    ASSERT_EQ(owner("ALTER ROLE " + user + " CONNECTION LIMIT 1"), "");
    EXPECT_EQ(toldForAWrite(mesas, "M01"), "Problemas al grabar MESAS: el servidor de datos no admite más conexiones (91)!");
    ASSERT_EQ(owner("ALTER ROLE " + user + " CONNECTION LIMIT -1"), "");
    EXPECT_EQ(toldForAWrite(mesas, "M01"), "written 00");
}

// A unit's COMMIT that never left (the connection cut as it was about to
// be sent) is the connection lost, in its words: nothing was written.
TEST_F(ServerWorkRefusals, ACommitThatNeverLeftIsTheConnectionLost) {
    DataContext context = stationContext();
    IndexedFile mesas(context, "MESAS");
    ASSERT_TRUE(mesas.open(OpenMode::Update).ok());
    std::string told = "committed";
    {
        platform::operation::Scope operation;
        platform::data::UnitOfWork unit(context);
        put(mesas, 1, "M01");
        ASSERT_TRUE(mesas.write().ok());
        platform::data::cutNextStatement();
        try {
            told = std::string(unit.commit().code());
        } catch (const platform::data::WriteFailed& stopped) {
            told = stopped.what();
        }
    }
    EXPECT_EQ(told, "Problemas al grabar MESAS: se perdió la conexión con el servidor de datos (92)!");
    EXPECT_EQ(owner("SELECT count(*) FROM \"MESAS\""), "0");
}

// The owner gave the login statement and lock timeouts of 1 ms: the
// station starts all the same, and its write waits for the write turn
// another session holds for as long as it is held; a wait the server's
// administrator cancels is told as cancelled.
class ServerWaits : public StationLoginTest {};

TEST_F(ServerWaits, TheLoginsTimeoutsCutNoneOfTheStationsWaits) {
    ASSERT_EQ(owner("ALTER ROLE " + user + " SET statement_timeout='1ms';ALTER ROLE " + user +
                    " SET lock_timeout='1ms'"),
              "");
    EXPECT_EQ(startAs(station), std::nullopt);
    IndexedFile mesas(stationContext(), "MESAS");
    ASSERT_TRUE(mesas.open(OpenMode::Update).ok());
    const std::string turn = std::to_string(static_cast<std::int64_t>(platform::data::nameHash("w:MESAS")));
    const std::string waiting = " FROM pg_locks WHERE locktype='advisory' AND NOT granted AND database=(SELECT oid "
                                "FROM pg_database WHERE datname=current_database())";
    // The station's write of `key` while the owner holds the table's write
    // turn; `whileWaiting` runs once the write waits for it.
    const auto writeWhileHeld = [&](const char* key, const std::function<void(OwnerSession&)>& whileWaiting) {
        OwnerSession holder(dir.dataLocation());
        EXPECT_TRUE(holder.run("BEGIN;SELECT pg_advisory_xact_lock(" + turn + ")"));
        auto writing = std::async(std::launch::async, [&] { return toldForAWrite(mesas, key); });
        for (int i = 0; i < 500 && owner("SELECT count(*)" + waiting) != "1" &&
                        writing.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready;
             ++i) {
        }
        EXPECT_EQ(owner("SELECT count(*)" + waiting), "1") << "the write should wait for its turn";
        whileWaiting(holder);
        const std::string told = writing.get();
        EXPECT_TRUE(holder.run("ROLLBACK"));
        return told;
    };
    EXPECT_EQ(writeWhileHeld("M01", [](OwnerSession& holder) { EXPECT_TRUE(holder.run("COMMIT")); }), "written 00");
    EXPECT_EQ(writeWhileHeld("M02",
                             [&](OwnerSession&) {
                                 EXPECT_EQ(owner("SELECT count(pg_cancel_backend(pid))" + waiting), "1");
                             }),
              "Problemas al grabar MESAS: el servidor de datos canceló la instrucción (91)!");
    EXPECT_EQ(owner("SELECT count(*) FROM \"MESAS\""), "1");
}

}  // namespace
