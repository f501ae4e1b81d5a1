// The recording runner for tests: runs nothing, records every command line
// that passed the checks (its mode, text and parsed form, in order), and can
// be told to act as a program would: run a callback, or write a file (the
// fiscal status answer, the scale's weight), or as a program that cannot be
// started. A "> file" redirection leaves an empty file, as the interpreter
// would.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/paths/paths.h"
#include "platform/run/command_runner.h"

namespace platform::run {

struct RecordedCommand {
    RunMode mode;
    std::string line;  // Windows-1252, trailing blanks removed
    CommandLine command;
};

class RecordingRunner : public CommandRunner {
public:
    // The callback's return value is the command's exit value.
    using Action = std::function<int(const CommandLine&)>;

    explicit RecordingRunner(platform::data::StationPaths paths);

    // Runs `action` for every line whose program is `program` (letter case
    // does not matter); a later call for the same program replaces it.
    void onProgram(std::string_view program, Action action);
    // For every line whose program is `program`, writes `bytes` to the file at
    // the Windows path `windowsPath` (created or emptied first).
    void writeFileOn(std::string_view program, std::string windowsPath, std::string bytes);
    // Lines whose program is `program` are recorded but cannot be started:
    // kNotStarted in both modes, and no action runs.
    void refuseStart(std::string_view program);

    const std::vector<RecordedCommand>& commands() const { return commands_; }
    std::vector<std::string> lines() const;
    void clear() { commands_.clear(); }

protected:
    int launch(std::string_view line, const CommandLine& command, RunMode mode) override;

private:
    bool writeFile(std::string_view windowsPath, std::string_view bytes) const;

    platform::data::StationPaths paths_;
    std::map<std::string, Action> actions_;
    std::set<std::string> refused_;
    std::vector<RecordedCommand> commands_;
};

}  // namespace platform::run
