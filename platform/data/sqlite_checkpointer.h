// The embedded engine's log checkpoints left for after a unit's turn
// (log_sync.h): the process's checkpoint thread runs each one passive (it
// copies what no reader still needs and never waits for a writer) on a
// connection of its own, closed after it, so that the station whose commit
// crossed the log's length does not wait for the copy and the database's
// sync. A checkpoint that cannot run is left to the next one. Only one
// checkpoint of a database runs at a time in a process.
//
// A process forked from one that started the thread starts its own; a fork
// waits for a checkpoint under way (pthread_atfork).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/log_sync.h"

namespace platform::data {

// Hands the checkpoints a unit's commits left to the checkpoint thread; a
// waited one runs here, once the thread has run what it was handed.
void runLeftCheckpoints(std::vector<LeftCheckpoint> left);
// Waits until the checkpoints handed over so far have run.
void settleCheckpoints();

// Closes every pooled handle, folds the log of the database at `path` into
// it and syncs it, so that the file alone holds every record committed (a
// database about to be renamed). False, with the reason, when it cannot.
bool settleSqliteDatabase(const std::filesystem::path& path, std::string& error);

}  // namespace platform::data
