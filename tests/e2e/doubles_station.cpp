// ostrel-doubles-station: the station executable over the system's forms,
// with test doubles in place of the payment, fiscal-status and customer
// forms (tests/support/doubles/test_doubles.h), run by the scripts of
// doubles/.
#include <cstdio>
#include <exception>

#include "app/station_main.h"
#include "tests/support/doubles/test_doubles.h"

int main(int argc, char** argv) {
    try {
        return app::runStation(argc, argv, ostrel::testing::doublesModule());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ostrel-doubles-station: %s\n", e.what());
        return 2;
    }
}
