// A station's own login on the test server, for the tests of what the
// start-up check and the server make of a login the owner configured: a
// database whose tables the server's superuser made (as the owner runs
// ostrel-data), and a login that is no superuser and may not run the
// procedural language, with the rights a station needs on the tables and
// the schema (a station makes its scratch tables). They need the test
// server of scripts/test.sh (OSTREL_TEST_PG) and skip without it.
#pragma once

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/data_location.h"
#include "platform/data/server_check.h"
#include "platform/data/server_connections.h"
#include "platform/data/store.h"
#include "platform/data/write_failed.h"
#include "platform/operation/operation.h"
#include "tests/platform/data/data_test_support.h"

namespace datatest {

// The answer of `sql` on the test's database as `location`'s login: its
// first value, or "error " and the SQLSTATE.
inline std::string answerAs(const std::string& location, const std::string& sql) {
    PGconn* conn = PQconnectdb(location.c_str());
    PGresult* r = PQexec(conn, sql.c_str());
    std::string answer;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0) answer = PQgetvalue(r, 0, 0);
    else if (PQresultStatus(r) != PGRES_COMMAND_OK) answer = std::string("error ") + PQresultErrorField(r, PG_DIAG_SQLSTATE);
    PQclear(r);
    PQfinish(conn);
    return answer;
}

// A write of MESAS in an operation (a unit of its own): what it told, or
// "written" and its status.
inline std::string toldForAWrite(IndexedFile& mesas, const char* key) {
    platform::operation::Scope operation;
    put(mesas, 1, key);
    try {
        return "written " + std::string(mesas.write().code());
    } catch (const platform::data::WriteFailed& stopped) {
        return stopped.what();
    }
}

// A test server of its own in place of the shared one, while the fixture
// that derives from it first lives: the server `variable` names
// (scripts/test_server.sh), or none (the fixture then skips).
class OnAServerOfItsOwn {
public:
    explicit OnAServerOfItsOwn(const char* variable) : shared_(ostrel::testing::testServer()) {
        const char* own = std::getenv(variable);
        if (own && *own) ::setenv("OSTREL_TEST_PG", own, 1);
        else ::unsetenv("OSTREL_TEST_PG");
    }
    ~OnAServerOfItsOwn() {
        if (shared_.empty()) ::unsetenv("OSTREL_TEST_PG");
        else ::setenv("OSTREL_TEST_PG", shared_.c_str(), 1);
    }
    OnAServerOfItsOwn(const OnAServerOfItsOwn&) = delete;
    OnAServerOfItsOwn& operator=(const OnAServerOfItsOwn&) = delete;

private:
    std::string shared_;
};

class StationLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onServer()) GTEST_SKIP() << "sin servidor de pruebas (OSTREL_TEST_PG)";
        ASSERT_EQ(runTool(dir, {"load", "BLOQUEO"}, " 0002\r\n").exit, 0);
        {
            IndexedFile mesas(contextFor(dir), "MESAS");
            ASSERT_TRUE(mesas.open(OpenMode::Create).ok());
        }
        login = "cajero_" + dir.dataLocation().substr(dir.dataLocation().rfind('/') + 1);
        user = "\"" + login + "\"";
        ASSERT_TRUE(ostrel::testing::onTestServer("CREATE ROLE " + user + " LOGIN"));
        ASSERT_EQ(owner("REVOKE USAGE ON LANGUAGE plpgsql FROM PUBLIC;"
                        "GRANT CREATE ON SCHEMA public TO " + user + ";"
                        "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO " + user + ";"
                        "GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO " + user),
                  "");
        const std::string& location = dir.dataLocation();
        station = location.substr(0, location.find("postgres@")) + login + "@" +
                  location.substr(location.find("postgres@") + 9);
    }
    void TearDown() override {
        if (login.empty()) return;
        platform::data::drainStorePool();
        platform::data::endIdleLockSession(station);
        owner("DROP OWNED BY " + user);
        ostrel::testing::onTestServer("DROP ROLE IF EXISTS " + user);
    }
    std::string owner(const std::string& sql) { return answerAs(dir.dataLocation(), sql); }
    // The login's sessions on the server once the station gave them back.
    std::string sessionsLeft() {
        platform::data::drainStorePool();
        platform::data::endIdleLockSession(station);
        const std::string sessions = "SELECT count(*) FROM pg_stat_activity WHERE usename = '" + login + "'";
        for (int i = 0; i < 500 && owner(sessions) != "0"; ++i) owner("SELECT pg_sleep(0.01)");
        return owner(sessions);
    }
    std::optional<std::string> startAs(const std::string& location) {
        return platform::data::checkServer(location, contextFor(dir).catalogue.get());
    }
    // The station's data context, as its own login.
    DataContext stationContext() {
        DataContext context = contextFor(dir);
        context.location = station;
        return context;
    }

    // What the station's login is refused at start for, once the owner took
    // a right back or changed a setting, and what makes it start: the
    // owner's own start, what the owner grants, or both; in order, each case
    // starting where the one before was granted.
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
            EXPECT_NE(refused->find(platform::data::shownLocation(station) + ": " + c.said), std::string::npos)
                << *refused;
            if (c.ownerStarts) {
                EXPECT_EQ(startAs(dir.dataLocation()), std::nullopt);
            }
            if (!c.grant.empty()) {
                ASSERT_EQ(owner(c.grant), "");
            }
            EXPECT_EQ(startAs(station), std::nullopt);
        }
    }

    ostrel::testing::TempWorkdir dir;
    std::string login;    // the station's login
    std::string user;     // quoted as an identifier
    std::string station;  // the data location as that login
};

}  // namespace datatest
