/*
 * Runs an operation with one log sync set to fail and gathers what it reported; a second function
 * checks a transcript for the matching message.
 */
#include "tests/support/sync_faults.h"

#include <cstdint>

#include "platform/data/fault_seams.h"
#include "platform/data/unit_of_work.h"
#include "tests/support/armed_faults.h"

namespace ostrel::testing {

SyncFailed withSyncFailing(int sync, const std::function<void()>& operation) {
    SyncFailed failed;
    {
        platform::operation::Scope scope;
        // Disarmed and written again on every way out, so that no later test meets either.
        struct Restart {
            ~Restart() { platform::data::resumeWrites(); }
        } restart;
        ArmedSyncFault syncFault(static_cast<std::uint64_t>(sync));
        operation();
        // Disarmed before the results are read; if the operation throws, this line is skipped and
        // the destructors clean up.
        syncFault.disarm();
        failed.notices = scope.takeNotices();
        // Read inside the block, because Restart resumes writes as it closes.
        failed.stopped = platform::data::writesStopped();
    }
    return failed;
}

bool toldUnsureOnly(std::string_view transcript) {
    return transcript.find("No se pudo asegurar en disco la última operación") != std::string_view::npos &&
           transcript.find("Problemas al actualizar") == std::string_view::npos;
}

}  // namespace ostrel::testing
