// ostrel: the restaurant station. Runs the system's module (definitions
// compiled in from formdefs/, the form programs registered by forms/).
#include <cstdio>
#include <vector>

#include "app/station_main.h"
#include "formdefs/embedded.h"
#include "forms/all_programs.h"

int main(int argc, char** argv) {
    std::vector<platform::forms::SourceFile> files;
    for (const auto& f : formdefs::files())
        if (f.name != nullptr) files.push_back({f.name, f.text()});
    try {
        static const auto catalog = platform::forms::Catalog::fromFiles(files);
        static const platform::forms::ProgramRegistry programs = [] {
            platform::forms::ProgramRegistry registry;
            forms::registerAllPrograms(registry);
            return registry;
        }();
        return app::runStation(argc, argv, app::StationModule{catalog, programs, {}});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ostrel: %s\n", e.what());
        return 2;
    }
}
