#include "forms/common/done_before_failure.h"

#include "platform/operation/operation.h"

namespace forms::common {

std::string doneBeforeFailure(std::string_view subject, std::string_view done, std::string_view failure) {
    return std::string(subject) + " " + std::string(done) + "; no se pudo seguir: " + std::string(failure);
}

void tellFailuresAfterDone(std::string_view subject, std::string_view done) {
    platform::operation::noteDone(doneBeforeFailure(subject, done, {}));
}

}  // namespace forms::common
