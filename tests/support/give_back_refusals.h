// The give-back steps of a void or a reopen, each refused for its record on
// the embedded store (a trigger refusing every rewrite of its file), and
// what the operator is told of each: the step's own words, once.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/data_files.h"

namespace ostrel::testing {

struct GiveBackRefusal {
    const char* file;
    const char* told;
};

inline constexpr GiveBackRefusal kGiveBackRefusals[] = {
    {"OPERACIONES", "Problemas al anular operaciones de inventario!"},
    {"INVENTARIOS", "Problemas al actualizar existencias de inventario!"},
    {"PRODUCTOS", "Problemas al actualizar existencias de inventario de productos!"},
};

// Every rewrite of data file `name` of the folder refused for its record.
inline bool refuseRewrites(const std::filesystem::path& workdir, const std::string& name) {
    return sharedSql(workdir, name,
                     "CREATE TRIGGER refuse BEFORE UPDATE ON rec BEGIN SELECT RAISE(ABORT, 'refused'); END;");
}

}  // namespace ostrel::testing
