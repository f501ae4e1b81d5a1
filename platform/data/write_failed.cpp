#include "platform/data/write_failed.h"

#include <exception>

namespace platform::data {

bool refusedByFiles(Status status) {
    return isFailure(status) && status != Status::Unsure && status != Status::StationStopped;
}

void stopAtRefusal(Status status) {
    if (!refusedByFiles(status) || !platform::operation::inOperation() || std::uncaught_exceptions() > 0) return;
    const platform::operation::Doom* doom = platform::operation::doomed();
    if (!doom) return;
    throw WriteFailed(platform::operation::toldAs(*doom), status);
}

}  // namespace platform::data
