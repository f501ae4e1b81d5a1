// The states of a table's lock as one TableHold (table_hold.h) sees it, and
// the changes between them that are legal; debug builds assert every change,
// so that a hold never lets one table's lock go by asking for another's.
//
//   Closed  ── taken ────────► Held      Closed  ── refused ("99") ──► Refused
//   Refused ── taken ────────► Held      Refused ── refused again ───► Refused
//   Held    ── kept ─────────► Held      (its own table read again)
//   Refused, Held ── let go ─► Closed    (released, or a take that failed)
//   Closed  ─────────────────► Closed    (BLOQUEO made, or a take that failed)
//
// Closed: BLOQUEO is not open on the hold's connection, so it holds nothing.
// Refused: the file is open and another station holds the table. Held: this
// station holds the table's lock record by its locking read. Held never goes
// to Refused: a hold asks again only for the table it holds (asserted apart),
// and its own record is never refused to it. Only the hold lets its lock go,
// by closing its own connection.
#pragma once

namespace forms::common {

enum class TableLockState { Closed, Refused, Held };

constexpr bool canGo(TableLockState from, TableLockState to) {
    switch (from) {
        case TableLockState::Closed:
        case TableLockState::Refused: return true;
        case TableLockState::Held: return to != TableLockState::Refused;
    }
    return false;
}

}  // namespace forms::common
