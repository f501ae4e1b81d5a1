// The station executable's body (see station_main.h).
#include "app/station_main.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <variant>

#include "app/customer_display.h"
#include "app/scripted_run.h"
#include "app/station_options.h"
#include "app/station_services.h"
#include "platform/data/closed_folder.h"
#include "platform/data/folder_use.h"
#include "platform/data/process_settings.h"
#include "platform/data/server_check.h"
#include "platform/data/server_refusal.h"
#include "platform/data/unit_of_work.h"
#include "platform/files/file_modes.h"
#include "platform/forms/runtime.h"
#include "platform/headless/engine.h"
#include "platform/log/log.h"
#include "platform/qt/application.h"
#include "platform/qt/front_end.h"
#include "platform/qt/refusal_box.h"
#include "platform/qt/snapshot.h"
#include "platform/run/installed_programs.h"
#include "platform/run/program_table.h"
#include "platform/run/spawn_runner.h"
#include "records/data_catalogue.h"

namespace app {
namespace {

namespace forms = platform::forms;
namespace script = platform::script;

std::filesystem::path executableDir() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : self.parent_path();
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;  // a folder opens but cannot be read
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// A station that cannot start says why, on the log and standard error, and
// when it was to open windows in a box the user closes; then it exits with 2.
int refuse(bool windows, const std::string& reason) {
    std::istringstream lines(reason);
    for (std::string line; std::getline(lines, line);) {
        platform::log::error(line);
        std::cerr << "ostrel: " << line << '\n';
    }
    if (windows && platform::qt::displayAvailable()) platform::qt::showStartRefusal(reason);
    return 2;
}

// The stand-ins, with the installation's own programs over them; with the
// installation's table refused, the refused lines instead, one a line.
std::variant<platform::run::ProgramTable, std::string> programTable(const platform::data::StationPaths& paths) {
    auto table = platform::run::standinPrograms(executableDir(), paths);
    const auto errors = platform::run::addInstalledPrograms(paths, table);
    if (errors.empty()) return table;
    std::string refused;
    for (const std::string& error : errors) refused += (refused.empty() ? "" : "\n") + error;
    return refused;
}

// The module a station runs: with --customer-display, the display in place of the login.
StationModule runModule(const StationOptions& options, const StationModule& module) {
    return options.customerDisplayTable ? customerDisplayModule(module) : module;
}

int runScriptFile(const StationOptions& options, const StationModule& module, platform::run::ProgramTable programs) {
    auto source = readFile(*options.script);
    if (!source) {
        std::cerr << "ostrel: no se puede leer el guion \"" << options.script->string() << "\"\n";
        return script::kUnreadable;
    }
    const auto parsed = script::parseScriptText(*source, std::cerr);
    if (!parsed) return script::kUnreadable;

    const auto& paths = options.paths;
    platform::run::SpawnRunner runner(paths, std::move(programs));
    script::StationClock clock;
    StationServices services(paths, runner, clock);
    services.data().location = options.dataLocation;
    services.diagnostics() = options.diagnostics;
    if (module.startCheck)
        if (auto wrong = module.startCheck(services.data())) return refuse(false, *wrong);
    if (options.customerDisplayTable)
        if (auto wrong = prepareCustomerDisplay(services, *options.customerDisplayTable)) return refuse(false, *wrong);
    const int result = runScripted(services, clock, runModule(options, module), *parsed, std::cout, std::cerr);
    // Programs the run started without waiting (fiscal cuts, printer jobs)
    // finish before the run ends, so what they write is there to be checked.
    runner.waitForStarted();
    return result;
}

// Builds FORM from its definition alone (its program does not run) and saves
// a picture of its client area.
int screenshot(const StationOptions& options, const StationModule& module) {
    std::string error;
    if (!platform::qt::screenshotForm(module.catalog, *options.screenshotForm, options.screenshotFile.string(), error,
                                      options.paths.workdir)) {
        std::cerr << "ostrel: " << error << '\n';
        return 2;
    }
    return 0;
}

int runInWindows(const StationOptions& options, const StationModule& module, platform::run::ProgramTable installed) {
    const auto& paths = options.paths;
    platform::run::SpawnRunner runner(paths, std::move(installed));
    platform::values::SystemClock clock;
    StationServices services(paths, runner, clock);
    services.data().location = options.dataLocation;
    services.diagnostics() = options.diagnostics;
    if (module.startCheck)
        if (auto wrong = module.startCheck(services.data())) return refuse(true, *wrong);
    if (options.customerDisplayTable)
        if (auto wrong = prepareCustomerDisplay(services, *options.customerDisplayTable)) return refuse(true, *wrong);
    const StationModule run = runModule(options, module);
    try {
        const forms::ProgramRegistry programs = stationPrograms(run, services.diagnostics());
        forms::Runtime runtime(services.context(), run.catalog, programs);
        // A station that stopped writing refuses a writing form before it opens.
        runtime.guardWritingForms(platform::data::stopIfWritesStopped);
        const auto end = platform::qt::runInWindows(runtime, run.startForm);
        // Its start form stopped as it opened (a file it could not read, told
        // in its box): the station never started.
        if (end == forms::Runtime::RunEnd::StartFormStopped) {
            platform::log::error("la estación no pudo iniciar: su formulario de entrada se detuvo al abrir");
            return 2;
        }
        return end == forms::Runtime::RunEnd::StartFormClosed ? 0 : 1;
    } catch (const std::exception& e) {
        return refuse(true, e.what());
    }
}

}  // namespace

int runStation(int argc, char** argv, const StationModule& module) {
    // The heap's and the data engine's settings, before anything opens data.
    platform::data::configureProcess();
    int exitCode = 0;
    CommandLineRefusal refusal;
    auto options = parseCommandLine(argc, argv, exitCode, &refusal);
    if (!options) {
        if (refusal.windows && platform::qt::displayAvailable()) platform::qt::showStartRefusal(refusal.reason);
        return exitCode;
    }
    // Without a display the windows would open where nobody sees them.
    if (options->windows() && !platform::qt::displayAvailable()) {
        std::cerr << "ostrel: " << platform::qt::noDisplayReason() << '\n';
        return 2;
    }

    std::error_code ec;
    platform::files::makeStationFolders(options->paths.localRoot, ec);
    // A log that cannot be opened (a read-only disk, a folder in its place)
    // is told in Spanish; the station goes on without it.
    if (std::string why; !platform::log::openStationLog(options->logFile().string(), &why))
        std::cerr << "ostrel: " << why << "; la estación sigue sin registro\n";

    if (auto wrong = platform::data::checkServer(options->dataLocation, records::dataCatalogue().get())) {
        const auto said = platform::data::explainServerRefusal(*wrong, options->dataLocation);
        if (!said.detail.empty()) platform::log::error("servidor de datos: " + said.detail);
        return refuse(options->windows(), said.reason);
    }
    if (module.atStart) module.atStart(options->paths);
    if (options->screenshotForm) return screenshot(*options, module);
    // A folder whose data moved to a server takes no station on its old
    // files. The folder's use is held in common before the closed mark is
    // looked at, and until the station ends: a copy to a server refuses the
    // folder meanwhile, and a station never starts while one copies it.
    std::unique_ptr<platform::data::FolderHold> folderHold;
    if (options->dataLocation.empty()) {
        std::string inUse;
        folderHold = platform::data::holdFolderInCommon(options->paths.workdir, inUse);
        if (!inUse.empty()) return refuse(options->windows(), inUse);
    }
    if (auto closed = platform::data::checkFolderOpen(options->paths.workdir, options->dataLocation))
        return refuse(options->windows(), *closed);
    auto programs = programTable(options->paths);
    if (auto* refused = std::get_if<std::string>(&programs)) return refuse(options->windows(), *refused);
    auto& table = std::get<platform::run::ProgramTable>(programs);
    if (options->script) return runScriptFile(*options, module, std::move(table));
    return runInWindows(*options, module, std::move(table));
}

}  // namespace app
