#include "platform/data/write_failed.h"

#include "platform/data/unit_of_work.h"

namespace platform::data {

bool refusedByFiles(Status status) {
    return isFailure(status) && status != Status::Unsure && status != Status::StationStopped;
}

void stopAtRefusal(Status status) {
    if (!refusedByFiles(status) || !failureEndsOperation()) return;
    // A station that stopped writing (its folder closed under it answers
    // "94") tells its refusals itself, once for each input of the user.
    if (writesStopped()) return;
    stopAtFailure();
}

}  // namespace platform::data
