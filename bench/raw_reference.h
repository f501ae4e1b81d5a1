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
#include <string>
#include <string_view>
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

// The same writes in the shape the operation's files have in the shared
// database: one table a file, with its records' length and an index for each
// of its alternate keys. Rewrites change a record's data and no key, on rows
// written before the run a page or more apart (as the stocks an issue lowers
// are); deletes take rows written before the run (as an issue's order lines
// were). It is the engine doing the operation's own writes, without the data
// layer: no record locks, no duplicate sequences, no reads.
struct RawWrites {
    int alternates = 0;
    int recordBytes = 1200;
    int inserts = 0;
    int rewrites = 0;
    int deletes = 0;
    bool together = false;  // rewritten rows next to each other (one order's lines)
};
using RawShapedUnit = std::vector<RawWrites>;

// A data file's writes, in the shape the records' catalogue gives the file.
RawWrites rawWritesOf(std::string_view file, int inserts, int rewrites, int deletes, bool together = false);

std::vector<double> rawShapedInLine(const std::filesystem::path& folder, const std::vector<RawShapedUnit>& units,
                                    int processes, int rounds);

// An alternate key's value: the row's own key behind the key's number, so
// that the rows a unit writes stand together in each index (as a document's
// date, number and table do), the least an index can cost.
inline std::string rawAlternateValue(int alternate, const std::string& key) {
    return "a" + std::to_string(alternate) + "-" + key;
}

// How many rows apart the rewritten rows of a table stand: a page or more,
// or next to each other.
inline int rawRewriteSpread(int recordBytes, bool together) {
    return together || recordBytes >= 4096 ? 1 : (4096 + recordBytes - 1) / recordBytes;
}

}  // namespace bench
