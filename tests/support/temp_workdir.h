// A temporary working folder for one test, removed when the test ends.
// Every test gets its own folder and its own station name, so tests run in
// parallel (ctest -j) never see each other's files or locks.
//
// When OSTREL_TEST_PG names a PostgreSQL server ("postgresql://user@host:port"),
// every folder also gets a database of its own on it, named in OSTREL_DATA
// for the test and the programs it starts, and dropped at the end: the same
// tests then run on the server engine.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ostrel::testing {

class TempWorkdir {
public:
    TempWorkdir();
    ~TempWorkdir();
    TempWorkdir(const TempWorkdir&) = delete;
    TempWorkdir& operator=(const TempWorkdir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A station name unique to this folder ("T" + a random suffix).
    const std::string& station() const { return station_; }
    // path() / relative, with parent folders created.
    std::filesystem::path file(const std::string& relative) const;
    // The test's data location: its own database on the test server, or ""
    // (the embedded engine).
    const std::string& dataLocation() const { return location_; }

private:
    std::filesystem::path path_;
    std::string station_;
    std::string database_;
    std::string location_;
};

// The test server (OSTREL_TEST_PG), or "" when the tests run on the embedded engine.
std::string testServer();
// Runs one SQL command on the test server's maintenance database; false (and
// the reason on standard error) when it fails.
bool onTestServer(const std::string& sql);

// The sessions open on the test's own database (OSTREL_DATA) by their server
// process ids; none on the embedded engine.
std::vector<int> serverSessions();
// Waits (up to 20 s) until the only sessions left on the test's database are
// those in `kept`: a station killed in the middle of an operation keeps its
// session, with its locks and open transaction, until the server finds its
// connection closed, which a busy machine may take a moment to do.
void waitForOtherSessionsToEnd(const std::vector<int>& kept);

// Folder of the built executables (ostrel, ostrel-data), for tests that run them.
std::filesystem::path binaryDir();

}  // namespace ostrel::testing
