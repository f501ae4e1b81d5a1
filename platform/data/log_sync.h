// Commits of units on the shared database leave the sync of the database's
// log until the unit has let go of the write turn: the commit itself only
// writes, so the next station's unit writes while this one syncs, and one
// sync of the log file covers every commit written before it. A unit reports
// itself done only once its log is synced; a later commit's sync covers an
// earlier one's, since the log is written in order.
//
// The log's checkpoint (its pages copied into the database and synced)
// waits the same way: a unit's connection notes it at the commit once the log
// has grown past half of kCheckpointPages, and the unit hands it, after the
// sync, to the process's checkpoint thread, so that neither the turn nor the
// station's operation waits for it. While stations keep committing, no
// checkpoint can start the log over (that takes a moment with every page
// copied and no commit since), so the log outgrows kCheckpointPages in a run
// of commits and starts over in the first pause; a station waiting for a
// checkpoint then would only lengthen its operation. A log that has grown
// past kWaitedCheckpointPages all the same (the thread far behind) is
// checkpointed by the committing unit itself, after its sync, so that the log
// never grows without end.
#pragma once

#include <string>
#include <vector>

namespace platform::data {

// The calling thread's committing unit will sync the log at `logPath`.
void syncAfterTurn(const std::string& logPath);
// Syncs what the thread left to sync: false with `problem` set when a log
// could not be synced.
bool syncLeftLogs(std::string& problem);
// Forgets what was left to sync (a unit that did not commit).
void dropLeftLogs();

// The log length, in pages, that a log keeps (the engine's own default).
inline constexpr int kCheckpointPages = 1000;
// The log length past which a committing unit checkpoints it itself.
inline constexpr int kWaitedCheckpointPages = 4 * kCheckpointPages;
struct LeftCheckpoint {
    std::string databasePath;
    bool waited = false;  // run by the unit itself, not by the checkpoint thread
};
// The calling thread's committing unit will checkpoint the database at
// `databasePath`, itself when `waited`.
void checkpointAfterTurn(const std::string& databasePath, bool waited);
// Hands over the checkpoints the thread left (run by the engine's
// runLeftCheckpoints, sqlite_store.h).
std::vector<LeftCheckpoint> takeLeftCheckpoints();

}  // namespace platform::data
