// Owners of records held by one station: a cash desk being closed.
//
// A data file whose records name their owner (CatalogueEntry::owner) is
// written under that owner's shared hold: the first write of a unit to a
// record naming an owner shares the owner until the unit ends (commits or
// not), beside any number of other stations doing the same. A station that
// holds the owner for itself (OwnerHold) therefore waits for the units of
// other stations already writing its records to end, and from then on every
// unit of another station that would write one is refused before it writes
// (status "99", the entry's own words: "Problemas al grabar FACTURAS-T: la
// caja 01 se está cerrando en otra estación (99)!"), inside an operation
// ending it as a record held elsewhere does. The holder's own units write on.
//
// What the holder reads after the hold is taken is what is on file until it
// lets go: no other station changes, adds or deletes a record of that owner
// meanwhile, on either engine (operating-system locks on a lock file of its
// own, "DATA/OSTREL.DB-CIERRE.lck", or the server's session advisory locks). A
// station that dies lets go with its locks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/data_context.h"
#include "platform/data/lock_holder.h"

namespace platform::data {

class RecordLocks;

class OwnerHold {
public:
    // Holds `owner` for this station, waiting up to the context's
    // counterWait for the other stations' units writing its records to end;
    // nullptr when another station holds it still (another closing, or a
    // unit that outlasts the wait) or the locks cannot be had (logged).
    static std::unique_ptr<OwnerHold> take(const DataContext& context, std::string_view owner);
    ~OwnerHold();
    OwnerHold(const OwnerHold&) = delete;
    OwnerHold& operator=(const OwnerHold&) = delete;

    const std::string& owner() const { return owner_; }

private:
    OwnerHold(std::shared_ptr<RecordLocks> locks, LockHolder holder, std::int64_t row, std::string owner);
    std::shared_ptr<RecordLocks> locks_;
    LockHolder holder_;
    std::int64_t row_ = 0;
    std::string owner_;
};

// A share of an owner taken outside a unit, for as long as the guard lives:
// work that is no unit's (a report file written whole, then printed) and
// that a station holding the owner for itself must not meet halfway. Never
// waits; nullptr while another station holds the owner for itself.
class OwnerShare {
public:
    static std::unique_ptr<OwnerShare> take(const DataContext& context, std::string_view owner);
    ~OwnerShare();
    OwnerShare(const OwnerShare&) = delete;
    OwnerShare& operator=(const OwnerShare&) = delete;

private:
    OwnerShare(std::shared_ptr<RecordLocks> locks, LockHolder holder, std::int64_t row, bool own);
    std::shared_ptr<RecordLocks> locks_;
    LockHolder holder_;
    std::int64_t row_ = 0;
    bool own_ = false;  // the station holds the owner itself: nothing to let go
};

// For the file layer: the owners' locks of `location` and the row that
// stands for `owner` in them (nullptr, logged, when the lock file cannot be
// opened).
std::shared_ptr<RecordLocks> ownerLocks(const DataContext& context, const std::string& location);
std::int64_t ownerRow(std::string_view owner);
// The cause a write refused for `owner` is told with.
std::string ownerHeldCause(const OwnerField& field, std::string_view owner);

}  // namespace platform::data
