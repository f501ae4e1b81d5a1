// A data file the operation cannot go on without is missing ("35"): the
// operation stops there as at a failed read of it, with the data layer's one
// failure value (platform/data/failure.h), told once by the runtime
// ("Problemas al leer CAJAS: archivo no existe (35)!"). A form that takes a
// missing file as "nothing there" does not call this: only one that would
// otherwise have to word the missing file itself.
#pragma once

#include <string_view>

#include "forms/common/record_access.h"
#include "platform/data/failure.h"
#include "platform/data/status.h"

namespace forms::common {

[[noreturn]] inline void stopAtMissingFile(std::string_view file) {
    stopWith(platform::data::failureOf(platform::data::FailureKind::Read, file, platform::data::Status::NotPresent));
}

}  // namespace forms::common
