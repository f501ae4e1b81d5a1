// The life of a unit of work (unit_of_work.h) and the changes of it that are
// legal; debug builds assert every change, so a write after the end, a
// second commit or a unit brought back to life stops there.
//
//             doom                 commit, rollback
//     Open ───────────► Doomed ──────────────────────► RolledBack
//      │ │                                                 ▲
//      │ └─────────────────────────────────────────────────┘ rollback
//      ├──► Committed    commit, every database committed and synced
//      └──► Failed       commit, a database refused it or its sync failed
//
// Committed, Failed and RolledBack are ends: nothing leaves them. A unit
// ended holds no transaction, write turn or record lock; a rollback of it
// (its destructor's) finds nothing left to undo, and a doom after its
// rollback only tells why it was undone. Joined units count in the outer
// unit's depth, at least 1 while it is open: the outer unit ends only once
// every unit joined to it has.
#pragma once

#include <cassert>

namespace platform::data {

enum class UnitPhase { Open, Doomed, Committed, Failed, RolledBack };

constexpr bool endsUnit(UnitPhase phase) {
    return phase == UnitPhase::Committed || phase == UnitPhase::Failed || phase == UnitPhase::RolledBack;
}

constexpr bool canGo(UnitPhase from, UnitPhase to) {
    switch (from) {
        case UnitPhase::Open: return to != UnitPhase::Open;
        case UnitPhase::Doomed: return to == UnitPhase::RolledBack;
        case UnitPhase::Committed:
        case UnitPhase::Failed:
        case UnitPhase::RolledBack: return false;
    }
    return false;
}

// A unit's phase; go() asserts that the change is legal.
class UnitPhaseTrack {
public:
    UnitPhase now() const { return now_; }
    bool ended() const { return endsUnit(now_); }
    void go(UnitPhase to) {
        assert(canGo(now_, to) && "unit of work: illegal change of phase");
        now_ = to;
    }

private:
    UnitPhase now_ = UnitPhase::Open;
};

}  // namespace platform::data
