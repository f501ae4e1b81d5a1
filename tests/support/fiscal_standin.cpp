#include "tests/support/fiscal_standin.h"

#include <fstream>

#include "platform/run/program_table.h"
#include "tools/standins/fiscal_printer.h"

namespace ostrel::testing {

void attachFiscalStandin(platform::run::RecordingRunner& runner, const platform::data::StationPaths& paths) {
    const standins::fiscal::Caller caller{paths.workdir, paths.localRoot, paths.station,
                                          platform::run::stationsRoot(paths)};
    const auto action = [caller, paths](const platform::run::CommandLine& command) {
            const auto outcome = standins::fiscal::run(caller, command.program, command.args);
            if (!command.redirect.empty()) {
                const auto mapped = paths.map(command.redirect);
                if (mapped) std::ofstream(mapped.path, std::ios::binary | std::ios::trunc) << outcome.console;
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
