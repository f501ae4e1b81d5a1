#include "platform/data/breach.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/log/log.h"

namespace platform::data {

bool strictChecks() {
    static const bool strict = [] {
        const char* value = std::getenv("OSTREL_STRICT_CHECKS");
        return value && std::strcmp(value, "1") == 0;
    }();
    return strict;
}

void breach(const std::string& what) {
    platform::log::error("regla de la capa de datos violada: " + what);
    if (!strictChecks()) return;
    // The log may be a file the test never reads: the reason goes to the
    // error stream too, where the test's output shows it.
    std::fprintf(stderr, "OSTREL_STRICT_CHECKS: regla de la capa de datos violada: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace platform::data
