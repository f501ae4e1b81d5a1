// Commits of units on the shared database leave the sync of the database's
// log until the unit has let go of the write turn: the commit itself only
// writes, so the next station's unit writes while this one syncs, and one
// sync of the log file covers every commit written before it. A unit reports
// itself done only once its log is synced; a later commit's sync covers an
// earlier one's, since the log is written in order.
#pragma once

#include <string>

namespace platform::data {

// The calling thread's committing unit will sync the log at `logPath`.
void syncAfterTurn(const std::string& logPath);
// Syncs what the thread left to sync: false with `problem` set when a log
// could not be synced.
bool syncLeftLogs(std::string& problem);
// Forgets what was left to sync (a unit that did not commit).
void dropLeftLogs();

}  // namespace platform::data
