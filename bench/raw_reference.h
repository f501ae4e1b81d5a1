// The raw engine's reference for an operation's figures: the same writes as
// the operation's units make (record-sized inserts, rewrites and deletes on
// one keyed table of one SQLite database, WAL, synchronous=FULL), each unit
// one transaction, done by `processes` processes started together each
// round, so that they queue for the database's write lock in line as the
// stations do. What it answers is each process's time per operation (ms),
// from the round's start to its last commit.
#pragma once

#include <filesystem>
#include <vector>

namespace bench {

struct RawUnit {
    int inserts = 0;
    int rewrites = 0;
    int deletes = 0;
};

std::vector<double> rawInLine(const std::filesystem::path& folder, const std::vector<RawUnit>& units, int processes,
                              int rounds, int recordBytes = 1200);

}  // namespace bench
