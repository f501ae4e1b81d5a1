// A server whose messages are in a language of its owner's (lc_messages
// es_VE.UTF-8, what initdb gives a server installed with a Venezuelan
// locale, and German and French): its refusals of a connection are told as
// a server in C has them told, by the SQLSTATE and the names, never by its
// words; a refusal for connections during work is still told as one. They
// need the servers of scripts/test_server.sh (OSTREL_TEST_PG,
// OSTREL_TEST_PG_ES, _DE, _FR) and skip without them; their changes are
// transactions that write, as another test there makes every login
// read-only for a moment (server_owner_refusals_test.cpp).
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "platform/data/data_location.h"
#include "platform/data/server_check.h"
#include "platform/data/server_refusal.h"
#include "platform/data/server_states.h"
#include "tests/support/case_name.h"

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

struct Language {
    const char* name;
    const char* variable;  // the server's (scripts/test_server.sh)
    const char* messages;  // its lc_messages; nullptr: whatever the shared server has
};

void PrintTo(const Language& l, std::ostream* os) { *os << l.name; }

class ServerLanguageRefusals : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        const char* location = std::getenv(GetParam().variable);
        if (!location || !*location)
            GTEST_SKIP() << "sin el servidor " << GetParam().variable
                         << ": scripts/test_server.sh lo arranca donde puede hacer su locale";
        server = location;
        if (GetParam().messages) {
            ASSERT_EQ(answer(as("postgres", "postgres"), "SHOW lc_messages"), GetParam().messages);
        }
    }
    // The server's location for `login` and `database`.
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
// are each told by what they are, in the same words whatever the server's
// language (an unknown login with the server's own text: one that may not
// log in has its SQLSTATE); the limit, met during work, is a refusal for
// connections too. The login made for it is dropped and leaves no session.
TEST_P(ServerLanguageRefusals, ARefusedConnectionIsToldAsOnAServerInC) {
    const std::string suffix = std::to_string(::getpid());
    const std::string database = "nodb_" + suffix, nobody = "nobody_" + suffix, limited = "cajero_" + suffix;
    const auto opening = [](const std::string& location) {
        return "no se pudo conectar con " + platform::data::shownLocation(location) + ": ";
    };
    {
        const std::string location = as("postgres", database);
        const auto said = refused(location);
        EXPECT_EQ(said.reason, opening(location) + "la base de datos \"" + database + "\" no existe en el servidor de datos");
        EXPECT_EQ(platform::data::serverSaid(said.detail).state, "3D000") << said.detail;
    }
    {
        const std::string location = as(nobody, "postgres");
        const auto said = refused(location);
        const std::string text = platform::data::serverSaid(said.detail).text;
        EXPECT_NE(text.find(nobody), std::string::npos) << said.detail;
        EXPECT_EQ(said.reason, opening(location) + "el servidor de datos no admite al usuario \"" + nobody + "\": " + text);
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

const Language kLanguages[] = {
    {"C", "OSTREL_TEST_PG", nullptr},
    {"Spanish", "OSTREL_TEST_PG_ES", "es_VE.UTF-8"},
    {"German", "OSTREL_TEST_PG_DE", "de_DE.UTF-8"},
    {"French", "OSTREL_TEST_PG_FR", "fr_FR.UTF-8"},
};

INSTANTIATE_TEST_SUITE_P(Languages, ServerLanguageRefusals, ::testing::ValuesIn(kLanguages),
                         ostrel::testing::CaseNamer());

}  // namespace
