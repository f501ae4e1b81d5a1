// The file layer's side of a unit of work (unit_of_work.h): the unit's open
// transactions by database, the write turns and record locks it keeps to its
// end, and what doomed it. Only the data layer uses it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"
#include "platform/data/failure.h"
#include "platform/data/record_locks.h"
#include "platform/data/status.h"
#include "platform/data/store.h"
#include "platform/data/unit_phase.h"

namespace platform::data {

// A number no other lock holder of this process has.
std::uint64_t newLockConnection();

class UnitState final : public UnitLinks {
public:
    explicit UnitState(const DataContext& context);
    ~UnitState() override;
    UnitState(const UnitState&) = delete;
    UnitState& operator=(const UnitState&) = delete;

    // The unit takes the writes of files opened through this context, whose
    // data location is `location`.
    bool serves(const DataContext& context, std::string_view location) const;
    const std::string& location() const { return location_; }
    const DataContext& context() const { return context_; }

    UnitLink* link(const std::string& database) override;
    UnitLink* addLink(const std::string& database, std::unique_ptr<UnitLink> link) override;
    const std::string& id() const override { return id_; }

    // The holder the unit's write turns and kept locks count as.
    const LockHolder& turnHolder() const { return turnHolder_; }
    bool holdsTurn(const std::string& database) const { return turns_.count(database) != 0; }
    // The unit has written: it holds a write turn, or a transaction open on
    // a server, until it ends.
    bool writing() const { return !turns_.empty() || !links_.empty(); }
    void addTurn(const std::string& database, std::shared_ptr<RecordLocks> locks, std::int64_t offset);
    // A record rewritten or deleted under `holder`'s lock stays locked until the unit ends.
    void keepLock(std::shared_ptr<RecordLocks> locks, const LockHolder& holder, std::int64_t rowid);
    // Alive while the unit is: files forget the locks they left to it once it ends.
    std::weak_ptr<void> token() const { return token_; }

    // The unit writes a record naming `owner` (owner_hold.h): the owner is
    // shared from now to the unit's end (Shared); Refused, nothing taken,
    // while another station holds it for itself; NoLocks when the owners'
    // lock file cannot be had (logged).
    enum class OwnerShared { Shared, Refused, NoLocks };
    OwnerShared shareOwner(std::string_view owner);

    // A write inside the unit went through (counted for the test seam).
    void wrote();
    // A write to the file named `file` (its catalogue name) is being made
    // inside the unit: the file a failure of the unit names when nothing
    // else names one (its commit refused after that write).
    void writing(std::string_view file) { lastFile_.assign(file); }
    const std::string& lastFile() const { return lastFile_; }
    // The unit can no longer commit; the first reason is kept.
    void doom(Status status, std::string problem);
    bool doomed() const { return doomed_.has_value(); }
    Status doomStatus() const { return doomed_.value_or(Status::Ok); }
    const std::string& problem() const { return problem_; }
    // A refused commit's cause in the operator's words, where the engine
    // gave its kind of refusal (a server that only reads); empty otherwise
    // (the engine's own words are in problem(), which the log tells).
    const std::string& commitRefusal() const { return commitRefusal_; }

    // Commits every link (Ok when there is none), then lets turns and locks go.
    FileOutcome commit();
    // The write seam (fault_seams.h): the next commit is refused at its
    // first database as a full disk refuses it there, nothing of it kept.
    void refuseCommitAsFull() { refuseCommit_ = true; }
    void rollback();

    // Where the unit is in its life (unit_phase.h); ended once committed,
    // failed or rolled back.
    UnitPhase phase() const { return phase_.now(); }
    bool ended() const { return phase_.ended(); }

    int depth = 1;  // the unit and the units joined to it still open

private:
    void letGo();
    StoreCode commitLink(UnitLink& link, AfterTurn& afterTurn);

    DataContext context_;
    std::string location_;
    std::string id_;
    LockHolder turnHolder_;
    std::vector<std::pair<std::string, std::unique_ptr<UnitLink>>> links_;  // in the order begun
    struct Turn {
        std::shared_ptr<RecordLocks> locks;
        std::int64_t offset = 0;
    };
    std::map<std::string, Turn> turns_;
    struct Kept {
        std::shared_ptr<RecordLocks> locks;
        LockHolder holder;
        std::int64_t rowid = 0;
    };
    std::vector<Kept> kept_;
    struct SharedOwner {
        std::shared_ptr<RecordLocks> locks;
        std::int64_t row = 0;
    };
    std::vector<SharedOwner> owners_;
    std::vector<std::string> ownerNames_;  // the owners shared or held by this station, as written
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
    std::optional<Status> doomed_;
    std::string problem_;
    std::string commitRefusal_;
    std::string lastFile_;
    bool refuseCommit_ = false;
    UnitPhaseTrack phase_;
};

// The open unit of this thread that takes the writes of `context`, if any;
// a file passes the data location it worked out when it was made.
UnitState* activeUnit(const DataContext& context);
UnitState* activeUnit(const DataContext& context, std::string_view location);

// A read failed (or a record stayed another's past its wait): every unit
// open on this thread, and the operation, are doomed with it, told in its
// one text (failure.h), which stopAtFailure() then ends the operation with.
void readFailed(const Failure& failure);
// A write was refused by the file or the disk: every unit of that station
// open on this thread, and the operation, are doomed with it, told in its
// one text ("Problemas al grabar NAME: cause (NN)!").
void writeFailed(const DataContext& context, std::string_view location, const Failure& failure);
// A commit could not be made sure on disk: the station stops taking writes.
void stopWrites(const std::string& unitId, const std::string& problem);
// A write found the station's folder closed (`refusal`, the closed folder's
// message): the station stops taking writes and the cashier is told.
void stopWritesOfClosedFolder(const std::string& refusal);
// A write the stopped station refused (`status`: what every write answers
// once writes stopped): every unit open on this thread, and the operation,
// are doomed with that status and the stopped station's message.
void writeRefused(Status status, const std::string& problem);

}  // namespace platform::data
