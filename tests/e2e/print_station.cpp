// ostrel-print-station: the station executable over the system's module with
// the test caller of the print forms, run by the printing/*.script tests.
#include <cstdio>
#include <exception>

#include "app/station_main.h"
#include "tests/support/print_caller.h"

int main(int argc, char** argv) {
    try {
        static const ostrel::testing::PrintCallerModule caller;
        return app::runStation(argc, argv, caller.module());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ostrel-print-station: %s\n", e.what());
        return 2;
    }
}
