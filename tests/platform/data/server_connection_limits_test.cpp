// A station's connections against the limits the server's owner set: a
// station takes its three connections when it starts, so a login or a
// database whose limit it would meet during work is refused at start
// naming the limit; a lock session the server refuses during work is told
// as the server's refusal, never as a table another station holds; and a
// lost answer is settled on the station's own connections, with none to
// spare. They need the test server of scripts/test.sh (OSTREL_TEST_PG).
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <string>
#include <vector>

#include "platform/data/data_location.h"
#include "platform/data/failure.h"
#include "platform/data/pg_store.h"
#include "platform/data/server_connections.h"
#include "platform/data/server_refusal.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"
#include "tests/platform/data/server_login_support.h"

using namespace datatest;

namespace {

class ServerConnectionLimits : public StationLoginTest {
protected:
    std::string limitReason(const std::string& what, const std::string& raise) {
        return "no se pudo conectar con " + platform::data::shownLocation(station) + ": " + what +
               " llegó a su límite de conexiones (CONNECTION LIMIT): el dueño del servidor debe subirlo (" + raise +
               " CONNECTION LIMIT …) o cerrar las conexiones que sobran";
    }
};

// A login or a database that admits fewer connections than a station
// holds is refused at start, named with how to raise it; once raised the
// station starts, and once it ends nothing of it is left on the server.
TEST_F(ServerConnectionLimits, ALimitBelowTheStationsConnectionsIsRefusedAtStartNamingIt) {
    const std::string db = owner("SELECT quote_ident(current_database())");
    const struct {
        const char* name;
        std::string limit, reason, undo;
    } cases[] = {
        {"the login's", "ALTER ROLE " + user + " CONNECTION LIMIT 2",
         limitReason("el usuario " + user, "ALTER ROLE " + user), "ALTER ROLE " + user + " CONNECTION LIMIT -1"},
        {"the database's", "ALTER DATABASE " + db + " CONNECTION LIMIT 2",
         limitReason("la base de datos " + db, "ALTER DATABASE " + db), "ALTER DATABASE " + db + " CONNECTION LIMIT -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(owner(c.limit), "");
        const auto refused = startAs(station);
        ASSERT_TRUE(refused);
        const auto said = platform::data::explainServerRefusal(*refused, station);
        EXPECT_EQ(said.reason, c.reason);
        EXPECT_EQ(sessionsLeft(), "0");
        ASSERT_EQ(owner(c.undo), "");
        EXPECT_EQ(startAs(station), std::nullopt);
        EXPECT_EQ(owner("SELECT count(*) FROM pg_stat_activity WHERE usename = '" + login + "'"),
                  std::to_string(platform::data::kStationConnections));
        EXPECT_EQ(sessionsLeft(), "0");
    }
}

// A station that started (the lock session not yet taken, as a station of
// an older build), then the login meets its limit: the table's locking read
// is told as the server's refusal, and nobody holds the table.
TEST_F(ServerConnectionLimits, ALockSessionRefusedForConnectionsIsNeverAHeldRecord) {
    IndexedFile locks(stationContext(), "BLOQUEO");
    ASSERT_TRUE(locks.open(OpenMode::Update).ok());
    ASSERT_EQ(owner("ALTER ROLE " + user + " CONNECTION LIMIT 1"), "");
    std::string told = "granted";
    {
        platform::operation::Scope operation;
        put(locks, 0, " 0002");
        try {
            told = std::string(locks.read(0, LockMode::With).code());
        } catch (const platform::data::FileFailed& stopped) {
            told = stopped.what();
        }
    }
    EXPECT_EQ(told, "Problemas al leer BLOQUEO: el servidor de datos no admite más conexiones (91)!");
    ASSERT_EQ(owner("ALTER ROLE " + user + " CONNECTION LIMIT -1"), "");
    {
        platform::operation::Scope operation;
        put(locks, 0, " 0002");
        EXPECT_EQ(locks.read(0, LockMode::With).code(), "00");
    }
    ASSERT_TRUE(locks.close().ok());
    EXPECT_EQ(sessionsLeft(), "0");
}

// The login admits exactly the station's connections: a unit's commit whose
// answer is lost is settled on them (the write was made): no connection
// beyond the three it took at start is made.
TEST_F(ServerConnectionLimits, ALostAnswerIsSettledOnTheStationsOwnConnections) {
    ASSERT_EQ(owner("ALTER ROLE " + user + " CONNECTION LIMIT " +
                    std::to_string(platform::data::kStationConnections)),
              "");
    ASSERT_EQ(startAs(station), std::nullopt);
    const std::string ofTheLogin = " FROM pg_stat_activity WHERE usename = '" + login + "'";
    const std::string held = owner("SELECT string_agg(pid::text, ',')" + ofTheLogin);
    DataContext context = stationContext();
    IndexedFile mesas(context, "MESAS");
    ASSERT_TRUE(mesas.open(OpenMode::Update).ok());  // the connection the stores share
    platform::log::Capture log;
    std::string told;
    {
        platform::operation::Scope operation;
        platform::data::UnitOfWork unit(context);  // the unit's connection
        put(mesas, 1, "M01");
        ASSERT_TRUE(mesas.write().ok());
        platform::data::loseNextCommitAnswer();
        try {
            told = "written " + std::string(unit.commit().code());
        } catch (const platform::data::FileFailed& stopped) {
            told = stopped.what();
        }
    }
    EXPECT_EQ(told, "written 00") << log.text();
    EXPECT_TRUE(log.contains("el servidor la grabó")) << log.text();
    EXPECT_EQ(owner("SELECT count(*) FROM \"MESAS\""), "1");
    // The settling took none beyond those the station held from its start.
    EXPECT_EQ(owner("SELECT count(*)" + ofTheLogin + " AND pid NOT IN (" + held + ")"), "0");
    ASSERT_TRUE(mesas.close().ok());
    ASSERT_EQ(owner("ALTER ROLE " + user + " CONNECTION LIMIT -1"), "");
    EXPECT_EQ(sessionsLeft(), "0");
}

// A server of 8 connections, 3 kept for the superuser (scripts/
// test_server.sh): stations of its own.
class ServerSlots : private OnAServerOfItsOwn, public StationLoginTest {
protected:
    ServerSlots() : OnAServerOfItsOwn("OSTREL_TEST_PG_SMALL") {}
};

// Other sessions leave the server two connections short of a station's: the
// station is refused at start naming max_connections, and the sessions
// working go on; once one ends, the station starts.
TEST_F(ServerSlots, AServerWithItsSlotsAllButTakenRefusesTheStationThatWouldStarveOthers) {
    platform::data::drainStorePool();
    const std::string others = "SELECT count(*) FROM pg_stat_activity WHERE backend_type = 'client backend' AND pid <> "
                               "pg_backend_pid()";
    for (int i = 0; i < 500 && owner(others) != "0"; ++i) owner("SELECT pg_sleep(0.01)");
    ASSERT_EQ(owner(others), "0");
    const int open = std::stoi(owner("SELECT current_setting('max_connections')::int - "
                                     "current_setting('superuser_reserved_connections')::int"));
    std::vector<PGconn*> working;
    for (int i = 0; i < open - (platform::data::kStationConnections - 1); ++i) {
        working.push_back(PQconnectdb(station.c_str()));
        ASSERT_EQ(PQstatus(working.back()), CONNECTION_OK) << PQerrorMessage(working.back());
    }
    const auto refused = startAs(station);
    ASSERT_TRUE(refused);
    const auto said = platform::data::explainServerRefusal(*refused, station);
    EXPECT_EQ(said.reason, "no se pudo conectar con " + platform::data::shownLocation(station) +
                               ": el servidor de datos llegó a su máximo de conexiones (max_connections): el dueño "
                               "del servidor debe subirlo o cerrar las conexiones que sobran");
    EXPECT_NE(said.detail.find("remaining connection slots are reserved"), std::string::npos) << said.detail;
    for (PGconn* session : working) {
        PGresult* r = PQexec(session, "SELECT 1");
        EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << "a working session starved";
        PQclear(r);
    }
    PQfinish(working.back());
    working.pop_back();
    for (int i = 0; i < 500 && owner(others) != std::to_string(working.size()); ++i) owner("SELECT pg_sleep(0.01)");
    EXPECT_EQ(startAs(station), std::nullopt);
    for (PGconn* session : working) PQfinish(session);
    EXPECT_EQ(sessionsLeft(), "0");
}

}  // namespace
