// A program a test starts (ostrel-data, the station executable, another
// station, a stand-in command): posix_spawn, no shell, its standard output on
// a pipe or in a file. The one place tests start processes.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::testing {

class ChildProcess {
public:
    struct Options {
        // Written to the child's standard input, which is then closed;
        // nullopt: standard input stays open for write() (see interactive).
        std::optional<std::string> input = std::string();
        // With input nullopt: keep a pipe to standard input for write().
        bool interactive = false;
        // Standard output into this file instead of a pipe read with readLine().
        std::filesystem::path outputFile = {};
        // Standard error to /dev/null instead of the test's own.
        bool quiet = false;
        // "NAME=value" entries set for the child over the test's own environment.
        std::vector<std::string> environment = {};
    };

    // Starts args[0] with args; started() is false when it cannot start.
    explicit ChildProcess(const std::vector<std::string>& args);
    ChildProcess(const std::vector<std::string>& args, Options options);
    // Kills the child (SIGKILL) when it still runs.
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&&) = delete;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // Text to an interactive child's standard input; false when it is gone.
    bool write(std::string_view text);
    // The next line of output without its line end ("" at end of output).
    std::string readLine();
    // Everything the child writes until it closes its output.
    std::string readAll();

    // Waits for the end: the exit status, -1 when a signal ended it.
    int wait();
    // Ends it as a station dies (SIGKILL) and waits for it.
    void kill();

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
};

}  // namespace ostrel::testing
