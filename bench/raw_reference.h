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
// database (its page size, one table a file, with its records' length and an
// index for each of its alternate keys). Rewrites change a record's data and no key, on rows
// written before the run side by side (as the benchmarks' stocks and order
// lines stand); deletes take rows written before the run (as an issue's order
// lines were). It is the engine doing the operation's own writes, without the
// data layer: no record locks, no duplicate sequences, no reads.
struct RawWrites {
    int alternates = 0;
    int recordBytes = 1200;
    int inserts = 0;
    int rewrites = 0;
    int deletes = 0;
};
using RawShapedUnit = std::vector<RawWrites>;

// A data file's writes, in the shape the records' catalogue gives the file.
// Given the shared database an operation wrote, each record is as long as
// that file's records stand there on average (the data layer stores them
// packed), so that the reference writes the bytes the operation wrote;
// without it, the record's whole length.
RawWrites rawWritesOf(std::string_view file, int inserts, int rewrites, int deletes,
                      const std::filesystem::path& storedIn = {});

std::vector<double> rawShapedInLine(const std::filesystem::path& folder, const std::vector<RawShapedUnit>& units,
                                    int processes, int rounds);

// The very writes a benchmark's stations made (bench/write_capture.h), made
// again by the raw engine: process p makes, round by round, the transactions
// captured in `folder`/capture-<p+1>.txt, on a copy of `snapshot` (the shared
// database as it stood before the captured run), each write as a plain
// statement on the file's own table: an insert of the same keys and record
// (each duplicate sequence 1), a rewrite by primary key of the same record
// (and of the alternate keys it changed), a delete by primary key. Nothing
// of the layer: no duplicate sequence worked out, no "02" look, no version,
// no record lock, no read. Writes the benchmark itself made before a
// round's operations, kept in `folder`/setup-<round>.txt, are made between
// the rounds, untimed; each process makes as many of its transactions a
// round as its capture divides into.
std::vector<double> rawSameInLine(const std::filesystem::path& folder, const std::filesystem::path& snapshot,
                                  int processes, int rounds);

// An alternate key's value: the row's own key behind the key's number, so
// that the rows a unit writes stand together in each index (as a document's
// date, number and table do), the least an index can cost.
inline std::string rawAlternateValue(int alternate, const std::string& key) {
    return "a" + std::to_string(alternate) + "-" + key;
}

// The table of a unit's `write`th file, in the reference's database.
inline std::string rawShapedTable(std::size_t unit, std::size_t write) {
    return "\"t" + std::to_string(unit) + "_" + std::to_string(write) + "\"";
}

}  // namespace bench
