// The server's proof of a table's lock as the stations' logins meet it at
// start: a hardened login (no procedural language, not a superuser) works
// with a held table; a login that may not call the proof, or may not make
// it where it is missing or of another version, is refused at start with
// what the server's owner must grant; stations starting at once on a server
// moved without it make it once. They need the test server of
// scripts/test.sh (OSTREL_TEST_PG).
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "platform/data/data_location.h"
#include "platform/data/lock_proofs.h"
#include "platform/data/pg_store.h"
#include "platform/data/server_check.h"
#include "platform/data/unit_of_work.h"
#include "tests/platform/data/data_test_support.h"

using namespace datatest;
using ostrel::testing::TempWorkdir;

namespace {

constexpr const char* kProofSignature = "ostrel_lock_proof(int8[],int8[],int8[])";

// The answer of `sql` on the test's database as `location`'s login: its
// first value, or "error " and the SQLSTATE.
std::string answerAs(const std::string& location, const std::string& sql) {
    PGconn* conn = PQconnectdb(location.c_str());
    PGresult* r = PQexec(conn, sql.c_str());
    std::string answer;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0) answer = PQgetvalue(r, 0, 0);
    else if (PQresultStatus(r) != PGRES_COMMAND_OK) answer = std::string("error ") + PQresultErrorField(r, PG_DIAG_SQLSTATE);
    PQclear(r);
    PQfinish(conn);
    return answer;
}

// A database whose tables the server's superuser made (as the owner runs
// ostrel-data), and a station login of its own: no superuser, no
// procedural language, the rights a station needs on the tables and the
// schema (a station makes its scratch tables).
class ServerLockProof : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onServer()) GTEST_SKIP() << "sin servidor de pruebas (OSTREL_TEST_PG)";
        ASSERT_EQ(runTool(dir, {"load", "BLOQUEO"}, " 0002\r\n").exit, 0);
        ASSERT_EQ(owner(std::string("SELECT to_regprocedure('") + kProofSignature + "') IS NOT NULL"), "t")
            << "ostrel-data makes the proof with the tables";
        {
            IndexedFile mesas(contextFor(dir), "MESAS");
            ASSERT_TRUE(mesas.open(OpenMode::Create).ok());
        }
        login = "cajero_" + dir.dataLocation().substr(dir.dataLocation().rfind('/') + 1);
        ASSERT_TRUE(ostrel::testing::onTestServer("CREATE ROLE \"" + login + "\" LOGIN"));
        ASSERT_EQ(owner("REVOKE USAGE ON LANGUAGE plpgsql FROM PUBLIC;"
                        "GRANT CREATE ON SCHEMA public TO \"" + login + "\";"
                        "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO \"" + login + "\";"
                        "GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO \"" + login + "\""),
                  "");
        const std::string& location = dir.dataLocation();
        station = location.substr(0, location.find("postgres@")) + login + "@" +
                  location.substr(location.find("postgres@") + 9);
    }
    void TearDown() override {
        if (login.empty()) return;
        drainStorePool();
        owner("DROP OWNED BY \"" + login + "\"");
        ostrel::testing::onTestServer("DROP ROLE IF EXISTS \"" + login + "\"");
    }
    std::string owner(const std::string& sql) { return answerAs(dir.dataLocation(), sql); }
    std::optional<std::string> startAs(const std::string& location) {
        return checkServer(location, contextFor(dir).catalogue.get());
    }
    // What the station's login is refused at start for, once the owner took
    // a right back, and what makes it start: the owner's own start, what
    // the owner grants, or both; in order, each case starting where the one
    // before was granted.
    struct Refusal {
        const char* name;
        std::string refuse;  // on the owner's side
        std::string said;    // in the refusal
        bool ownerStarts;
        std::string grant;
    };
    void refusedUntilGranted(const std::vector<Refusal>& cases) {
        for (const Refusal& c : cases) {
            SCOPED_TRACE(c.name);
            ASSERT_EQ(owner(c.refuse), "");
            const auto refused = startAs(station);
            ASSERT_TRUE(refused);
            EXPECT_NE(refused->find(shownLocation(station) + ": " + c.said), std::string::npos) << *refused;
            if (c.ownerStarts) {
                EXPECT_EQ(startAs(dir.dataLocation()), std::nullopt);
            }
            if (!c.grant.empty()) {
                ASSERT_EQ(owner(c.grant), "");
            }
            EXPECT_EQ(startAs(station), std::nullopt);
        }
    }
    // The station's login holds table 0002 as a screen does and writes the
    // table record `key` in a unit, which proves the lock at its COMMIT:
    // the unit's status, and whether the lock was found lost.
    std::string writesOnTheHeldTable(const char* key, bool& lost) {
        DataContext context = contextFor(dir);
        context.location = station;
        IndexedFile held(context, "BLOQUEO"), mesas(context, "MESAS");
        if (!held.open(OpenMode::Update).ok() || !mesas.open(OpenMode::Update).ok()) return "open";
        put(held, 1, "0002");
        if (!held.read(0, LockMode::With).ok()) return "lock " + std::string(held.statusCode());
        const auto proof = proveHeldLock(held, "perdida 0002");
        if (!proof) return "no proof";
        UnitOfWork unit(context);
        put(mesas, 1, key);
        if (!mesas.write().ok()) return "write " + std::string(mesas.statusCode());
        const std::string code(unit.commit().code());
        lost = proof->lost();
        return code;
    }

    TempWorkdir dir;
    std::string login;    // the station's login
    std::string station;  // the data location as that login
};

