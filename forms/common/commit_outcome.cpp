/*
 * Turns the outcome of settling a unit into Done, Unsure or Refused, or leaves by exception when
 * the files refused it. The overload with Saved runs the plain one first and notes what was made
 * only on Done. The two queries at the end let a form find out whether a failure has already been
 * told.
 */
#include "forms/common/commit_outcome.h"

#include <string>

#include "forms/common/done_before_failure.h"
#include "platform/data/unit_of_work.h"
#include "platform/data/write_failed.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"

namespace forms::common {

using platform::data::Status;

Committed commitUnit(platform::data::UnitOfWork& unit, std::string_view what) {
    const platform::data::FileOutcome done = unit.settle();
    if (done.ok()) return Committed::Done;
    const std::string named = std::string(what) + " (unidad " + unit.id() + ")";
    if (done.status == Status::Unsure) {
        platform::log::error(named + ": no se sabe si quedó grabado; un supervisor debe revisarlo");
        return Committed::Unsure;
    }
    if (done.status == Status::StationStopped) {
        platform::log::warning(named + ": nada se grabó, la estación dejó de grabar");
        return Committed::Refused;
    }
    // Refused by the files: the data layer doomed the operation with it,
    // which ends here (write_failed.h); outside any operation (a tool, a
    // test) the caller ends the same way.
    platform::log::error(named + ": nada se grabó (" + std::string(done.code()) + "): " + unit.problem());
    platform::data::stopAtRefusal(done.status);
    throw platform::data::FileFailed(unit.failure());
}

Committed commitUnit(platform::data::UnitOfWork& unit, std::string_view what, Saved saved) {
    const Committed committed = commitUnit(unit, what);
    // A refusal of the files throws out of the call above, so nothing is noted for it.
    if (committed == Committed::Done) tellFailuresAfterDone(saved.subject, saved.done);
    return committed;
}

bool toldByStation(const platform::data::FileOutcome& written) {
    if (written.ok() || !platform::data::writesStopped()) return false;
    std::string problem;
    // Comparing statuses tells the station's own refusal from another failure met while writing is
    // stopped; the text put in problem is not used.
    return written.status == platform::data::writesStoppedStatus(problem);
}

bool failureTold() {
    const platform::operation::Doom* doom = platform::operation::doomed();
    // Without a doom, or with one not yet told, the answer is false.
    return doom && doom->told;
}

}  // namespace forms::common
