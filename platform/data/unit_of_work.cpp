// Units of work: the thread's open units, their commit and rollback, and the
// failed reads and syncs that doom or stop them (their test seams: fault_seams.h).
#include "platform/data/unit_of_work.h"

#include <unistd.h>

#include <atomic>
#include <cassert>
#include <chrono>
#include <mutex>
#include <vector>

#include "platform/data/books_report.h"
#include "platform/data/data_location.h"
#include "platform/data/fault_seams.h"
#include "platform/data/lock_proofs.h"
#include "platform/data/log_sync.h"
#include "platform/data/owner_hold.h"
#include "platform/data/sqlite_checkpointer.h"
#include "platform/data/unit_state.h"
#include "platform/data/write_failed.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"

namespace platform::data {

namespace {

// Row ids start at 1: byte 0 of a lock file is the file's write turn.
constexpr std::int64_t kWriteTurn = 0;

thread_local std::vector<UnitState*> openUnits;

std::atomic<std::uint64_t> unitWrites{0};
std::atomic<std::uint64_t> commitsSoFar{0};
std::atomic<std::uint64_t> storeCommitsSoFar{0};

// Set once a commit could not be made sure on disk, or the folder was found
// closed under the station; never cleared in a run.
std::atomic<bool> stopped{false};
std::mutex stoppedMutex;
std::string stoppedWhy;
Status stoppedStatus = Status::StationStopped;  // what every later write answers
std::string stoppedProblem;                    // and the problem it names
std::string stoppedMessage;                    // what the operator is told of each refused operation

Status statusOfCode(StoreCode code) {
    switch (code) {
        case StoreCode::Full: return Status::DiskFull;
        case StoreCode::Denied: return Status::PermissionDenied;
        case StoreCode::Busy: return Status::BusyTimeout;
        case StoreCode::Unsure: return Status::Unsure;
        default: return Status::IoError;
    }
}

std::string locationOf(const DataContext& context) {
    return context.location ? *context.location : chooseDataLocation(std::nullopt);
}

std::string newUnitId(const std::string& station) {
    static std::atomic<std::uint64_t> serial{0};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return station + "-" + std::to_string(::getpid()) + "-" +
           std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) + "-" +
           std::to_string(++serial);
}

}  // namespace

std::uint64_t newLockConnection() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

std::uint64_t unitWritesSoFar() { return unitWrites.load(); }
std::uint64_t unitCommitsSoFar() { return commitsSoFar.load(); }
std::uint64_t unitStoreCommitsSoFar() { return storeCommitsSoFar.load(); }

UnitState::UnitState(const DataContext& context)
    : context_(context),
      location_(locationOf(context)),
      id_(newUnitId(context.station)),
      turnHolder_{context.station, newLockConnection(), true} {}

UnitState::~UnitState() { rollback(); }

bool UnitState::serves(const DataContext& context, std::string_view location) const {
    return context.station == context_.station && location == location_ &&
           (context.workdir.native() == context_.workdir.native() || context.workdir == context_.workdir);
}

UnitLink* UnitState::link(const std::string& database) {
    for (auto& [name, link] : links_)
        if (name == database) return link.get();
    return nullptr;
}

UnitLink* UnitState::addLink(const std::string& database, std::unique_ptr<UnitLink> link) {
    assert(!ended() && "unit of work: a transaction begun after the end");
    links_.emplace_back(database, std::move(link));
    return links_.back().second.get();
}

void UnitState::addTurn(const std::string& database, std::shared_ptr<RecordLocks> locks, std::int64_t offset) {
    assert(!ended() && "unit of work: a write turn taken after the end");
    turns_[database] = Turn{std::move(locks), offset};
}

void UnitState::keepLock(std::shared_ptr<RecordLocks> locks, const LockHolder& holder, std::int64_t rowid) {
    assert(!ended() && "unit of work: a record lock kept after the end");
    for (const Kept& k : kept_)
        if (k.locks == locks && k.rowid == rowid && k.holder.connection == holder.connection) return;
    kept_.push_back(Kept{std::move(locks), holder, rowid});
}

