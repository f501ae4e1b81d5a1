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
//
// What a commit leaves for after the turn travels as a value: each link's
// commit adds its own to the unit's AfterTurn (UnitLink::commit, store.h),
// and the unit, once it has let go, syncs its logs (syncLogs) and hands its
// checkpoints over (runLeftCheckpoints, sqlite_checkpointer.h).
#pragma once

#include <string>
#include <vector>

namespace platform::data {

// The log length, in pages, that a log keeps (the engine's own default).
inline constexpr int kCheckpointPages = 1000;
// The log length past which a committing unit checkpoints it itself.
inline constexpr int kWaitedCheckpointPages = 4 * kCheckpointPages;

struct LeftCheckpoint {
    std::string databasePath;
    bool waited = false;  // run by the unit itself, not by the checkpoint thread
};

// What a unit's commits leave for after its write turn. Empty for a commit
// that synced in full (any database but the shared one, the server engine).
struct AfterTurn {
    std::vector<std::string> logs;            // logs to sync, each once
    std::vector<LeftCheckpoint> checkpoints;  // databases to checkpoint, each once

    // The log at `logPath` is to be synced.
    void syncLog(const std::string& logPath);
    // The database at `databasePath` is to be checkpointed, by the unit
    // itself when `waited` (once by either says so).
    void checkpoint(const std::string& databasePath, bool waited);
    // Adds what another commit left.
    void add(AfterTurn&& other);
};

// Syncs the logs left: false with `problem` set when a log could not be
// synced (every log is tried all the same).
bool syncLogs(const AfterTurn& after, std::string& problem);

}  // namespace platform::data
