#include "forms/common/writing_action.h"

#include "platform/data/unit_of_work.h"
#include "platform/forms/write_declarations.h"

namespace forms::common {

void refuseIfStopped() {
    // The action says it writes, whether or not the station lets it.
    platform::forms::markWritingAction();
    platform::data::stopIfWritesStopped();
}

}  // namespace forms::common
