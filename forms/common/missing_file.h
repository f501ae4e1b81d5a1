// A data file the operation cannot go on without is missing ("35"): the
// operation stops there as at a failed read of it. The data layer makes the
// failure (platform/data/failure.h), dooms the operation with it and ends
// it; the runtime tells it once ("Problemas al leer CAJAS: archivo no existe
// (35)!"). A form that takes a missing file as "nothing there" does not call
// this: only one that would otherwise have to word the missing file itself.
#pragma once

#include <string_view>

#include "platform/data/failure.h"
#include "platform/data/status.h"
#include "platform/data/unit_state.h"

namespace forms::common {

[[noreturn]] inline void stopAtMissingFile(std::string_view file) {
    using platform::data::FailureKind;
    using platform::data::Status;
    const platform::data::Failure failure = platform::data::failureOf(FailureKind::Read, file, Status::NotPresent);
    platform::data::readFailed(failure);
    platform::data::stopAtFailure(FailureKind::Read, Status::NotPresent);
    // Outside an operation (a tool, a test without a scope) nothing ended it.
    throw platform::data::FileFailed(failure);
}

}  // namespace forms::common
