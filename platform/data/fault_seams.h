// The data layer's test seams: points where a test makes the layer fail as
// a machine can, to prove that an operation then leaves the books whole.
// Each is off unless a test (or its environment) arms it. Unarmed, a read
// costs one relaxed increment of the read counter (readsSoFar() counts every
// run, armed or not) and a server statement one relaxed load.
//
//   OSTREL_KILL_AT_UNIT_WRITE=N     the process kills itself (SIGKILL) right
//                                   after the Nth write made inside units
//   OSTREL_KILL_AFTER_UNIT_COMMIT=N ... right after its Nth unit commit
//   OSTREL_FAIL_AT_READ=N           the Nth read of a shared data file
//                                   (open, read, start, read next, scan,
//                                   select) fails: an I/O error on the
//                                   embedded engine; on a server the
//                                   connection is cut under that read
//   OSTREL_FAIL_WRITE=N             the Nth change of a shared data file
//                                   (a new record, a rewrite, a delete, an
//                                   emptying, a bulk scope's commit) is
//                                   refused at the store as on a full disk
//                                   ("95"; a bulk scope's at its unit's
//                                   COMMIT), so that the refusal takes the
//                                   same way up as a real one
//   OSTREL_FAIL_SYNC=N              the Nth sync of the log after a unit's
//                                   commit fails as fdatasync failing
//   OSTREL_READS_REPORT=FILE        at exit, the count of reads of shared
//                                   data files is written into FILE
//   OSTREL_WRITES_REPORT=FILE       at exit, the count of changes made
//                                   to shared data files, and the
//                                   reads made before the refused one
//                                   (when OSTREL_FAIL_WRITE refused one)
//   OSTREL_BOOKS_REPORT=FILE        the books' state after each commit
//                                   (books_report.h)
//
// All are counted from 1 over the process's life; a test in one process
// arms the last three with armReadFault(), armWriteFault() and
// armSyncFault(), counted from the call, and learns how many reads an
// operation makes from readsSoFar().
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::data {

// Kill seam: called after each write made inside a unit and after each unit commit.
void killAfterUnitWrite(std::uint64_t writes);
void killAfterUnitCommit(std::uint64_t commits);

// Reads of shared data files made by this process so far.
std::uint64_t readsSoFar();
// The `n`th read from now fails (0: none).
void armReadFault(std::uint64_t n);
// Counts one read of a shared file: true when it is the one to fail.
bool readFaultDue();

// The `n`th change of a shared file from now (a new record, a rewrite, a
// delete, an emptying, a bulk scope's commit) is refused as on a full disk
// (0: none).
void armWriteFault(std::uint64_t n);
// Counts one change of the shared file named `file` (its catalogue name):
// true when it is the one to fail.
bool writeFaultDue(std::string_view file);
// Changes of shared files made by this process so far.
std::uint64_t writesSoFar();
// The catalogue name of the file whose change the seam refused last (empty:
// none), so that a test asserts the exact failure it armed.
std::string writeFaultFile();

// The `n`th log sync from now fails (0: none).
void armSyncFault(std::uint64_t n);
// Counts one sync of the log: true when it is the one to fail.
bool syncFaultDue();
// Log syncs made by this process so far.
std::uint64_t syncsSoFar();

// Server engine: the next statement sent on a connection finds it cut.
void cutNextStatement();
// Takes the cut armed by cutNextStatement(): true once.
bool cutDue();

}  // namespace platform::data
