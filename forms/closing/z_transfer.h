// The Z closing's transfer to history and purge of one cash desk, without a
// form: the desk's paid documents copied into HISTORICO-T / HISTORICO-R
// under the closing number (not with the desk's switch to delete without
// history), the closing counter advanced and the CIERRES record written,
// then the documents taken deleted, the expenses moved into GASTOS-H, the
// open receivables stamped with the closing number, the money count and
// the audit records deleted.
//
// The run holds the desk (platform/data/owner_hold.h; the closing form
// holds it already, from "Ejecutar" on): no other station writes a record
// of the desk until it ends. Other desks' work goes on beside it: no unit of
// the run holds the store's write turn for longer than a short batch, and
// no unit waits for a record lock while it holds the turn (the counters
// record is locked before the unit that advances it writes anything).
// Nothing is ever lost, whatever another station does and wherever the run
// stops:
// - the desk's documents, expenses, open payments on account, money count
//   and audit records are taken once, before anything is written, and held
//   to the run's end (one another station holds stops the run there); the
//   closing's report is made from them (ZTransferInput::taken): only what
//   was taken is copied, moved, stamped or deleted, so the report counts
//   what the closing records;
// - the copies are committed and synced before anything is deleted;
// - the closing is then decided in one short unit: the counter advanced
//   (only while it still holds the closing number), the CIERRES record
//   written, marked as not yet purged, and what the closing took (each
//   document with a digest of its header and lines as taken) written into
//   CIERRES-DOCUMENTOS;
// - the purge runs in short units, each all or nothing: only what was
//   taken is deleted, and only while it still holds the bytes taken (a
//   document paid, voided or changed on another station after it was taken
//   stays in the working files for the next Z); its last unit clears the
//   CIERRES record's mark and removes what CIERRES-DOCUMENTOS holds of it.
// A run stopped before the closing's unit commits leaves the counter,
// CIERRES and CIERRES-DOCUMENTOS as they were: the next Z takes the same
// number over the same history keys. A run stopped after it leaves a
// closing recorded but not purged (pendingClosing()): the next Z of the
// desk finishes that closing under its own number
// (ZTransferInput::finishing), without a second counter advance or CIERRES
// record, and deletes only the documents CIERRES-DOCUMENTOS lists for it,
// unchanged since, whether or not the desk keeps history copies; those that
// changed since are named in the run's notices (z_transfer_changed.cpp). A
// closing an earlier version recorded, with nothing listed there, is
// finished from its history copies, and the documents that stay are named
// in the run's notices (z_transfer_earlier.cpp).
//
// Why a file of its own for what was taken: it is written in the closing's
// own unit, so it exists exactly while the closing is recorded and not
// purged, in both modes; the history copies exist only with history, are
// committed before the closing is decided, and a later Z under the same
// number rewrites them; CIERRES and the other files the back office shares
// keep their layouts. Its records hold a digest for each document, 40 to a
// record, so that the closing's unit, which holds the counters record,
// stays short: a change of any one byte of a document always changes its
// digest, and other changes are told apart as surely as 64 bits tell them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/closing/closing_figures.h"
#include "platform/data/data_context.h"

namespace platform::values {
class Clock;
}

