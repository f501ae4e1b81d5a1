// ostrel-data: parses the global options, lets every registered subcommand
// install itself, and runs the one chosen.
#include <cstdio>
#include <iostream>
#include <vector>

#include <CLI/CLI.hpp>
#include "platform/data/data_location.h"
#include "platform/data/process_settings.h"
#include "platform/data/server_check.h"
#include "platform/data/server_refusal.h"
#include "platform/paths/paths.h"

#include "platform/log/log.h"
#include "records/clientescne.h"
#include "records/data_catalogue.h"
#include "tools/ostrel-data/tool.h"

namespace tools::data {

namespace {
std::vector<CommandMaker>& registry() {
    static std::vector<CommandMaker> commands;
    return commands;
}

// A described subcommand handed to the command-line library.
void install(CLI::App& app, ToolState& state, Command command) {
    auto* sub = app.add_subcommand(command.name, command.help);
    for (const Argument& argument : command.arguments) {
        // The type of the target pointer chooses the kind of option: a bool becomes a flag that
        // takes no value, the others an option or positional that takes one.
        CLI::Option* option = std::visit(
            [&](auto* target) -> CLI::Option* {
                if constexpr (std::is_same_v<decltype(target), bool*>)
                    return sub->add_flag(argument.name, *target, argument.help);
                else return sub->add_option(argument.name, *target, argument.help);
            },
            argument.target);
        if (argument.required) option->required();
        if (argument.check) option->check(argument.check);
    }
    // Fires during the parse, so it only stores the command. `state` is held by reference and must
    // outlive `app`; the copied `run` keeps alive whatever it shares with the argument targets, as
    // reopen's request.
    sub->callback([&state, run = std::move(command.run)] { state.run = [&state, run] { return run(state); }; });
}
}  // namespace

bool registerCommand(CommandMaker maker) {
    registry().push_back(maker);
    return true;
}

const std::vector<CommandMaker>& registeredCommands() { return registry(); }

platform::data::DataContext ToolState::context() const {
    platform::data::DataContext context;
    context.catalogue = records::dataCatalogue();
    context.workdir = workdir;
    context.location = platform::data::chooseDataLocation(data);
    context.station = "OSTREL-DATA";
    return context;
}

platform::data::DataContext ToolState::contextAt(const std::string& folderOrLocation) const {
    platform::data::DataContext context;
    context.catalogue = records::dataCatalogue();
    // A server location names no folder, so the context keeps the tool's own --workdir beside it.
    if (platform::data::isServerLocation(folderOrLocation)) {
        context.workdir = workdir;
        context.location = folderOrLocation;
    } else {
        context.workdir = folderOrLocation;
        // A folder is the embedded engine, whatever OSTREL_DATA says.
        context.location = "";
    }
    context.station = "OSTREL-DATA";
    return context;
}

void ToolState::place(platform::data::IndexedFile& file) const {
    if (file.entry().name != records::ClientesCne::file) return;
    const auto paths = platform::data::StationPaths::make(workdir, context().station);
    file.setPath(paths.map(records::ClientesCne::windowsPath).path);
}

std::string ToolState::told(const std::string& text, std::string_view location) const {
    if (!platform::data::isServerLocation(location)) return text;
    // The refusal may follow what the tool was doing ("MESAS: no se pudo abrir el destino: …").
    const std::size_t at = text.find("no se pudo conectar con " + platform::data::shownLocation(location) + ": ");
    // Not a refused connection to this server, so the text goes out untouched.
    if (at == std::string::npos) return text;
    const auto said =
        platform::data::explainServerRefusal(text.substr(at), location, "lo que muestra --server-detail");
    // What stands before the refusal is kept: in "MESAS: no se pudo conectar con …" the "MESAS: "
    // stays and only the rest is explained anew.
    const std::string reason = text.substr(0, at) + said.reason;
    if (!serverDetail || said.detail.empty()) return reason;
    return reason + "\nservidor de datos: " + platform::data::maskSecrets(said.detail, location);
}

// The length counts bytes: "AB" for 4 becomes "AB" and two blanks, and an accented letter in UTF-8
// takes two of them. A longer text is refused rather than cut, since a cut key could name another
// record.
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
    // The heap's and the data engine's settings, before anything opens data.
    platform::data::configureProcess();
    ToolState state;
    CLI::App app{"Archivos de datos de Ostrel"};
    app.add_option("--workdir", state.workdir, "Carpeta de trabajo")->required();
    app.add_option("--data", state.data,
                   "Archivos de datos en un servidor: postgresql://usuario@servidor/base (o OSTREL_DATA)");
    app.add_flag("--server-detail", state.serverDetail,
                 "Si el servidor de datos rechaza la conexión, muestra también su texto original");
    app.require_subcommand(1);
    for (CommandMaker make : registeredCommands()) install(app, state, make());

    // The layer's log lines (a damaged file, a refused name) go to standard error.
    platform::log::addListener([](platform::log::Level level, std::string_view text) {
        if (level != platform::log::Level::Info) complain(text);
    });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit() prints the help or the error and returns 0 when help was asked for; any other
        // code becomes kExitUsage.
        int code = app.exit(e);
        return code == 0 ? kExitOk : kExitUsage;
    }
    // Worked out as context() does it, so the location checked here is the one the commands open
    // by default. A malformed one ends as a usage error, an unreachable server as a failure.
    const std::string location = platform::data::chooseDataLocation(state.data);
    if (auto wrong = platform::data::checkDataLocation(location)) {
        complain(*wrong);
        return kExitUsage;
    }
    // An unreachable server or a refused login stops every command at once.
    if (auto wrong = platform::data::checkServer(location, nullptr)) {
        complain(state.told(*wrong, location));
        return kExitFailed;
    }
    // require_subcommand(1) has already refused a line without a command; the test keeps an empty
    // function from being called.
    int code = state.run ? state.run() : kExitUsage;
    std::fflush(stdout);
    return code;
}