void UnitState::wrote() {
    assert(!ended() && "unit of work: a write after the end");
    killAfterUnitWrite(++unitWrites);
}

void UnitState::doom(Status status, std::string problem) {
    // Once ended, a unit is doomed only to tell why it was undone.
    assert((!ended() || phase() == UnitPhase::RolledBack) && "unit of work: doomed after its commit");
    if (doomed_) return;
    if (!ended()) phase_.go(UnitPhase::Doomed);
    doomed_ = status;
    problem_ = std::move(problem);
}

UnitState::OwnerShared UnitState::shareOwner(std::string_view owner) {
    for (const std::string& name : ownerNames_)
        if (name == owner) return OwnerShared::Shared;
    auto locks = ownerLocks(context_, location_);
    if (!locks) return OwnerShared::NoLocks;
    const std::int64_t row = ownerRow(owner);
    switch (locks->tryShared(LockHolder{turnHolder_.station, turnHolder_.connection, false}, row)) {
        case RecordLocks::Shared::Refused: return OwnerShared::Refused;
        case RecordLocks::Shared::Taken: owners_.push_back({std::move(locks), row}); break;
        case RecordLocks::Shared::Own: break;
    }
    ownerNames_.emplace_back(owner);
    return OwnerShared::Shared;
}

void UnitState::letGo() {
    // The owners first: a closing waiting for them takes them once this
    // unit has ended (committed or not). Then the records, the last taken
    // first, and the turn last: a station
    // waiting for the record this unit took first (a counter, drawn before
    // the writes) or for its turn finds every other record it changed free.
    // Records taken one after another from one file go back together.
    for (const SharedOwner& shared : owners_)
        shared.locks->unlockShared(LockHolder{turnHolder_.station, turnHolder_.connection, false}, shared.row);
    owners_.clear();
    ownerNames_.clear();
    while (!kept_.empty()) {
        const Kept last = kept_.back();
        std::vector<std::int64_t> rowids;
        while (!kept_.empty() && kept_.back().locks == last.locks &&
               kept_.back().holder.connection == last.holder.connection) {
            rowids.push_back(kept_.back().rowid);
            kept_.pop_back();
        }
        last.locks->unlockAll(last.holder, std::move(rowids));
    }
    for (auto& [database, turn] : turns_) turn.locks->unlock(turnHolder_, turn.offset);
    turns_.clear();
    token_ = std::make_shared<int>(0);
}

FileOutcome UnitState::commit() {
    assert(!ended() && "unit of work: committed after its end");
    assert(doomed_.has_value() == (phase() == UnitPhase::Doomed));
    if (doomed_) {
        rollback();
        return outcomeOf(*doomed_);
    }
    // A transaction the engine undid fails the whole unit before anything commits.
    for (auto& [database, link] : links_)
        if (link->broken()) {
            doom(Status::IoError,
                 link->lastError().empty() ? database + ": la transacción se deshizo" : link->lastError());
            rollback();
            return outcomeOf(*doomed_);
        }
    // One database per unit in the usual layout: one commit. The links are
    // committed in the order they were begun.
    Status status = Status::Ok;
    AfterTurn afterTurn;  // the logs and checkpoints the commits leave (log_sync.h)
    std::vector<std::string> committed;
    for (auto& [database, link] : links_) {
        if (status != Status::Ok) {
            link->rollback();
            continue;
        }
        if (link->broken()) {
            status = Status::IoError;
            problem_ = link->lastError();
            link->rollback();
            continue;
        }
        const StoreCode code = commitLink(*link, afterTurn);
        ++storeCommitsSoFar;
        if (code == StoreCode::Ok) committed.push_back(database);
        if (code != StoreCode::Ok) {
            status = statusOfCode(code);
            problem_ = link->lastError().empty() ? database + ": COMMIT: " + std::string(statusText(status))
                                                 : link->lastError();
            commitRefusal_ = std::string(link->refusalCause());
            platform::log::error("unidad de trabajo " + id_ + ": " + problem_);
        }
    }
    const bool wroteAny = !links_.empty();
    links_.clear();
    letGo();
    // Done only once on disk: the log's sync comes after the turn is let go
    // (also for a database that committed before another one failed). A
    // sync that fails leaves the disk holding the commit or not: nobody can
    // tell which, so the unit is neither done nor undone.
    std::string unsynced;
    if (!syncLogs(afterTurn, unsynced)) {
        status = Status::Unsure;
        problem_ = unsynced;
    }
    runLeftCheckpoints(std::move(afterTurn.checkpoints));
    for (const std::string& database : committed) noteBooksCommitted(database, status == Status::Unsure);
    if (status == Status::Unsure) stopWrites(id_, problem_);
    if (status != Status::Ok) {
        phase_.go(UnitPhase::Failed);
        doomed_ = status;
        return outcomeOf(status);
    }
    phase_.go(UnitPhase::Committed);
    if (wroteAny) killAfterUnitCommit(++commitsSoFar);
    return outcomeOf(Status::Ok);
}

