// A unit of work: one business operation's writes to the shared data files,
// committed together once or not at all.
//
// A form procedure opens a unit over its data context around the writes of
// one operation (an invoice's counter, lines, stocks, movements and header),
// after every read and message box it needs: a unit never waits for a user
// or a started program. Every write made inside it through any IndexedFile of
// that context (same data location, working folder and station) goes into
// one transaction of the store, begun at the unit's first write on a
// database and committed once, durably (synchronous=FULL on the embedded
// engine, a normal commit on the server), by commit(). The destructor, or
// rollback(), without a commit leaves every file exactly as it was; a
// process killed at any moment of the unit does too. Reads inside the unit
// see its own writes. A unit opened while another of the same context is
// open on this thread joins it: only the outermost commits, and an inner one
// that ends without its commit makes the outer one fail.
//
// The station's scratch files (catalogue entries marked scratch) stay out of
// units: each of their writes commits on its own, as outside a unit.
//
// Turns and locks: a write inside the unit waits for the file's write turn
// as any write does (in arrival order, up to the context's writeWait) and
// the unit holds that turn from its first write there to its end, so work
// that can be read and worked out beforehand is done before the unit's first
// write. A record rewritten or deleted under its lock stays locked until the
// unit ends: a counter drawn inside a unit is taken only if the unit commits,
// and no other station draws the same number. Record locks held across
// dialogs (record_locks.h) are otherwise unchanged.
//
// Refusals: a write or a commit the store refuses for a reason of the file
// or the disk (damaged, read-only, full disk, lost connection, busy past the
// wait) dooms the unit and the operation, and in an operation ends it where
// it happens (write_failed.h); outside one it answers its status, and
// commit() then writes nothing and answers that status (problem() tells the
// file and reason). A write refused for its record (duplicate key, not
// found, locked) changes nothing and leaves the unit as it was: the
// operation decides.
//
// Failed reads: a read of any file that fails (isFailure(): an I/O error, a
// damaged file, a lost connection, no permission) dooms every unit open on
// the thread and the operation it runs in (platform/operation): a unit
// opened later in that operation is doomed from its start. So whatever a
// caller makes of a failed read, no operation commits a result computed on
// it: commit() writes nothing and answers the read's status.
//
// A failed sync: the commit writes the log, lets go of the write turn and
// then syncs the log (so the next station writes meanwhile; until that sync
// another station may read the commit before it is on disk). When that sync
// fails the disk may hold the unit or not, and nothing here can tell:
// commit() answers Unsure ("96"), never "nothing written", and the station
// stops taking writes (writesStopped()) until it is restarted, so that a
// supervisor checks that operation first. The server engine answers the
// same when a lost connection hides whether its commit went through. From
// then on the stopped station refuses: every write of a shared file, and
// every unit opened outside an operation, answer StationStopped ("97",
// nothing written) and doom the operation. A unit opened in an operation
// stops it at once (platform::operation::Stopped), before anything of it is
// written: with stoppedStationMessage() when the operation was not doomed
// yet, silently when it was (told by what doomed it: the operation whose
// commit stopped the station tells the "96" only) or when the refusal was
// told since the user's last input. Each refused action is told once and
// goes no further.
//
// Lost locks: while this thread holds a record lock registered as the proof
// of its writes (a table's lock on a server, lock_proofs.h), a unit opened
// on that data location is refused before it writes when the lock is seen
// lost, and at its commit, inside its transaction, when the server no longer
// holds it: nothing of it is written, and an operation is stopped with the
// lock's own message (platform::operation::Stopped, told once).
//
// Test seams: platform/data/fault_seams.h (kills, failed reads, failed
// syncs). unitWritesSoFar() and unitCommitsSoFar() tell the counts, for a
// test that first runs an operation whole to learn how many writes it makes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/data/data_context.h"
#include "platform/data/failure.h"
#include "platform/data/status.h"

