// One headless run of a station script (see scripted_run.h).
#include "app/scripted_run.h"

#include <cstdlib>
#include <exception>

#include "platform/data/unit_of_work.h"
#include "platform/forms/program_list.h"
#include "platform/forms/runtime.h"
#include "platform/headless/core_station.h"
#include "platform/headless/engine.h"
#include "platform/headless/transcript_observer.h"
#include "platform/log/log.h"
#include "platform/qt/snapshot.h"

namespace app {

namespace forms = platform::forms;
namespace script = platform::script;

// Builds the program registry, then plays a parsed script over a forms runtime without windows.
// Each object in the run is made from earlier ones: registry, runtime, transcript and observer,
// station, engine. All are locals, so they are torn down in the opposite order. An exception on
// the way becomes a diagnostic line and an exit status.
forms::ProgramRegistry stationPrograms(const StationModule& module,
                                       const platform::data::StationDiagnostics& diagnostics) {
    // A copy, so that the diagnostic programs added below never reach the module's own registry,
    // which is const and may serve another run.
    forms::ProgramRegistry programs = module.programs;
    if (diagnostics.kitchenTest) {
        forms::addDiagnosticPrograms(programs, platform::data::kKitchenTestSetting);
        platform::log::info("Prueba de comandas habilitada");
    }
    return programs;
}

int runScripted(StationServices& services, script::StationClock& clock, const StationModule& module,
                const script::Script& parsed, std::ostream& transcriptOut, std::ostream& diagnostics) {
    // A scripted station has no windows: pictures are drawn offscreen even where a display is at hand.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    try {
        // Kept in a named local declared before the runtime, so it is still there while the
        // runtime is being destroyed.
        const forms::ProgramRegistry programs = stationPrograms(module, services.diagnostics());
        forms::Runtime runtime(services.context(), module.catalog, programs);
        // A station that stopped writing refuses a writing form before it opens.
        runtime.guardWritingForms(platform::data::stopIfWritesStopped);
        script::Transcript transcript(transcriptOut);
        script::TranscriptObserver observer(runtime, transcript);
        script::CoreStation station(runtime, module.startForm);
        // For the engine, nullopt means the picture was saved; a failure carries what was wanted
        // and the drawer's error.
        station.setSnapshotHook([](forms::Form& form, const std::filesystem::path& file) -> script::LineFailure {
            std::string error;
            if (platform::qt::snapshotForm(form, file.string(), error)) return std::nullopt;
            return script::Failure{"a picture in " + file.string(), error};
        });
        return script::runScript(
            parsed, script::EngineContext{station, clock, services.paths().workdir, diagnostics, &transcript});
    } catch (const std::exception& e) {
        diagnostics << "ostrel: " << e.what() << '\n';
        return script::kUnreadable;
    }
}

}  // namespace app
