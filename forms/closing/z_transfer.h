// The Z closing's transfer to history and purge of one cash desk, without a
// form: the desk's paid documents copied into HISTORICO-T / HISTORICO-R
// under the closing number, the copied documents deleted, the expenses moved
// into GASTOS-H, the open receivables stamped with the closing number, the
// money count and the audit records deleted, the closing counter advanced
// and the CIERRES record written.
//
// Nothing is ever lost, whatever another station does meanwhile and wherever
// the run stops:
// - the copies are committed and synced before anything is deleted;
// - only what was copied is deleted, and only while it still holds the bytes
//   copied: a document paid, voided or changed on another station after the
//   copy stays in the working files for the next Z;
// - everything after the copies (the deletes, the expenses, the stamps, the
//   money count, the audits, the counter's advance and the CIERRES record)
//   commits in one unit or not at all, the counter last, advanced only while
//   it still holds the closing number.
// A run stopped anywhere before that unit's commit (a failed read or write,
// a kill, a commit refused) leaves the day's working files, the counter and
// CIERRES as they were, and the next Z takes the same number over the same
// history keys: nothing of a closed day is left for a later Z to count.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/data_context.h"

namespace platform::values {
class Clock;
}

namespace forms::closing {

// The phases of a desk's Z closing, in the order the run takes them: each
// one follows the one before it, none is skipped or taken twice, and a run
// that failed in a phase takes no later one (debug builds assert it). So
// nothing is deleted before the copies are done; the phases from Delete to
// ClosingRecord are one unit.
enum class ZPhase {
    Open,           // every file the Z writes
    Copy,           // the desk's documents into history
    Delete,         // the copied documents out of FACTURAS-T / FACTURAS-R
    Expenses,       // GASTOS into GASTOS-H
    Receivables,    // the open movements stamped
    MoneyCount,     // CONTEODINERO
    Audits,         // AUDITORIAS
    Counter,        // the closing counter advanced
    ClosingRecord,  // CIERRES
    Completed,
};

// The run may go from `from` to `to`: the next phase only. A run starts at Open.
constexpr bool canGo(ZPhase from, ZPhase to) {
    return from != ZPhase::Completed && static_cast<int>(to) == static_cast<int>(from) + 1;
}

// The phase's name in log lines and test names ("copia", "contador" …).
const char* phaseName(ZPhase phase);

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
};

// Told at the start of every phase (records 0) and after every record the
// phase handled (records 1, 2 …). It must not wait for a user.
using ZObserver = std::function<void(ZPhase phase, std::size_t records)>;

struct ZTransferResult {
    bool completed = false;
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
    // Messages of records passed over on the way (UTF-8), in order: an
    // expense whose history record another station held, a receivable or an
    // audit record held elsewhere.
    std::vector<std::string> notices;
};

ZTransferResult runZTransfer(const platform::data::DataContext& data, platform::values::Clock& clock,
                             const ZTransferInput& input, const ZObserver& observer = {});

}  // namespace forms::closing
