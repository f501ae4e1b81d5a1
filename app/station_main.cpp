// The station executable's body (see station_main.h).
#include "app/station_main.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/station_options.h"
#include "app/station_services.h"
#include "platform/forms/runtime.h"
#include "platform/forms/script/core_station.h"
#include "platform/forms/script/engine.h"
#include "platform/forms/script/parser.h"
#include "platform/forms/script/transcript_observer.h"
#include "platform/log/log.h"
#include "platform/run/program_table.h"
#include "platform/run/spawn_runner.h"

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
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

int runScripted(const StationOptions& options, const StationModule& module) {
    auto source = readFile(*options.script);
    if (!source) {
        std::cerr << "ostrel: no se puede leer el guion \"" << options.script->string() << "\"\n";
        return script::kUnreadable;
    }
    script::Script parsed;
    try {
        parsed = script::parseScript(*source);
    } catch (const script::ParseError& e) {
        std::cerr << e.what() << '\n';
        return script::kUnreadable;
    }

    const auto& paths = options.paths;
    platform::run::SpawnRunner runner(paths, platform::run::standinPrograms(executableDir(), paths));
    script::StationClock clock;
    StationServices services(paths, runner, clock);

    try {
        forms::Runtime runtime(services.context(), module.catalog, module.programs);
        script::Transcript transcript(std::cout);
        script::TranscriptObserver observer(runtime, transcript);
        script::CoreStation station(runtime, module.startForm);
        return script::runScript(parsed, script::EngineContext{station, clock, paths.workdir, std::cerr});
    } catch (const std::exception& e) {
        std::cerr << "ostrel: " << e.what() << '\n';
        return script::kUnreadable;
    }
}

}  // namespace

int runStation(int argc, char** argv, const StationModule& module) {
    int exitCode = 0;
    auto options = parseCommandLine(argc, argv, exitCode);
    if (!options) return exitCode;

    std::error_code ec;
    std::filesystem::create_directories(options->paths.localRoot, ec);
    platform::log::openStationLog(options->logFile().string());

    if (options->script) return runScripted(*options, module);
    // Windows and pictures come from the Qt front end, which this station does not include yet.
    std::cerr << "ostrel: esta estación solo funciona sin ventanas: indique --script GUION\n";
    return 2;
}

}  // namespace app