StoreCode UnitState::commitLink(UnitLink& link, AfterTurn& afterTurn) {
    if (!refuseCommit_) return link.commit(afterTurn);
    // The write seam: the engine's COMMIT answers a full disk, and the link
    // undoes the transaction, as a real one does (sqlite_link.cpp, pg_unit.cpp).
    refuseCommit_ = false;
    link.rollback();
    return StoreCode::Full;
}

void UnitState::rollback() {
    // An ended unit (the destructor's rollback after a commit) has nothing left to undo.
    assert((!ended() || (links_.empty() && turns_.empty() && kept_.empty())) &&
           "unit of work: a transaction, turn or lock outlived the unit's end");
    for (auto it = links_.rbegin(); it != links_.rend(); ++it) it->second->rollback();
    links_.clear();
    letGo();
    if (!ended()) phase_.go(UnitPhase::RolledBack);
}

UnitState* activeUnit(const DataContext& context) {
    return openUnits.empty() ? nullptr : activeUnit(context, locationOf(context));
}

UnitState* activeUnit(const DataContext& context, std::string_view location) {
    for (auto it = openUnits.rbegin(); it != openUnits.rend(); ++it) {
        assert(!(*it)->ended() && "unit of work: an ended unit still takes writes");
        if ((*it)->serves(context, location)) return *it;
    }
    return nullptr;
}

UnitOfWork::UnitOfWork(const DataContext& context) {
    UnitState* outer = activeUnit(context);
    // The station stopped writing: an operation that opens a unit stops
    // here, before it writes anything, with one message. One not doomed yet
    // is told the stopped station's; one already doomed (the operation whose
    // commit stopped the station, told by its notice, or one whose read
    // failed) stops silently and is told what doomed it.
    if (!outer) stopIfWritesStopped();
    // A lock this operation's writes need (its table's) was lost: the
    // operation stops here with what was lost, before it writes anything.
    std::string lockLost;
    if (!outer && anyLockProofs() && !lockProofsHold(locationOf(context), lockLost))
        stopIfLockLost(locationOf(context));
    if (outer) {
        assert(!outer->ended() && outer->depth >= 1);
        state_ = outer;
        joined_ = true;
        ++outer->depth;
    } else {
        own_ = std::make_unique<UnitState>(context);
        state_ = own_.get();
        openUnits.push_back(state_);
    }
    // Opened in an operation that already failed a read: it commits nothing.
    if (const platform::operation::Doom* doom = platform::operation::doomed()) {
        // Doomed by what the data layer does not know (an exception the
        // procedure met): a failure all the same.
        const Status status = statusOfNumber(doom->failure.status);
        state_->doom(isFailure(status) ? status : Status::IoError, doom->failure.problem());
    } else if (writesStopped()) {
        std::string problem;
        const Status status = writesStoppedStatus(problem);
        state_->doom(status, problem);
    } else if (!lockLost.empty()) {
        state_->doom(Status::IoError, lockLost);
    }
}

