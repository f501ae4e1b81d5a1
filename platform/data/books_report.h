// A test seam: the state of the books after every commit, for the fault
// sweeps to tell a run that left its books as they stood before its fault
// from one that wrote after it. Off unless OSTREL_BOOKS_REPORT=FILE is set;
// then the process appends to FILE one line for the shared embedded database
// when it first opens one of its files, and one after every commit to it:
//   <reads> <syncs> start|commit|unsure <TABLE>=<hash> ...
// <reads> and <syncs> are the reads and log syncs made so far
// (fault_seams.h), "unsure" a unit's commit whose log sync failed, and each
// hash one of the table's records whole, in primary-key order (what
// `ostrel-data dump` prints). The tables are read on a connection of the
// seam's own, which the read fault seam does not count. A scripted station
// adds "line N" as it starts line N of its script and "stopped" where the
// script stopped at a failing line (platform/headless/engine.cpp): what
// follows that is the station's closing.
#pragma once

#include <string>

namespace platform::data {

// The shared database at `database` is about to be used: its first state.
void noteBooksOpened(const std::string& database);
// A commit to `database` has ended; `unsure`: its log sync failed.
void noteBooksCommitted(const std::string& database, bool unsure = false);

}  // namespace platform::data