// The issue of a hardened server: the login may not run a block of the
// procedural language, yet it starts, and a unit on a table it holds
// proves the lock and commits; on a server whose tables an older build
// made, the station's start makes the proof first.
TEST_F(ServerLockProof, AHardenedLoginStartsAndCommitsOnAHeldTable) {
    ASSERT_EQ(answerAs(station, "DO $$BEGIN END$$"), "error 42501") << "the login should be hardened";
    for (const bool movedEarlier : {false, true}) {
        SCOPED_TRACE(movedEarlier ? "tables made by an older build" : "tables made with the proof");
        if (movedEarlier) {
            ASSERT_EQ(owner(std::string("DROP FUNCTION ") + kProofSignature), "");
        }
        EXPECT_EQ(startAs(station), std::nullopt);
        EXPECT_EQ(answerAs(station, std::string("SELECT to_regprocedure('") + kProofSignature + "') IS NOT NULL"), "t");
        bool lost = true;
        EXPECT_EQ(writesOnTheHeldTable(movedEarlier ? "M02" : "M01", lost), "00");
        EXPECT_FALSE(lost);
    }
    EXPECT_EQ(owner("SELECT count(*) FROM \"MESAS\""), "2");
}

// A login that may not call the proof, or may not make it where it is
// missing or another version's, is refused at start, told what the
// server's owner must grant; once granted, it starts.
TEST_F(ServerLockProof, ALoginThatMayNotCallOrMakeTheProofIsRefusedWithWhatToGrant) {
    const std::string proof = "public.ostrel_lock_proof";
    const std::string user = "\"" + login + "\"";
    refusedUntilGranted({
        {"no EXECUTE", std::string("REVOKE EXECUTE ON FUNCTION ") + kProofSignature + " FROM PUBLIC",
         "el usuario " + user + " no puede ejecutar la función " + proof +
             ", con la que cada estación prueba sus bloqueos al grabar: el dueño del servidor debe otorgar EXECUTE "
             "ON FUNCTION " + proof + "(int8[], int8[], int8[]) TO " + user,
         false, std::string("GRANT EXECUTE ON FUNCTION ") + kProofSignature + " TO " + user},
        {"another version", std::string("CREATE OR REPLACE FUNCTION ") + kProofSignature +
                                " RETURNS boolean LANGUAGE sql AS 'SELECT true'",
         "la función " + proof + ", con la que cada estación prueba sus bloqueos al grabar, es de otra versión de "
             "Ostrel y el usuario " + user + " no puede reemplazarla",
         true, ""},
        {"missing, no CREATE",
         std::string("DROP FUNCTION ") + kProofSignature + ";REVOKE CREATE ON SCHEMA public FROM " + user,
         "falta la función " + proof + ", con la que cada estación prueba sus bloqueos al grabar, y el usuario " +
             user + " no puede crearla: el dueño del servidor debe otorgar CREATE ON SCHEMA public TO " + user,
         false, "GRANT CREATE ON SCHEMA public TO " + user},
    });
}

