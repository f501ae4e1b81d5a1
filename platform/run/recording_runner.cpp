// The recording runner for tests.
#include "platform/run/recording_runner.h"
#include "platform/files/file_modes.h"

#include <fstream>

#include "platform/log/log.h"
#include "platform/text/ascii.h"

namespace platform::run {
RecordingRunner::RecordingRunner(platform::data::StationPaths paths) : paths_(std::move(paths)) {}

// The upper-cased name is the key here and in launch, so "print" and "PRINT" share one action,
// while "PRINT" and "PRINT.EXE" stay two.
void RecordingRunner::onProgram(std::string_view program, Action action) {
    actions_[text::upperAscii(program)] = std::move(action);
}

void RecordingRunner::writeFileOn(std::string_view program, std::string windowsPath, std::string bytes) {
    // The action keeps a pointer to this runner, which must therefore stay at its address while
    // the action can run. A failed write gives exit value 1.
    onProgram(program, [this, windowsPath = std::move(windowsPath), bytes = std::move(bytes)](const CommandLine&) {
        return writeFile(windowsPath, bytes) ? 0 : 1;
    });
}

void RecordingRunner::refuseStart(std::string_view program) { refused_.insert(text::upperAscii(program)); }

std::vector<std::string> RecordingRunner::lines() const {
    std::vector<std::string> out;
    for (const auto& c : commands_) out.push_back(c.line);
    return out;
}

bool RecordingRunner::writeFile(std::string_view windowsPath, std::string_view bytes) const {
    const auto mapped = paths_.map(windowsPath);
    if (!mapped) {
        platform::log::warning(mapped.error);
        return false;
    }
    std::error_code ec;
    return platform::files::writeStationFile(mapped.path, bytes, ec);
}

int RecordingRunner::launch(std::string_view line, const CommandLine& command, RunMode mode) {
    // Recorded ahead of the refusal check, so a refused line still shows in commands() and
    // lines().
    commands_.push_back({mode, std::string(line), command});
    if (refused_.count(text::upperAscii(command.program)) != 0) {
        platform::log::warning("no se pudo iniciar " + std::string(command.program));
        return kNotStarted;
    }
    // The redirection's file is emptied before the action runs, so an action may then fill that
    // same file.
    if (!command.redirect.empty()) writeFile(command.redirect, {});
    const auto it = actions_.find(text::upperAscii(command.program));
    const int exit = it == actions_.end() ? 0 : it->second(command);
    // The action has run to its end in either mode; its value is reported only for a line that is
    // waited for.
    return mode == RunMode::Wait ? exit : 0;
}

}  // namespace platform::run
