// ostrel-data: parses the global options, lets every registered subcommand
// install itself, and runs the one chosen.
#include <cstdio>
#include <iostream>

#include "platform/log/log.h"
#include "records/data_catalogue.h"
#include "tools/ostrel-data/tool.h"

namespace tools::data {

namespace {
std::vector<CommandInstaller>& registry() {
    static std::vector<CommandInstaller> commands;
    return commands;
}
}  // namespace

bool registerCommand(CommandInstaller installer) {
    registry().push_back(installer);
    return true;
}

const std::vector<CommandInstaller>& registeredCommands() { return registry(); }

platform::data::DataContext ToolState::context() const {
    platform::data::DataContext context;
    context.catalogue = records::dataCatalogue();
    context.workdir = workdir;
    context.station = "OSTREL-DATA";
    return context;
}

std::optional<std::string> paddedKey(std::string_view text, int length) {
    if (static_cast<int>(text.size()) > length) return std::nullopt;
    std::string key(text);
    key.resize(static_cast<std::size_t>(length), ' ');
    return key;
}

void complain(std::string_view text) { std::cerr << "ostrel-data: " << text << std::endl; }

}  // namespace tools::data

int main(int argc, char** argv) {
    using namespace tools::data;
    ToolState state;
    CLI::App app{"Archivos de datos de Ostrel"};
    app.add_option("--workdir", state.workdir, "Carpeta de trabajo")->required();
    app.require_subcommand(1);
    for (CommandInstaller install : registeredCommands()) install(app, state);

    // The layer's log lines (a damaged file, a refused name) go to standard error.
    platform::log::addListener([](platform::log::Level level, std::string_view text) {
        if (level != platform::log::Level::Info) complain(text);
    });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e);
        return code == 0 ? kExitOk : kExitUsage;
    }
    int code = state.run ? state.run() : kExitUsage;
    std::fflush(stdout);
    return code;
}