// A login on the server's default privileges for a role that does not own
// the schema (no CREATE on it, as PostgreSQL 15 makes it), with the rights
// on the tables: the station either starts and writes, or is refused at
// start with the grant the owner must give, never a station that starts
// and fails every write. So for every right a write needs: the schema's
// (the station makes its scratch tables there), the table of unit ids'
// (every unit writes its id), a data file's; and on a server an older
// build made without the table of unit ids, only a login that may make it
// starts. Once started, no write of the station makes a table: CREATE taken
// back, it still writes.
TEST_F(ServerLockProof, ALoginOnTheDefaultPrivilegesStartsAndWritesOrIsRefusedAtStart) {
    const std::string user = "\"" + login + "\"";
    const std::string units = "public.ostrel_units";
    refusedUntilGranted({
        {"no CREATE on the schema", "REVOKE CREATE ON SCHEMA public FROM PUBLIC, " + user,
         "el usuario " + user + " no puede crear en el esquema public las tablas de trabajo de cada estación "
             "(falta CREATE): el dueño del servidor debe otorgar CREATE ON SCHEMA public TO " + user,
         false, "GRANT CREATE ON SCHEMA public TO " + user},
        {"no DELETE on the unit ids", "REVOKE DELETE ON " + units + " FROM " + user,
         "el usuario " + user + " no puede anotar sus grabaciones en la tabla " + units +
             " (falta DELETE): el dueño del servidor debe otorgar SELECT, INSERT, DELETE ON TABLE " + units + " TO " +
             user,
         false, "GRANT DELETE ON " + units + " TO " + user},
        {"no UPDATE on a data file", "REVOKE UPDATE ON \"MESAS\" FROM " + user,
         "el usuario " + user + " no puede grabar la tabla MESAS (falta UPDATE): el dueño del servidor debe otorgar "
             "SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO " + user +
             " y USAGE ON ALL SEQUENCES IN SCHEMA public TO " + user,
         false, "GRANT UPDATE ON \"MESAS\" TO " + user},
        {"no table of unit ids, no CREATE", "DROP TABLE " + units + ";REVOKE CREATE ON SCHEMA public FROM " + user,
         "falta la tabla " + units + ", en la que cada estación anota sus grabaciones, y el usuario " + user +
             " no puede crearla: el dueño del servidor debe otorgar CREATE ON SCHEMA public TO " + user,
         // The table the owner's start makes is the owner's.
         true, "GRANT SELECT, INSERT, DELETE ON " + units + " TO " + user + ";GRANT CREATE ON SCHEMA public TO " + user},
    });

    // Started, it writes with CREATE taken back: a unit on a held table, a
    // single write of its own, on connections new to the station.
    ASSERT_EQ(owner("INSERT INTO " + units + "(id, at) VALUES('vieja', now() - interval '8 days')"), "");
    EXPECT_EQ(startAs(station), std::nullopt);
    EXPECT_EQ(owner("SELECT count(*) FROM " + units + " WHERE id = 'vieja'"), "0") << "old ids forgotten at start";
    ASSERT_EQ(owner("REVOKE CREATE ON SCHEMA public FROM " + user), "");
    drainStorePool();
    bool lost = true;
    EXPECT_EQ(writesOnTheHeldTable("M01", lost), "00");
    EXPECT_FALSE(lost);
    DataContext context = contextFor(dir);
    context.location = station;
    IndexedFile mesas(context, "MESAS");
    ASSERT_TRUE(mesas.open(OpenMode::Update).ok());
    put(mesas, 1, "M02");
    EXPECT_TRUE(mesas.write().ok()) << mesas.statusCode();
    put(mesas, 1, "M01");
    ASSERT_EQ(mesas.read(0, LockMode::With).code(), "00");
    put(mesas, 100, "X");
    EXPECT_TRUE(mesas.rewrite().ok()) << mesas.statusCode();
    EXPECT_EQ(owner("SELECT count(*) FROM \"MESAS\""), "2");
}

// Stations starting at once on a server moved without the proof: each
// starts, and the proof is made once (no start fails on another's making).
TEST_F(ServerLockProof, StationsStartingAtOnceMakeTheProofOnce) {
    ASSERT_EQ(owner(std::string("DROP FUNCTION ") + kProofSignature), "");
    std::vector<std::future<std::optional<std::string>>> starts;
    for (int i = 0; i < 8; ++i)
        starts.push_back(std::async(std::launch::async, [this, i] { return startAs(i % 2 ? station : dir.dataLocation()); }));
    for (auto& start : starts) EXPECT_EQ(start.get(), std::nullopt);
    EXPECT_EQ(owner("SELECT count(*) FROM pg_proc WHERE proname = 'ostrel_lock_proof'"), "1");
}

}  // namespace
