// The command runner: how the station runs a command line, either starting it
// and returning at once or running it to its end for its exit value.
//
// Every line asked for is reported to the listener (the headless transcript
// prints it), then checked against the interpreter grammar; a refused line is
// logged and runs nothing. What "running" means is the subclass's: programs
// started on this machine, or a recording fake in tests.
#pragma once

#include <functional>
#include <string_view>

#include "platform/run/command_line.h"

namespace platform::run {

enum class RunMode { Start, Wait };

// The exit value of a command that was refused or could not be started.
inline constexpr int kNotStarted = -1;

class CommandRunner {
public:
    // Sees each line as asked for: Windows-1252, trailing blanks removed.
    using Listener = std::function<void(RunMode, std::string_view line)>;

    virtual ~CommandRunner() = default;

    // Starts the command and returns at once; false when it was refused or
    // could not be started (the program never learns more than that).
    bool start(std::string_view line);
    // Runs the command to its end; its exit value, or kNotStarted.
    int runAndWait(std::string_view line);

    void setListener(Listener listener) { listener_ = std::move(listener); }

protected:
    // Runs a checked command. Wait: the exit value; Start: 0 once started.
    // kNotStarted when it could not be started (the subclass logs why).
    virtual int launch(std::string_view line, const CommandLine& command, RunMode mode) = 0;

private:
    int run(std::string_view line, RunMode mode);
    Listener listener_;
};

}  // namespace platform::run
