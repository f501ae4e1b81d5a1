// Proof that a write still has its lock. A record lock held across an
// operation (a table's lock record while a screen works on the table) is
// registered here, on the thread that holds it, for as long as it is held;
// every unit of work opened on that thread on the same data location then
// carries it:
//   - when the unit opens, the lock is looked at here (the lock session's
//     socket, no round trip): one already lost refuses the unit before it
//     writes anything;
//   - on a server, right before its COMMIT and inside its transaction, the
//     unit asks the server, in the COMMIT's own message, whether the lock
//     session that took the lock still lives and the lock is still held
//     (pg_lock_proof.h: by the session's token, never its process id); a
//     lock lost meanwhile rolls the unit back whole.
// A lost lock is told once, in the operator's words given at registration,
// as a failure of the operation (platform::operation::Stopped with status
// "92"), and each registration's `onLost` runs then (the screen holding the
// table closes); later units of the thread on that lock stop silently.
//
// A lock session that died without a sound (a dead network: its socket
// hears nothing) passes the look; where the station would otherwise tell
// something else (a record the operation expected is gone, a commit that
// failed), proveLocksNow() asks the server itself, once.
//
// The embedded engine's locks live as long as the process: nothing is
// registered for them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/held_look.h"
#include "platform/data/record_locks.h"

namespace platform::data {

class IndexedFile;

class LockProof {
public:
    LockProof(std::string location, HeldLook look, std::shared_ptr<RecordLocks> locks, LockHolder holder,
              std::int64_t rowid, std::string lostMessage, std::function<void()> onLost);
    ~LockProof();
    LockProof(const LockProof&) = delete;
    LockProof& operator=(const LockProof&) = delete;

    // The lock was found lost (here or by the server).
    bool lost() const { return lost_; }

    const std::string& location() const { return location_; }
    const HeldLook& look() const { return look_; }
    const std::string& lostMessage() const { return lostMessage_; }

private:
    friend struct LockProofs;
    std::string location_;
    HeldLook look_;
    std::shared_ptr<RecordLocks> locks_;
    LockHolder holder_;
    std::int64_t rowid_;
    std::string lostMessage_;
    std::function<void()> onLost_;
    bool lost_ = false;
    bool told_ = false;
};

// Registers the record lock `file` holds now (its last locking read), or
// nullptr when it holds none or its engine keeps locks with the process.
// `lostMessage` (UTF-8) is what the operator is told when it is lost.
std::unique_ptr<LockProof> proveHeldLock(IndexedFile& file, std::string lostMessage, std::function<void()> onLost = {});

// Any proof is registered on this thread (the cheap look every unit makes).
bool anyLockProofs();

// The looks of this thread's proofs on `location` not found lost yet, for a
// unit's check inside its transaction.
std::vector<HeldLook> lockLooks(const std::string& location);
// The server answered that the proofs at `indexes` of lockLooks() are no
// longer held: they are marked lost.
void lockLooksLost(const std::string& location, const std::vector<std::size_t>& indexes);

// The unit about to open on `location` may go on: every proof there is held
// as far as this station can see. Otherwise `problem` names what was lost.
bool lockProofsHold(const std::string& location, std::string& problem);
// Proves now, with one round trip to the server on a connection of the
// data location (never the lock session's own, which may hear nothing),
// that every lock registered on this thread at `location` is still held by
// the session that took it; those gone are marked lost. False when a lock
// there is lost. No round trip when none is registered there or one is
// known lost already; true when the server cannot be asked (the caller's
// own failure stands).
bool proveLocksNow(const std::string& location);
// A proof of `location` was found lost and not told: the operation is
// doomed and stopped with its message (throws platform::operation::Stopped);
// told already, stopped silently; nothing when no proof there is lost.
// Called for a unit whose commit failed: a lock not known lost is proved
// first (the local look, then proveLocksNow()), since the failure may be
// the same one that ended the lock session (a restarted server, a cut
// cable); not once the station stopped writing, whose own message tells
// what is known of the unit.
void stopIfLockLost(const std::string& location);

}  // namespace platform::data
