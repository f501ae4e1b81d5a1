#include "tests/support/temp_workdir.h"

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace ostrel::testing {

TempWorkdir::TempWorkdir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ostrel-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    station_ = "T" + std::to_string(::getpid()) + "_" + path_.filename().string().substr(12);
}

TempWorkdir::~TempWorkdir() {
    std::error_code ec;
    if (std::getenv("OSTREL_KEEP_TEST_DIRS") == nullptr) std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempWorkdir::file(const std::string& relative) const {
    auto p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    return p;
}

std::filesystem::path binaryDir() {
    if (const char* d = std::getenv("OSTREL_TEST_BINARY_DIR")) return d;
    // Test executables are built into the same folder as the programs they run.
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace ostrel::testing