UnitOfWork::~UnitOfWork() {
    if (!done_) rollback();
    if (own_) std::erase(openUnits, own_.get());
}

FileOutcome UnitOfWork::commit() {
    const FileOutcome outcome = settle();
    // A commit the files refused ends the operation here (write_failed.h).
    stopAtRefusal(outcome.status);
    return outcome;
}

FileOutcome UnitOfWork::settle() {
    if (done_) return outcome_;
    done_ = true;
    if (joined_) {
        // The outer unit, still open, counts 1.
        assert(!state_->ended() && state_->depth > 1 && "unit of work: joined to a unit that ended");
        --state_->depth;
        outcome_ = outcomeOf(state_->doomStatus());
        return outcome_;
    }
    assert(state_->depth == 1 && "unit of work: committed while a unit joined to it is open");
    outcome_ = state_->commit();
    // Ended: a unit opened from now on is a unit of its own, never joined to this one.
    std::erase(openUnits, own_.get());
    // The server found a lock the unit needed lost: nothing was written,
    // and the operation stops with what was lost.
    if (!outcome_.ok() && anyLockProofs()) stopIfLockLost(state_->location());
    // Refused by the files at its commit (under the embedded engine's log a
    // full disk arrives here, not at the write): the operation is doomed
    // with it as with a refused write, naming the file the unit last wrote.
    // A unit doomed before its commit doomed the operation already.
    if (refusedByFiles(outcome_.status)) writeFailed(state_->context(), state_->location(), failure());
    return outcome_;
}

Failure UnitOfWork::failure() const {
    const std::string& file = state_->lastFile();
    return failureOf(FailureKind::Write, file.empty() ? std::string_view("DATOS") : std::string_view(file),
                     outcome_.status, state_->commitRefusal());
}

void UnitOfWork::rollback() {
    if (done_) return;
    done_ = true;
    if (joined_) {
        assert(!state_->ended() && state_->depth > 1 && "unit of work: joined to a unit that ended");
        --state_->depth;
        state_->doom(Status::IoError, "se deshizo una parte de la operación");
        outcome_ = outcomeOf(Status::IoError);
        return;
    }
    assert(state_->depth == 1 && "unit of work: rolled back while a unit joined to it is open");
    state_->rollback();
    state_->doom(Status::IoError, "la operación se deshizo");
    outcome_ = outcomeOf(Status::IoError);
    std::erase(openUnits, own_.get());
}

void readFailed(const Failure& failure) {
    for (UnitState* unit : openUnits) unit->doom(statusOfNumber(failure.status), failure.problem());
    platform::operation::doom(failure);
}

void writeFailed(const DataContext& context, std::string_view location, const Failure& failure) {
    // The units of the station that wrote: a test may keep a second station
    // on the same thread.
    for (UnitState* unit : openUnits)
        if (!unit->ended() && unit->serves(context, location))
            unit->doom(statusOfNumber(failure.status), failure.problem());
    platform::operation::doom(failure);
}

void stopWrites(const std::string& unitId, const std::string& problem) {
    const std::string why = "la unidad de trabajo " + unitId + " no se pudo asegurar en disco (" + problem + ")";
    {
        std::lock_guard<std::mutex> lock(stoppedMutex);
        if (stopped) return;
        stoppedWhy = why;
        stoppedStatus = Status::StationStopped;
        stoppedProblem = "la estación no graba más: " + why;
        stoppedMessage.clear();
        stopped = true;
    }
    platform::log::error("la estación deja de grabar: " + why + "; un supervisor debe revisar esa operación");
    // The operation goes no further: told by the notice below, once.
    platform::operation::doom(stationRefusal(Status::Unsure, why, {}));
    platform::operation::markTold();
    platform::operation::noteRefusalTold();
    platform::operation::notify({"No se pudo asegurar en disco la última operación (unidad " + unitId +
                                     "). Un supervisor debe revisar si quedó grabada. Esta estación no grabará más "
                                     "hasta que se reinicie.",
                                 {}});
}

