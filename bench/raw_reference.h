// The raw engine's reference for an operation's figures: the same writes as
// the operation's units make (record-sized inserts, rewrites and deletes on
// one keyed table of one SQLite database, WAL, synchronous=FULL), each unit
// one transaction, done by `processes` processes started together each
// round, so that they queue for the database's write lock in line as the
// stations do. What it answers is each process's time per operation (ms),
// from the round's start to its last commit.
//
// The processes queue for the write lock at the operating system
// (RawQueue::Line), as the stations queue for their write turn, so that the
// reference waits no longer than its writes take. RawQueue::Busy leaves the
// queue to the engine's busy wait, which sleeps between tries (up to 100 ms
// at a time) and so takes several times longer at p99 than the writes
// themselves; it is printed beside the other to show that difference, never
// as the reference a ratio is taken to.
#pragma once

#include <filesystem>
#include <vector>

namespace bench {

struct RawUnit {
    int inserts = 0;
    int rewrites = 0;
    int deletes = 0;
};

enum class RawQueue { Line, Busy };

std::vector<double> rawInLine(const std::filesystem::path& folder, const std::vector<RawUnit>& units, int processes,
                              int rounds, int recordBytes = 1200, RawQueue queue = RawQueue::Line);

}  // namespace bench
