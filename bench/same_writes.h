// The writes a station made (bench/write_capture.h) as plain statements of
// the raw engine (bench/raw_reference.h, rawSameInLine). Each captured line
// is a write as the engine expanded it; its blob literals (x'…') are its keys
// and record: an insert becomes an insert of the same keys and record (every
// duplicate sequence 1), a rewrite a rewrite by primary key of the record and
// of the alternate keys it changed, a delete a delete by primary key.
#pragma once

#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

struct SameWrite {
    sqlite3_stmt* statement = nullptr;
    std::vector<std::string> values;  // bound in order, as blobs
};
using SameUnit = std::vector<SameWrite>;

// The statements prepared on one connection, by their text.
struct SameStatements {
    sqlite3* db = nullptr;
    std::map<std::string, sqlite3_stmt*> prepared;
    sqlite3_stmt* get(const std::string& sql);
    void finalize();
};

// The transactions of a capture file, in order (one undone is left out).
std::vector<SameUnit> parseCapture(const std::string& path, SameStatements& statements);

// One transaction: BEGIN IMMEDIATE, its writes, COMMIT; inside the lock on
// the open file `line` when it is one.
void runSame(sqlite3* db, const SameUnit& unit, int line = -1);

}  // namespace bench
