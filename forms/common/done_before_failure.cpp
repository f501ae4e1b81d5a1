/*
 * Builds the "subject done; no se pudo seguir: " prefix for noteDone, ending in a blank so the
 * failure's words can follow.
 */
#include "forms/common/done_before_failure.h"

#include <string>

#include "platform/operation/operation.h"

namespace forms::common {

void tellFailuresAfterDone(std::string_view subject, std::string_view done) {
    platform::operation::noteDone(std::string(subject) + " " + std::string(done) + "; no se pudo seguir: ");
}

}  // namespace forms::common
