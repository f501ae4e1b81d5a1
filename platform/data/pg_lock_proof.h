// The proof of a table's lock on a server (lock_proofs.h): a function made
// with the data files' tables, ostrel_lock_proof, that a unit calls inside
// its transaction right before its COMMIT, in the COMMIT's round trip (its
// query string, or the pipeline of a unit's last statement), and the
// on-demand proof calls on its own. It asks the server's lock manager, key
// by key, whether the lock session that took each lock the operation holds
// still lives and the lock is still held, and fails before the COMMIT when
// one is not, naming the locks gone.
//
// The lock session is known by a number (its token) it drew when it
// connected and holds a lock on (pg_advisory_lock of that number) for as
// long as it lives: the server reuses process ids, and a later session
// under the same id holds another number. A shared try of the token and of
// the lock, inside the caller's transaction, answers both without reading
// the server's whole lock table (pg_locks), which cost every payment.
//
// A function of the server (not a block sent each time) keeps the proof in
// the COMMIT's message and needs only EXECUTE of the login that calls it;
// written in SQL, it needs no procedural language, which a hardened server
// may refuse to every login but its own. For the data layer's server store
// and its start-up check only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/held_look.h"
#include "platform/data/pg_connection.h"

namespace platform::data {

// The statement, without its ';', that proves `looks` (each one's lock
// session named by ownSession and ownToken).
std::string lockProofCall(const std::vector<HeldLook>& looks);
// The indexes (into the looks) of the locks the error `r` names gone; none
// for any other answer.
std::vector<std::size_t> locksGone(const PgResult& r);

// Makes `conn` a lock session the proof can tell from any later one: it
// draws a number no other session holds a lock on and takes that lock for
// good (one round trip, another only on the rare number taken already);
// false when the server did not answer.
bool takeSessionToken(PgConnection& conn, std::int64_t& token);

// What this login finds of the function.
struct LockProofLook {
    bool exists = false;    // a function of that name and parameters
    bool current = false;   // and it is this build's
    bool callable = false;  // and this login may call it
    std::string login;      // the login and the schema the function is made in,
    std::string schema;     // quoted as identifiers
};
// false with `failed` the answer when the server did not answer.
bool lookAtLockProof(PgConnection& conn, LockProofLook& look, PgResult& failed);

// Makes the function, or this build's in place of another, when the
// database has none of this build's: inside the caller's transaction, which
// holds the lock on the making of tables (kPgCreateLock, pg_unit.h), so that
// stations starting at once make it once. false with `failed` the answer
// that failed.
bool makeLockProof(PgConnection& conn, PgResult& failed);

}  // namespace platform::data