namespace forms::closing {

// The phases of a desk's Z closing, in the order the run takes them: each
// one follows the one before it, none is skipped or taken twice, and a run
// that failed in a phase takes no later one (debug builds assert it). So
// nothing is deleted before the copies are done and the closing recorded;
// Counter and ClosingRecord are one unit, each later phase a few.
enum class ZPhase {
    Open,           // every file the Z writes
    Copy,           // the desk's documents into history (finishing: the taken ones found)
    Counter,        // the closing counter advanced
    ClosingRecord,  // CIERRES, marked as not yet purged, and CIERRES-DOCUMENTOS
    Delete,         // the documents taken out of FACTURAS-T / FACTURAS-R
    Expenses,       // GASTOS into GASTOS-H
    Receivables,    // the open movements stamped
    MoneyCount,     // CONTEODINERO
    Audits,         // AUDITORIAS
    Settle,         // the CIERRES record's mark cleared, CIERRES-DOCUMENTOS's records removed
    Completed,
};

// The run may go from `from` to `to`: the next phase only. A run starts at Open.
constexpr bool canGo(ZPhase from, ZPhase to) {
    return from != ZPhase::Completed && static_cast<int>(to) == static_cast<int>(from) + 1;
}

// The phase's name in log lines and test names ("copia", "contador" …).
const char* phaseName(ZPhase phase);

// A closing recorded (its number used up, its CIERRES record written) whose
// purge did not finish.
struct PendingClosing {
    std::string number;         // 8 digits
    std::string date;           // YYYYMMDD, the closing date of its CIERRES record
    std::string firstDocument;  // 10 digits, "0000000000" when none was copied
    std::string lastDocument;
};

// The answer of pendingClosing(): a closing, or none. A read of CIERRES
// that failed ends the operation there.
struct PendingLook {
    std::optional<PendingClosing> closing;
};

// The earliest closing of `desk` whose purge an earlier Z left unfinished.
PendingLook pendingClosing(const platform::data::DataContext& data, std::string_view desk);

struct ZTransferInput {
    std::string desk;                   // the closed desk, 2 digits
    std::string closingNumber;          // 8 digits: the counter's value when the run started
    std::string runDate;                // YYYYMMDD, the closing date
    std::string userName;               // REG-USR-PAR 13-42
    std::string workingDate;            // FECHA-SISTEMA, the date of the expenses' history
    bool deleteWithoutHistory = false;  // REG-07-PAR 206
    bool firstDateInHistory = false;    // REG-07-PAR 256
    bool resetClosingCounters = false;  // REG-07-PAR 207
    bool keepAudits = false;            // REG-07-PAR 244
    bool resetKitchenCounters = false;  // 293 of the closed desk's own CAJAS record
    // The recorded closing this run finishes (closingNumber and runDate are
    // then its own): nothing is copied, counted or recorded again.
    std::optional<PendingClosing> finishing;
    // Told once the run has taken the desk's records (its documents, unpaid
    // ones included, its expenses, its open payments on account, its money
    // count and its audit records, as the run read them) and before it
    // writes anything: the closing's report is
    // made from them, so that it counts exactly what the closing records
    // and moves. False ends the run there with nothing written (declined).
    // A finishing run takes nothing and does not tell it.
    std::function<bool(const TakenRecords& day)> taken;
};

// Told at the start of every phase (records 0) and after every record the
// phase handled (records 1, 2 …). It must not wait for a user.
using ZObserver = std::function<void(ZPhase phase, std::size_t records)>;

struct ZTransferResult {
    bool completed = false;
    // The closing is recorded (counter advanced, CIERRES written), by this
    // run or the one it finishes: a run stopped after it leaves the closing
    // for the next Z to finish, and its failure is told after the closing.
    bool recorded = false;
    // The message that stopped the run (UTF-8), empty once completed. Once
    // a read failed (in the run or before it) the run stops, and the message
    // names that read's file and cause in the one shape ("Problemas al leer
    // CONTEODINERO: error de entrada/salida (92)!"); once the station
    // stopped writing, the stopped station's message.
    std::string failure;
    // The run stopped on what the station told already (a commit not made
    // sure on disk, its notice shown; forms/common/commit_outcome.h): no
    // failure of its own, and nothing more is to be asked.
    bool unsure = false;
    // ZTransferInput::taken answered false: nothing was written.
    bool declined = false;
    // Messages of records passed over on the way (UTF-8), in order: the
    // documents the run leaves because they changed since its closing took
    // them (since an earlier run's closing, for a finishing run).
    std::vector<std::string> notices;
};

ZTransferResult runZTransfer(const platform::data::DataContext& data, platform::values::Clock& clock,
                             const ZTransferInput& input, const ZObserver& observer = {});

}  // namespace forms::closing
