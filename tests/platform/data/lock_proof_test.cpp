// The server's proof of a table's lock as the stations' logins meet it at
// start: a hardened login (no procedural language, not a superuser) works
// with a held table; a login that may not call the proof, or may not make
// it where it is missing or of another version, is refused at start with
// what the server's owner must grant; stations starting at once on a server
// moved without it make it once. They need the test server of
// scripts/test.sh (OSTREL_TEST_PG).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/data_location.h"
#include "platform/data/lock_proofs.h"
#include "platform/data/pg_store.h"
#include "platform/data/server_check.h"
#include "platform/data/unit_of_work.h"
#include "platform/operation/operation.h"
#include "tests/platform/data/server_login_support.h"

using namespace datatest;
using ostrel::testing::TempWorkdir;

namespace {

constexpr const char* kProofSignature = "ostrel_lock_proof(int8[],int8[],int8[])";

// The station's own login (server_login_support.h) and the proof made
// with the tables.
class ServerLockProof : public StationLoginTest {
protected:
    void SetUp() override {
        StationLoginTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(owner(std::string("SELECT to_regprocedure('") + kProofSignature + "') IS NOT NULL"), "t")
            << "ostrel-data makes the proof with the tables";
    }
    // The station's login holds table 0002 as a screen does and writes the
    // table record `key` in a unit, which proves the lock at its COMMIT, in
    // an operation as a screen's action is; `beforeCommit` runs between the
    // write and the COMMIT. The unit's status ("told " and the message when
    // a lock found lost stopped the action), and whether the lock was lost.
    std::string writesOnTheHeldTable(const char* key, bool& lost, const std::function<void()>& beforeCommit = {}) {
        DataContext context = stationContext();
        IndexedFile held(context, "BLOQUEO"), mesas(context, "MESAS");
        if (!held.open(OpenMode::Update).ok() || !mesas.open(OpenMode::Update).ok()) return "open";
        put(held, 1, "0002");
        if (!held.read(0, LockMode::With).ok()) return "lock " + std::string(held.statusCode());
        const auto proof = proveHeldLock(held, "perdida 0002");
        if (!proof) return "no proof";
        std::string code;
        try {
            platform::operation::Scope operation;
            UnitOfWork unit(context);
            put(mesas, 1, key);
            if (!mesas.write().ok()) return "write " + std::string(mesas.statusCode());
            if (beforeCommit) beforeCommit();
            code = unit.commit().code();
        } catch (const platform::operation::Stopped& stopped) {
            code = std::string("told ") + stopped.what();
        }
        lost = proof->lost();
        return code;
    }
    // The server ends the session that holds the station's table locks, and
    // it is gone from the server.
    void endLockSession() {
        const std::string pid = owner("SELECT pid FROM pg_locks WHERE locktype='advisory' AND objsubid=2 AND granted "
                                      "AND database=(SELECT oid FROM pg_database WHERE datname=current_database())");
        ASSERT_FALSE(pid.empty() || pid.starts_with("error")) << pid;
        ASSERT_EQ(owner("SELECT pg_terminate_backend(" + pid + ")"), "t");
        for (int i = 0; i < 500 && owner("SELECT count(*) FROM pg_stat_activity WHERE pid=" + pid) != "0"; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(owner("SELECT count(*) FROM pg_stat_activity WHERE pid=" + pid), "0");
    }
};

// A hardened server: the login may not run a block of the procedural
// language, yet it starts, and a unit on a table it holds proves the lock
// and commits; on a server whose tables an older build made, the station's
// start makes the proof first. With the lock's session ended, the same
// proof refuses the unit's COMMIT.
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
    // The proof refuses too: the lock session ended under the unit, its
    // COMMIT is refused and the lost lock told.
    bool lost = false;
    EXPECT_EQ(writesOnTheHeldTable("M03", lost, [this] { endLockSession(); }), "told perdida 0002");
    EXPECT_TRUE(lost);
    EXPECT_EQ(owner("SELECT count(*) FROM \"MESAS\""), "2");
}

// A login that may not call the proof, or may not make it where it is
// missing or another version's, is refused at start, told what the
// server's owner must grant; once granted, it starts.
TEST_F(ServerLockProof, ALoginThatMayNotCallOrMakeTheProofIsRefusedWithWhatToGrant) {
    const std::string proof = "public.ostrel_lock_proof";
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
    IndexedFile mesas(stationContext(), "MESAS");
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

// A login that may not call a lock function of the server is refused at
// start naming the grant; once granted it starts. Taken back while the
// station works, a table's lock is told as the server's refusal of the
// lock (its SQLSTATE, permission denied), never as a table another station
// holds; granted again, the same station takes the lock without a restart.
TEST_F(ServerLockProof, ALockFunctionTheLoginMayNotCallIsToldAsItselfAtStartAndAtWork) {
    const std::string function = "pg_catalog.pg_try_advisory_lock(integer, integer)";
    refusedUntilGranted({
        {"no EXECUTE on a lock function", "REVOKE EXECUTE ON FUNCTION " + function + " FROM PUBLIC",
         "el usuario " + user + " no puede tomar los bloqueos de las mesas y los registros (falta EXECUTE de "
             "pg_try_advisory_lock(integer, integer)): el dueño del servidor debe otorgar EXECUTE ON FUNCTION " +
             function + " TO " + user,
         false, "GRANT EXECUTE ON FUNCTION " + function + " TO " + user},
    });
    IndexedFile mesas(stationContext(), "MESAS");
    ASSERT_TRUE(mesas.open(OpenMode::Update).ok());
    put(mesas, 1, "M01");
    (void)mesas.write();  // there already, or written now
    ASSERT_EQ(owner("REVOKE EXECUTE ON FUNCTION " + function + " FROM PUBLIC, " + user), "");
    std::string told;
    {
        platform::operation::Scope operation;
        put(mesas, 1, "M01");
        try {
            (void)mesas.read(0, LockMode::TryWith);
        } catch (const platform::operation::Stopped& stopped) {
            told = stopped.what();
        }
    }
    EXPECT_NE(told.find("Problemas al leer MESAS: el servidor de datos rechazó el bloqueo: "), std::string::npos) << told;
    EXPECT_NE(told.find("[42501] (94)!"), std::string::npos) << told;
    EXPECT_EQ(told.find("bloqueado por otra estación"), std::string::npos) << told;
    // The data tool's locking read is told the same, never as 99.
    const auto read = runTool(dir, {"--data", station, "read", "MESAS", "M01", "--lock"}, "", true);
    EXPECT_EQ(read.exit, 1) << read.out;
    EXPECT_NE(read.out.find("94"), std::string::npos) << read.out;
    EXPECT_NE(read.out.find("el servidor de datos rechazó el bloqueo"), std::string::npos) << read.out;
    ASSERT_EQ(owner("GRANT EXECUTE ON FUNCTION " + function + " TO " + user), "");
    put(mesas, 1, "M01");
    EXPECT_EQ(mesas.read(0, LockMode::With).code(), "00");
}

}  // namespace
