// The doubles' registration, module and answer files; see test_doubles.h.
#include "tests/support/doubles/test_doubles.h"

#include <fstream>

#include "app/scripted_run.h"
#include "formdefs/bind/programs.h"
#include "forms/all_programs.h"
#include "tests/support/doubles/doubles_parts.h"
#include "tests/support/station_fixture.h"

namespace ostrel::testing {

// Must run after the real programs are registered: the doubles go in under names the registry
// already holds and take their place.
void addTestDoubles(platform::forms::ProgramRegistry& registry) {
    using formdefs::programs;
    registry.add<doubles::PaymentDouble>(std::string(programs::FRMCANCELACION.text()));
    registry.add<doubles::FiscalStatusDouble>(std::string(programs::FRMSTATUSFISCAL.text()));
    registry.add<doubles::CustomerDouble>(std::string(programs::FRMDATOSCLIENTE.text()));
}

// The registry is built once, on the first call, and the same object serves every later caller in
// the process, so the reference stays good for the whole test run.
const platform::forms::ProgramRegistry& programsWithDoubles() {
    static const platform::forms::ProgramRegistry programs = [] {
        platform::forms::ProgramRegistry registry;
        forms::registerAllPrograms(registry);
        addTestDoubles(registry);
        return registry;
    }();
    return programs;
}

app::StationModule doublesModule(std::string_view startForm) {
    return app::StationModule{StationFixture::systemCatalog(), programsWithDoubles(), std::string(startForm)};
}

void setDoubleAnswer(const std::filesystem::path& workdir, std::string_view name, std::string_view text) {
    const auto path = workdir / std::filesystem::path(name);
    // The answer names carry their own subfolder (DOBLES/PAGO.TXT), which a fresh working folder
    // may not have yet.
    std::filesystem::create_directories(path.parent_path());
    // Replaces any earlier answer byte for byte, adding no line end; the temporary stream closes
    // at the end of the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace ostrel::testing
