// What the server's owner set that a station must not be told in other
// words: a search_path that hides the data files or puts another schema
// first, a missing grant (also one a NOINHERIT login has only through a
// role), all logins read-only, an owner's trigger that raises during work,
// and a serializable default. Each is set, told in its words or worked
// with, undone, and checked to leave nothing. They need the test server of
// scripts/test.sh (OSTREL_TEST_PG).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/data/data_location.h"
#include "platform/data/pg_connection.h"
#include "platform/data/server_refusal.h"
#include "tests/platform/data/server_login_support.h"

using namespace datatest;

namespace {

class ServerOwnerRefusals : public StationLoginTest {};

// Refused at start naming what the owner set and the command that undoes
// it; once undone (or granted), the station starts.
TEST_F(ServerOwnerRefusals, WhatTheOwnerSetIsNamedAtStartWithItsUndo) {
    const std::string db = owner("SELECT quote_ident(current_database())");
    const std::string schema = owner("SELECT lower('otro_" + login.substr(login.find('_') + 1) + "')");
    const std::string path = "el search_path del usuario " + user + " (search_path=";
    const std::string tables = "el dueño del servidor debe otorgar SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN "
                               "SCHEMA public TO " + user + " y USAGE ON ALL SEQUENCES IN SCHEMA public TO " + user;
    const std::string group = user.substr(0, user.size() - 1) + "_grupo\"";
    refusedUntilGranted({
        {"an empty search_path", "ALTER ROLE " + user + " SET search_path = ''",
         path + "\"\") no nombra ningún esquema que exista, y la estación no encuentra en él sus tablas (los archivos "
                "de datos están en el esquema public): el dueño del servidor debe ejecutar ALTER ROLE " + user +
             " RESET search_path",
         false, "ALTER ROLE " + user + " RESET search_path"},
        {"another schema first",
         "CREATE SCHEMA " + schema + " AUTHORIZATION " + user + ";ALTER DATABASE " + db + " SET search_path = " +
             schema + ", public",
         path + schema + ", public) pone el esquema " + schema + " antes que public, donde están los archivos de "
                "datos, y la estación haría sus tablas apartadas de ellos: el dueño del servidor debe ejecutar ALTER "
                "DATABASE " + db + " RESET search_path",
         false, "ALTER DATABASE " + db + " RESET search_path;DROP SCHEMA " + schema},
        {"no SELECT on the list of files", "REVOKE SELECT ON ostrel_files FROM " + user,
         "el usuario " + user + " no puede leer la tabla public.ostrel_files, la lista de los archivos de datos: " + tables,
         false, "GRANT SELECT ON ostrel_files TO " + user},
        {"the rights only through a role of a NOINHERIT login",
         "CREATE ROLE " + group + ";GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO " + group +
             ";REVOKE SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public FROM " + user + ";GRANT " + group +
             " TO " + user + ";ALTER ROLE " + user + " NOINHERIT",
         "el usuario " + user + " no puede anotar sus grabaciones en la tabla public.ostrel_units (falta SELECT, "
                                "INSERT, DELETE)",
         false, "ALTER ROLE " + user + " INHERIT"},
    });
    EXPECT_EQ(owner("DROP OWNED BY " + group + ";DROP ROLE " + group), "");
    EXPECT_EQ(owner("SELECT count(*) FROM pg_namespace WHERE nspname LIKE 'otro_%'"), "0");
    EXPECT_EQ(owner("SELECT count(*) FROM pg_db_role_setting WHERE setdatabase = (SELECT oid FROM pg_database WHERE "
                    "datname = current_database())"),
              "0");
}

// A schema named as the login, under the server's default search_path
// ("$user", public) that puts it first: the refusal names a command that
// changes it (the setting is at its usual value already); run, the station
// starts.
TEST_F(ServerOwnerRefusals, ASchemaNamedAsTheLoginIsRefusedWithACommandThatChangesIt) {
    const std::string db = owner("SELECT quote_ident(current_database())");
    const std::string setting = "ALTER ROLE " + user + " IN DATABASE " + db + " SET search_path = public";
    refusedUntilGranted({
        {"a schema named as the login", "CREATE SCHEMA " + user + " AUTHORIZATION " + user,
         "el search_path del usuario " + user + " (search_path=\"$user\", public) pone el esquema " + user +
             " antes que public, donde están los archivos de datos, y la estación haría sus tablas apartadas de "
             "ellos: el dueño del servidor debe ejecutar " + setting,
         false, setting},
    });
    EXPECT_EQ(owner("ALTER ROLE " + user + " IN DATABASE " + db + " RESET search_path;DROP SCHEMA " + user), "");
}

// During work: an owner's trigger that raises refuses the write in its
// words, nothing written; a serializable default is not the station's,
// whose connections stay read committed.
TEST_F(ServerOwnerRefusals, DuringWorkTheOwnersTriggerAndIsolationAreTheirOwn) {
    const std::string db = owner("SELECT quote_ident(current_database())");
    ASSERT_EQ(owner("CREATE FUNCTION refuse_tables() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RAISE EXCEPTION "
                    "'mesa cerrada'; END$$;CREATE TRIGGER refuse_tables BEFORE INSERT ON \"MESAS\" FOR EACH ROW "
                    "EXECUTE FUNCTION refuse_tables();ALTER DATABASE " + db +
                    " SET default_transaction_isolation = 'serializable'"),
              "");
    ASSERT_EQ(startAs(station), std::nullopt);
    {
        IndexedFile mesas(stationContext(), "MESAS");
        ASSERT_TRUE(mesas.open(OpenMode::Update).ok());
        EXPECT_EQ(toldForAWrite(mesas, "M01"),
                  "Problemas al grabar MESAS: una regla del dueño del servidor de datos rechazó la grabación (94)!");
        ASSERT_EQ(owner("DROP TRIGGER refuse_tables ON \"MESAS\";DROP FUNCTION refuse_tables()"), "");
        EXPECT_EQ(toldForAWrite(mesas, "M02"), "written 00");
    }
    std::string error;
    auto conn = platform::data::PgConnection::connect(station, error);
    ASSERT_TRUE(conn) << error;
    EXPECT_EQ(std::string(conn->command("SHOW transaction_isolation").bytes(0, 0)), "read committed");
    conn.reset();
    ASSERT_EQ(owner("ALTER DATABASE " + db + " RESET default_transaction_isolation"), "");
    EXPECT_EQ(owner("SELECT count(*) FROM \"MESAS\""), "1");
}

// A statement of the start-up check the server refuses (a function the
// owner took from every login) is told by its SQLSTATE, not as a server that
// did not answer; once given back, the station starts.
TEST_F(ServerOwnerRefusals, AStartUpStatementRefusedIsToldByItsState) {
    const std::string function = "pg_catalog.pg_backend_pid()";
    ASSERT_EQ(owner("REVOKE EXECUTE ON FUNCTION " + function + " FROM PUBLIC"), "");
    const auto refused = startAs(station);
    ASSERT_EQ(owner("GRANT EXECUTE ON FUNCTION " + function + " TO PUBLIC"), "");
    ASSERT_TRUE(refused);
    const auto said = platform::data::explainServerRefusal(*refused, station);
    EXPECT_EQ(said.reason, "no se pudo consultar " + platform::data::shownLocation(station) +
                               ": el servidor de datos no da permiso al usuario de la estación");
    EXPECT_NE(said.detail.find("SQLSTATE 42501"), std::string::npos) << said.detail;
    EXPECT_EQ(startAs(station), std::nullopt);
}

// The test server every other test shares cannot have all its logins made
// read-only: the Spanish server of scripts/test_server.sh, which no other
// test writes, stands for it (its language changes nothing here).

class ServerEveryLogin : private OnAServerOfItsOwn, public StationLoginTest {
protected:
    ServerEveryLogin() : OnAServerOfItsOwn("OSTREL_TEST_PG_ES") {}
};

// ALTER ROLE ALL SET default_transaction_read_only: told with the command
// that undoes it; the owner's own sessions only read too, so its undo is a
// transaction that writes.
TEST_F(ServerEveryLogin, AllLoginsReadOnlyIsToldWithTheUndoOfAllLogins) {
    refusedUntilGranted({
        {"every login read-only", "ALTER ROLE ALL SET default_transaction_read_only = on",
         "todos los usuarios están puestos en sólo lectura (default_transaction_read_only=on): el dueño del servidor "
         "debe ejecutar ALTER ROLE ALL RESET default_transaction_read_only",
         false, "BEGIN READ WRITE;ALTER ROLE ALL RESET default_transaction_read_only;COMMIT"},
    });
    EXPECT_EQ(owner("SELECT count(*) FROM pg_db_role_setting WHERE setrole = 0 AND setdatabase = 0"), "0");
}

}  // namespace
