// ostrel: the restaurant station. Runs the system's module (definitions
// compiled in from formdefs/, the form programs registered by forms/).
#include <cstdio>

#include "app/station_main.h"
#include "formdefs/system_catalog.h"
#include "forms/access/start_check.h"
#include "forms/all_programs.h"
#include "forms/common/station_settings.h"

int main(int argc, char** argv) {
    try {
        const auto& catalog = formdefs::systemCatalog();
        static const platform::forms::ProgramRegistry programs = [] {
            platform::forms::ProgramRegistry registry;
            forms::registerAllPrograms(registry);
            return registry;
        }();
        return app::runStation(argc, argv,
                               app::StationModule{catalog, programs, {}, forms::common::noteStationSettingsFile,
                                                  forms::access::startRefusal});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ostrel: %s\n", e.what());
        return 2;
    }
}
