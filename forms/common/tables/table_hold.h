// Holding a table while a screen works on it: the order screen and the payment
// form opened from the floor plan keep BLOQUEO open for update and hold the
// table's lock record by a locking read, until the screen has closed. Another
// station's read of that record answers "99", and that station's screen shows
// "Mesa bloqueada por otra estación!" and closes.
//
// A missing BLOQUEO ("35") is created empty, the screen shows "Archivo de
// Bloqueo Inicializado!" and closes; the next opening from the floor plan
// writes the table's record into the new file. A table that has no lock
// record yet gets one here and is held like any other, so no table is ever
// worked on unlocked.
//
// On a server the lock lives in the station's lock session: while held it
// is registered as the proof every unit of this station's operations carries
// (platform/data/lock_proofs.h). When that session is lost (a killed
// backend, a restarted server, a cut network), the next unit is refused
// before it writes, or at its commit, and the operator is told once
// "Se perdió el bloqueo de la mesa 0002 (conexión con el servidor de datos
// perdida): esta operación no se grabó (lo grabado antes queda); ábrala de
// nuevo." (what the operator did before this operation, committed, stays
// in the books; only this one was rolled back); whenLost() tells
// the screen to close, and the table opens again on any station.
//
// Any other failure (a damaged BLOQUEO, a lock file that cannot be opened,
// the file busy past its wait) never lets the table open unlocked: the
// screen shows what is wrong with which file, the failure is logged, and the
// screen closes without writing anything.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "forms/common/tables/table_lock_state.h"
#include "platform/data/data_context.h"
#include "platform/data/failure.h"
#include "platform/operation/operation.h"

namespace platform::data {
class IndexedFile;
class LockProof;
}

namespace forms::common {

using platform::operation::Words;  // what message() answers

class TableHold {
public:
    enum class Result {
        Held,           // the lock is this station's until release()
        HeldElsewhere,  // "99": another station has the table open
        FileCreated,    // "35": BLOQUEO was missing and has been created empty
        NotHeld,        // not taken: a failure of the lock file ends take() (FileFailed)
    };

    explicit TableHold(const platform::data::DataContext& data);
    ~TableHold();
    TableHold(const TableHold&) = delete;
    TableHold& operator=(const TableHold&) = delete;

    // Takes the lock of `tableCode` (20 characters, blank-padded). When the file
    // is open already (the screen takes its table again), the record is read
    // again on the same connection and the lock stays with this station.
    Result take(std::string_view tableCode);

    // Closes BLOQUEO, which frees the lock; nothing when it is not open.
    void release();

    // The last take() ended "99" (the order screen then sends no kitchen orders
    // on closing).
    bool lastHeldElsewhere() const { return last_ == Result::HeldElsewhere; }
    bool holds() const;
    // The lock held was found lost (a server's lock session that ended):
    // nothing is written for the table any more; the screen closes.
    bool lost() const;
    // The screen's work on the table is committed (its document issued) and
    // the screen is leaving it: what the action still does (the print, the
    // document's kitchen orders, the closing) proves the lock no more, so a
    // lock lost from here on takes nothing from the cashier and is never
    // told as work not saved; found lost already, it is logged. The record
    // stays held until release().
    void leaving();
    // What the screen does when the lock it holds is found lost (it closes),
    // right after the operator has been told.
    void whenLost(std::function<void()> onLost) { onLost_ = std::move(onLost); }

    // What a screen shows when the last take() closes it (title "QV", stop
    // icon), UTF-8; empty when the table is held. A failure of the lock file
    // is no words of the hold's: take() ended with it, told by the runtime.
    Words message() const;

private:
    // The take failed on BLOQUEO (its open, its read, the write of the
    // table's lock record): ends the operation with the file's failure.
    [[noreturn]] void fail(platform::data::FailureKind kind);
    Result tryTake(std::string_view tableCode);
    // The lock's state changes to `to` (asserted legal, table_lock_state.h).
    void go(TableLockState to);

    platform::data::DataContext data_;
    std::unique_ptr<platform::data::IndexedFile> file_;
    std::unique_ptr<platform::data::LockProof> proof_;  // while Held on a server
    std::function<void()> onLost_;
    Result last_ = Result::NotHeld;
    TableLockState state_ = TableLockState::Closed;
    std::string table_;  // the table held, while Held
};

// Looks, without a round trip, at the tables' locks this thread holds on
// the data location of `data`: one found lost is told once, with the lost
// table's message, and the running operation stops there (throws
// platform::operation::Stopped; the screen holding it goes back to the
// floor). Asked before an operation tells a refusal of its own or does
// what it cannot take back (a print), so that a table another station
// took meanwhile is told as lost, whatever that station did to it.
// Nothing when no table is held there or every lock still holds.
void stopIfTableLost(const platform::data::DataContext& data);
// stopIfTableLost, proved with the server itself (one round trip, only while
// a table is held there): asked on an action's refusal path, right before
// the action tells that a record it expected is gone or changed ("Pedido no
// existe!") or stops without a word, where another station may have worked
// on the table after this station's lock died without a sound (a dead
// network, which the look cannot see). The cashier then hears the lost
// table, and the action's own words only while the table is still held.
void stopIfTableLostNow(const platform::data::DataContext& data);

}  // namespace forms::common
