// A server whose messages are Spanish (lc_messages es_VE.UTF-8, what initdb
// gives a server installed with a Venezuelan locale): its refusals of a
// connection are told as a server in C has them told, and a refusal for
// connections during work is still told as one. They need the Spanish test
// server of scripts/test_server.sh (OSTREL_TEST_PG_ES) and skip without it;
// its changes are transactions that write, as another test there makes
// every login read-only for a moment (server_owner_refusals_test.cpp).
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/data/data_location.h"
#include "platform/data/server_check.h"
#include "platform/data/server_refusal.h"
#include "platform/data/server_states.h"

namespace {

// The first value `sql` answers as `location`'s login, or "error".
std::string answer(const std::string& location, const std::string& sql) {
    PGconn* conn = PQconnectdb(location.c_str());
    PGresult* r = PQexec(conn, sql.c_str());
    std::string value = "error";
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0) value = PQgetvalue(r, 0, 0);
    else if (PQresultStatus(r) == PGRES_COMMAND_OK) value = "";
    PQclear(r);
    PQfinish(conn);
    return value;
}

class ServerSpanishRefusals : public ::testing::Test {
protected:
    void SetUp() override {
        const char* spanish = std::getenv("OSTREL_TEST_PG_ES");
        if (!spanish || !*spanish)
            GTEST_SKIP() << "sin servidor en español (OSTREL_TEST_PG_ES): scripts/test_server.sh lo arranca donde "
                            "puede hacer el locale es_VE.UTF-8";
        server = spanish;
        ASSERT_EQ(answer(as("postgres", "postgres"), "SHOW lc_messages"), "es_VE.UTF-8");
    }
    // The Spanish server's location for `login` and `database`.
    std::string as(const std::string& login, const std::string& database) const {
        const auto at = server.find("postgres@");
        return server.substr(0, at) + login + "@" + server.substr(at + 9) + "/" + database;
    }
    // What the start-up check tells for `location`, and libpq's words.
    platform::data::ServerRefusal refused(const std::string& location) {
        const auto refusal = platform::data::checkServer(location, nullptr);
        if (!refusal) return {"admitida", {}};
        return platform::data::explainServerRefusal(*refusal, location);
    }
    std::string server;
};

// A missing database, an unknown login and a login at its connection limit
// are each told by what they are, as on a server in C; the limit, met
// during work, is a refusal for connections too. The login made for it is
// dropped and leaves no session.
TEST_F(ServerSpanishRefusals, ARefusedConnectionIsToldAsOnAServerInC) {
    const std::string suffix = std::to_string(::getpid());
    const std::string database = "nodb_" + suffix, nobody = "nobody_" + suffix, limited = "cajero_" + suffix;
    const auto opening = [](const std::string& location) {
        return "no se pudo conectar con " + platform::data::shownLocation(location) + ": ";
    };
    {
        const std::string location = as("postgres", database);
        const auto said = refused(location);
        EXPECT_EQ(said.reason, opening(location) + "la base de datos \"" + database + "\" no existe en el servidor de datos");
        EXPECT_NE(said.detail.find("no existe la base de datos"), std::string::npos) << said.detail;
    }
    {
        const std::string location = as(nobody, "postgres");
        const auto said = refused(location);
        EXPECT_EQ(said.reason, opening(location) + "el usuario \"" + nobody + "\" no existe en el servidor de datos");
        EXPECT_NE(said.detail.find("no existe el rol"), std::string::npos) << said.detail;
    }
    ASSERT_EQ(answer(as("postgres", "postgres"),
                     "BEGIN READ WRITE;CREATE ROLE " + limited + " LOGIN CONNECTION LIMIT 1;COMMIT"), "");
    {
        const std::string location = as(limited, "postgres");
        PGconn* other = PQconnectdb(location.c_str());
        ASSERT_EQ(PQstatus(other), CONNECTION_OK);
        const auto said = refused(location);
        PQfinish(other);
        EXPECT_EQ(said.reason, opening(location) + "el usuario \"" + limited +
                                   "\" llegó a su límite de conexiones (CONNECTION LIMIT): el dueño del servidor debe "
                                   "subirlo (ALTER ROLE \"" + limited + "\" CONNECTION LIMIT …) o cerrar las "
                                   "conexiones que sobran");
        EXPECT_NE(said.detail.find("demasiadas conexiones para el rol"), std::string::npos) << said.detail;
        const auto atWork = platform::data::unconnectedRefusal(said.detail);
        EXPECT_EQ(atWork.code, platform::data::StoreCode::Busy);
        EXPECT_EQ(atWork.cause, "el servidor de datos no admite más conexiones");
    }
    const std::string sessions = "SELECT count(*) FROM pg_stat_activity WHERE usename = '" + limited + "'";
    for (int i = 0; i < 500 && answer(as("postgres", "postgres"), sessions) != "0"; ++i)
        answer(as("postgres", "postgres"), "SELECT pg_sleep(0.01)");
    EXPECT_EQ(answer(as("postgres", "postgres"), "BEGIN READ WRITE;DROP ROLE " + limited + ";COMMIT"), "");
    EXPECT_EQ(answer(as("postgres", "postgres"), "SELECT count(*) FROM pg_roles WHERE rolname LIKE '%_" + suffix + "'"),
              "0");
}

}  // namespace
