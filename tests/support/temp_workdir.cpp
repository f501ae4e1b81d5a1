/*
 * Gives each test a folder and, when OSTREL_TEST_PG is set, a database whose location is published
 * in OSTREL_DATA until the folder object is destroyed. The session functions read that variable on
 * every call, so they look at whichever database it names at that moment.
 */
#include "tests/support/temp_workdir.h"

#include <libpq-fe.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <stdexcept>
#include <thread>

namespace ostrel::testing {

TempWorkdir::TempWorkdir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ostrel-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the path is taken from pattern only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    // The prefix "ostrel-test-" is 12 characters: folder ostrel-test-aB3xYz in process 4711 gives
    // T4711_aB3xYz.
    station_ = "T" + std::to_string(::getpid()) + "_" + path_.filename().string().substr(12);
    if (const std::string server = testServer(); !server.empty()) {
        database_ = "ostrel_test_" + station_;
        // The quotes keep the name's capitals; PostgreSQL would fold an unquoted name to lower
        // case, and location_ would not match it.
        if (!onTestServer("CREATE DATABASE \"" + database_ + "\"")) throw std::runtime_error("no test database");
        location_ = server + "/" + database_;
        ::setenv("OSTREL_DATA", location_.c_str(), 1);
    }
}

TempWorkdir::~TempWorkdir() {
    if (!database_.empty()) {
        ::unsetenv("OSTREL_DATA");
        // FORCE ends sessions still connected, which would otherwise make the drop fail.
        onTestServer("DROP DATABASE IF EXISTS \"" + database_ + "\" WITH (FORCE)");
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (std::getenv("OSTREL_KEEP_TEST_DIRS") == nullptr) std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempWorkdir::file(const std::string& relative) const {
    auto p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    return p;
}

std::string testServer() {
    const char* server = std::getenv("OSTREL_TEST_PG");
    return server ? std::string(server) : std::string();
}

bool onTestServer(const std::string& sql) {
    PGconn* conn = PQconnectdb((testServer() + "/postgres").c_str());
    bool done = false;
    if (PQstatus(conn) == CONNECTION_OK) {
        PGresult* r = PQexec(conn, sql.c_str());
        done = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        if (!done) std::cerr << "servidor de pruebas: " << PQerrorMessage(conn);
        PQclear(r);
    } else {
        std::cerr << "servidor de pruebas: " << PQerrorMessage(conn);
    }
    // libpq needs PQfinish even after a failed connection, to free the object.
    PQfinish(conn);
    return done;
}

// The session opened here to ask is left out of the answer; a failed connection or query gives an
// empty list.
std::vector<int> serverSessions() {
    std::vector<int> pids;
    const char* location = std::getenv("OSTREL_DATA");
    if (testServer().empty() || location == nullptr) return pids;
    PGconn* conn = PQconnectdb(location);
    if (PQstatus(conn) == CONNECTION_OK) {
        PGresult* r = PQexec(conn, "SELECT pid FROM pg_stat_activity WHERE datname = current_database() "
                                   "AND pid <> pg_backend_pid()");
        if (PQresultStatus(r) == PGRES_TUPLES_OK)
            for (int i = 0; i < PQntuples(r); ++i) pids.push_back(std::atoi(PQgetvalue(r, i, 0)));
        PQclear(r);
    }
    PQfinish(conn);
    return pids;
}

void waitForOtherSessionsToEnd(const std::vector<int>& kept) {
    if (testServer().empty()) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        const std::vector<int> now = serverSessions();
        // With kept {10, 11}, a list of {10, 12} waits for 12, while {11} or an empty list returns
        // at once.
        const bool onlyKept = std::all_of(
            now.begin(), now.end(), [&](int pid) { return std::find(kept.begin(), kept.end(), pid) != kept.end(); });
        if (onlyKept) return;
        // Running out of time only prints a message, so the caller carries on.
        if (std::chrono::steady_clock::now() >= deadline) {
            std::cerr << "servidor de pruebas: la sesión de una estación terminada sigue abierta\n";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::filesystem::path binaryDir() {
    if (const char* d = std::getenv("OSTREL_TEST_BINARY_DIR")) return d;
    // Test executables are built into the same folder as the programs they run.
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the current folder is used.
    return ec ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace ostrel::testing
