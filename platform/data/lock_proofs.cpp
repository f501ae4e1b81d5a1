// The thread's registered record locks, looked at when a unit opens and
// refused with the operator's message when lost.
#include "platform/data/lock_proofs.h"

#include <algorithm>

#include "platform/data/data_location.h"
#include "platform/data/indexed_file.h"
#include "platform/data/pg_connection.h"
#include "platform/data/pg_lock_proof.h"
#include "platform/data/status.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"

namespace platform::data {

namespace {

thread_local std::vector<LockProof*> registered;

}  // namespace

struct LockProofs {
    static bool heldHere(LockProof& proof) {
        if (!proof.lost_ && !proof.locks_->holds(proof.holder_, proof.rowid_)) proof.lost_ = true;
        return !proof.lost_;
    }
    static void markLost(LockProof& proof) { proof.lost_ = true; }
    static bool untold(const LockProof& proof) { return proof.lost_ && !proof.told_; }
    static void tell(LockProof& proof) {
        proof.told_ = true;
        if (proof.onLost_) proof.onLost_();
    }
};

LockProof::LockProof(std::string location, HeldLook look, std::shared_ptr<RecordLocks> locks, LockHolder holder,
                     std::int64_t rowid, std::string lostMessage, std::function<void()> onLost)
    : location_(std::move(location)),
      look_(look),
      locks_(std::move(locks)),
      holder_(std::move(holder)),
      rowid_(rowid),
      lostMessage_(std::move(lostMessage)),
      onLost_(std::move(onLost)) {
    registered.push_back(this);
}

LockProof::~LockProof() { std::erase(registered, this); }

std::unique_ptr<LockProof> proveHeldLock(IndexedFile& file, std::string lostMessage, std::function<void()> onLost) {
    std::shared_ptr<RecordLocks> locks;
    LockHolder holder;
    std::int64_t rowid = 0;
    HeldLook look;
    if (!file.heldLock(locks, holder, rowid) || !locks->look(rowid, look)) return nullptr;
    return std::make_unique<LockProof>(file.location(), look, std::move(locks), std::move(holder), rowid,
                                       std::move(lostMessage), std::move(onLost));
}

bool anyLockProofs() { return !registered.empty(); }

std::vector<HeldLook> lockLooks(const std::string& location) {
    std::vector<HeldLook> looks;
    for (const LockProof* proof : registered)
        if (proof->location() == location && !proof->lost()) looks.push_back(proof->look());
    return looks;
}

void lockLooksLost(const std::string& location, const std::vector<std::size_t>& indexes) {
    std::size_t n = 0;
    for (LockProof* proof : registered) {
        if (proof->location() != location || proof->lost()) continue;
        if (std::find(indexes.begin(), indexes.end(), n) != indexes.end()) LockProofs::markLost(*proof);
        ++n;
    }
}

bool lockProofsHold(const std::string& location, std::string& problem) {
    bool hold = true;
    // Every proof is looked at: a lost session loses every lock it held, and
    // the station learns of each table at once.
    for (LockProof* proof : registered)
        if (proof->location() == location && !LockProofs::heldHere(*proof)) hold = false;
    if (!hold) problem = shownLocation(location) + ": se perdió un bloqueo con la conexión al servidor de datos";
    return hold;
}

bool proveLocksNow(const std::string& location) {
    std::string problem;
    if (!lockProofsHold(location, problem)) return false;
    const std::vector<HeldLook> looks = lockLooks(location);
    if (looks.empty()) return true;
    std::string error;
    std::unique_ptr<PgConnection> conn = takeConnection(location, error);
    if (!conn) {
        platform::log::warning("bloqueos: no se pudieron probar con el servidor: " + error);
        return true;
    }
    // The same proof as the unit's COMMIT makes (pg_lock_proof.h), in a
    // statement of its own: a lock gone fails it, naming the locks.
    PgResult r = conn->command(lockProofCall(looks));
    const std::vector<std::size_t> gone = r.ok() ? std::vector<std::size_t>{} : locksGone(r);
    if (!r.ok() && gone.empty()) {
        platform::log::warning("bloqueos: no se pudieron probar con el servidor: " +
                               maskSecrets(r.message(), location));
        giveConnection(std::move(conn));
        return true;
    }
    giveConnection(std::move(conn));
    lockLooksLost(location, gone);
    return gone.empty();
}

void stopIfLockLost(const std::string& location) {
    std::string message, problem;
    std::vector<LockProof*> untold;
    std::vector<std::string> said;
    // A unit whose commit failed for a reason the lost session may share.
    if (!writesStopped()) (void)proveLocksNow(location);
    bool lost = false;
    for (LockProof* proof : registered) {
        if (proof->location() != location || !proof->lost()) continue;
        lost = true;
        if (!LockProofs::untold(*proof)) continue;
        untold.push_back(proof);
        // Each table lost is said once, however many proofs of it were held
        // (the order screen's and a form it opened, both on one table).
        if (std::find(said.begin(), said.end(), proof->lostMessage()) != said.end()) continue;
        said.push_back(proof->lostMessage());
        message += (message.empty() ? "" : "\n") + proof->lostMessage();
    }
    if (!lost) return;
    if (untold.empty()) {
        if (platform::operation::inOperation()) throw platform::operation::Stopped({}, {});
        return;
    }
    problem = shownLocation(location) + ": se perdió el bloqueo con la conexión al servidor de datos";
    platform::log::error(problem + "; nada de la operación se grabó: " + message);
    for (LockProof* proof : untold) LockProofs::tell(*proof);
    const Failure lostLock = stationRefusal(Status::IoError, problem, message);
    platform::operation::doom(lostLock);
    if (platform::operation::inOperation()) throw FileFailed(lostLock);
}

}  // namespace platform::data
