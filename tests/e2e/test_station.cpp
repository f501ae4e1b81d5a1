// ostrel-test-station: the station executable over the test module, run by
// the end-to-end scripts of this folder.
#include <cstdio>
#include <exception>

#include "app/station_main.h"
#include "tests/e2e/test_forms.h"

int main(int argc, char** argv) {
    try {
        static const e2e::TestModule module;
        return app::runStation(argc, argv, app::StationModule{module.catalog, module.programs, {}});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ostrel-test-station: %s\n", e.what());
        return 2;
    }
}
