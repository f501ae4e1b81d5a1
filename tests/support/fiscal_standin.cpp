#include "tests/support/fiscal_standin.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/run/program_table.h"
#include "tools/standins/fiscal_printer.h"

namespace ostrel::testing {

namespace {

// The program's console into the redirection's file (emptied by the runner
// already), written over and cut to its length: a file truncated and
// written again is flushed to the disk when it is closed.
void writeConsole(const std::filesystem::path& file, const std::string& text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0660);
    if (fd < 0) return;
    if (::pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()))
        (void)::ftruncate(fd, static_cast<off_t>(text.size()));
    ::close(fd);
}

}  // namespace

void attachFiscalStandin(platform::run::RecordingRunner& runner, const platform::data::StationPaths& paths) {
    const standins::fiscal::Caller caller{paths.workdir, paths.localRoot, paths.station,
                                          platform::run::stationsRoot(paths)};
    const auto action = [caller, paths](const platform::run::CommandLine& command) {
        const auto outcome = standins::fiscal::run(caller, command.program, command.args);
        if (!command.redirect.empty()) {
            const auto mapped = paths.map(command.redirect);
            if (mapped) writeConsole(mapped.path, outcome.console);
        }
        return outcome.exit;
    };
    // A line may name a program without its extension ("CLIENT FISC01 #...").
    for (const std::string& name : platform::run::fiscalStandinNames()) {
        runner.onProgram(name, action);
        runner.onProgram(name.substr(0, name.find('.')), action);
    }
}

}  // namespace ostrel::testing