void stopWritesOfClosedFolder(const std::string& refusal) {
    {
        std::lock_guard<std::mutex> lock(stoppedMutex);
        if (stopped) return;
        stoppedWhy = refusal;
        stoppedStatus = Status::PermissionDenied;
        stoppedProblem = refusal;
        stoppedMessage = refusal;
        stopped = true;
    }
    platform::log::error("la estación deja de grabar: " + refusal);
    // The operation goes no further: told by the notice below, once.
    // A step that goes on to tell why it could not write says these words.
    platform::operation::doom(stationRefusal(Status::PermissionDenied, refusal, refusal));
    platform::operation::markTold();
    platform::operation::noteRefusalTold();
    platform::operation::notify({refusal, {}});
}

void writeRefused(Status status, const std::string& problem) {
    for (UnitState* unit : openUnits)
        if (!unit->ended()) unit->doom(status, problem);
    const bool fresh = platform::operation::inOperation() && !platform::operation::doomed();
    platform::operation::doom(stationRefusal(status, problem, stoppedStationMessage()));
    if (!fresh) return;
    // Told once for each input of the user: a later refusal says nothing.
    if (platform::operation::refusalTold()) platform::operation::markTold();
    else platform::operation::noteRefusalTold();
}

bool refusedByStoppedStation() {
    if (!writesStopped()) return false;
    if (platform::operation::inOperation() && !platform::operation::doomed()) {
        std::string problem;
        const Status status = writesStoppedStatus(problem);
        writeRefused(status, problem);
    }
    return true;
}

void stopIfWritesStopped() {
    if (!writesStopped() || !platform::operation::inOperation()) return;
    // Doomed already (the operation whose commit stopped the station, one
    // whose read failed): told by what doomed it.
    if (platform::operation::doomed()) throw platform::operation::Stopped({}, {});
    refusedByStoppedStation();
    const platform::operation::Doom* refusal = platform::operation::doomed();
    // Told already since the user's last input: nothing more is said.
    if (refusal->told) throw platform::operation::Stopped({}, {});
    throw FileFailed(refusal->failure);
}

bool writesStopped() { return stopped.load(std::memory_order_relaxed); }

std::string stoppedStationMessage() {
    {
        // A folder closed under the station tells the closed folder's own message.
        std::lock_guard<std::mutex> lock(stoppedMutex);
        if (!stoppedMessage.empty()) return stoppedMessage;
    }
    return "Esta estación dejó de grabar tras una grabación que no se pudo asegurar: reiníciela; un supervisor debe "
           "revisar la última operación.";
}

std::string whyWritesStopped() {
    std::lock_guard<std::mutex> lock(stoppedMutex);
    return stoppedWhy;
}

Status writesStoppedStatus(std::string& problem) {
    std::lock_guard<std::mutex> lock(stoppedMutex);
    problem = stoppedProblem;
    return stoppedStatus;
}

void resumeWrites() {
    std::lock_guard<std::mutex> lock(stoppedMutex);
    stopped = false;
    stoppedWhy.clear();
    stoppedProblem.clear();
    stoppedMessage.clear();
    stoppedStatus = Status::StationStopped;
}

void UnitOfWork::refuseCommitAsFull() { state_->refuseCommitAsFull(); }
bool UnitOfWork::doomed() const { return state_->doomed(); }
const std::string& UnitOfWork::problem() const { return state_->problem(); }
const std::string& UnitOfWork::lastFile() const { return state_->lastFile(); }

const std::string& UnitOfWork::id() const { return state_->id(); }

}  // namespace platform::data
