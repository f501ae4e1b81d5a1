// The command runner: reporting and checking every line before it runs.
#include "platform/run/command_runner.h"

#include "platform/log/log.h"
#include "platform/text/ascii.h"
#include "platform/text/cp1252.h"

namespace platform::run {

// Sends both public calls through run(), which trims the line, tells the listener, parses it and
// passes an accepted command to the subclass's launch().
bool CommandRunner::start(std::string_view line) { return run(line, RunMode::Start) != kNotStarted; }

int CommandRunner::runAndWait(std::string_view line) { return run(line, RunMode::Wait); }

int CommandRunner::run(std::string_view line, RunMode mode) {
    line = platform::text::trimRight(line);
    // Comes before parsing, so refused lines are reported too. The test matters because calling an
    // empty std::function throws.
    if (listener_) listener_(mode, line);
    const ParsedCommand parsed = parseCommandLine(line);
    if (!parsed.command) {
        platform::log::warning("Comando rechazado (" + parsed.error + "): \"" + platform::text::cp1252ToUtf8(line) +
                               "\"");
        return kNotStarted;
    }
    return launch(line, *parsed.command, mode);
}

}  // namespace platform::run
