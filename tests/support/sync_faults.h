// An operation whose commit cannot be made sure on disk: the nth sync of the
// log from its start fails (the data layer's sync seam,
// platform/data/fault_seams.h), so that its unit answers "96" and the
// station stops taking writes. The operation runs as one user action; what
// the data layer told in it is kept, and the station then writes again, as
// after the restart a supervisor makes.
//
//   const auto unsure = ostrel::testing::withSyncFailing(1, [&] { outcome = send(...); });
//   EXPECT_TRUE(unsure.stopped);
//   EXPECT_EQ(unsure.notices.size(), 1u);
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/operation/operation.h"

namespace ostrel::testing {

struct SyncFailed {
    std::vector<platform::operation::Notice> notices;  // raised in the operation
    bool stopped = false;                              // the station had stopped taking writes
};
SyncFailed withSyncFailing(int sync, const std::function<void()>& operation);

// A station run's transcript told the cashier that the last operation could
// not be made sure on disk, and never that a write of it failed
// ("Problemas al actualizar …").
bool toldUnsureOnly(std::string_view transcript);

}  // namespace ostrel::testing
