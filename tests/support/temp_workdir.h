// A temporary working folder for one test, removed when the test ends.
// Every test gets its own folder and its own station name, so tests run in
// parallel (ctest -j) never see each other's files or locks.
#pragma once

#include <filesystem>
#include <string>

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

private:
    std::filesystem::path path_;
    std::string station_;
};

// Folder of the built executables (ostrel, ostrel-data), for tests that run them.
std::filesystem::path binaryDir();

}  // namespace ostrel::testing