namespace platform::data {

class UnitState;

class UnitOfWork {
public:
    explicit UnitOfWork(const DataContext& context);
    ~UnitOfWork();
    UnitOfWork(const UnitOfWork&) = delete;
    UnitOfWork& operator=(const UnitOfWork&) = delete;

    // Commits every write of the unit at once; Ok also for a unit that wrote
    // nothing. A doomed unit writes nothing and answers the status of the
    // write that doomed it. A joined unit commits nothing itself: it answers
    // the outer unit's state so far. Called once; later calls answer the same.
    // A commit the files refused ("91"–"95") dooms the operation with it, and
    // in an operation ends it there (WriteFailed, write_failed.h).
    [[nodiscard]] FileOutcome commit();
    // The same without ending the operation: for the file layer, which ends
    // it once its own step is over (a write in a unit of its own, a bulk
    // scope's commit).
    [[nodiscard]] FileOutcome settle();
    // The write seam (fault_seams.h): the commit is refused at the store as
    // a full disk refuses it there.
    void refuseCommitAsFull();
    // Undoes every write of the unit (of the outer unit too when joined).
    void rollback();
    // Opened inside another unit.
    bool joined() const { return joined_; }
    // A write refused by the files or a failed read doomed the unit: it will
    // commit nothing.
    bool doomed() const;
    // What doomed the unit (the file and the reason, Spanish); empty otherwise.
    const std::string& problem() const;
    // The catalogue name of the file the unit last wrote to ("FACTURAS-T"):
    // the one whose write was refused when a write doomed it, the last one
    // written before a commit that failed; empty when it wrote nothing.
    const std::string& lastFile() const;
    // What refused the unit's commit, as the data layer tells it (failure.h):
    // the file it last wrote, the cause, the status.
    Failure failure() const;
    // The unit's own id (written inside its transaction on the server).
    const std::string& id() const;

private:
    std::unique_ptr<UnitState> own_;
    UnitState* state_ = nullptr;
    bool joined_ = false;
    bool done_ = false;
    FileOutcome outcome_;
};

// A commit of this process could not be made sure on disk, or the station's
// folder was closed under it (its data moved to a server): the station
// writes no more (why: the unit's id and the reason, or the closed folder's
// refusal; Spanish).
bool writesStopped();
// What the operator is told of an operation the stopped station refused
// (Spanish, UTF-8): the closed folder's message when a closed folder
// stopped it, else that a commit could not be made sure.
std::string stoppedStationMessage();
std::string whyWritesStopped();
// What every write answers once writes stopped: "97", or "94" for a closed
// folder, with the problem it tells.
Status writesStoppedStatus(std::string& problem);
// Lets the station write again: what a restart does (tests).
void resumeWrites();

// An action that would write, checked before it writes or opens anything:
// false while the station writes. Once it stopped, true, and the running
// operation is doomed by the refusal as a write would doom it: the net under
// the procedure tells it with stoppedStationMessage(), once for each input
// of the user (platform::operation::refusalTold()), so that a procedure that
// goes on to leave (the order screen's F2 closing it) says nothing more.
bool refusedByStoppedStation();
// The same, ending the procedure at once (platform::operation::Stopped):
// with the stopped station's message, or silently when the refusal was told
// since the user's last input or the operation is doomed already (told by
// what doomed it). Nothing outside an operation. A unit opened in an
// operation makes this check first.
void stopIfWritesStopped();

// The lock order of units (see "Turns and locks"): a record a unit will
// write is locked before the unit's first write, in the one ranked order of
// platform/data/lock_order.h, which is checked at every wait.

// Writes made inside units and units committed by this process so far.
std::uint64_t unitWritesSoFar();
std::uint64_t unitCommitsSoFar();
// Store commits (one per database a unit wrote) made by units of this process so far.
std::uint64_t unitStoreCommitsSoFar();

}  // namespace platform::data
