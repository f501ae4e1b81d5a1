// The Z transfer's run: its phases in order, the files it opens, the unit
// that closes the day, the counter and the closing record. The documents'
// copy and delete are in z_transfer_documents.cpp, the side files in
// z_transfer_side.cpp.
#include "forms/closing/z_transfer.h"

#include <cassert>

#include "forms/closing/z_transfer_run.h"
#include "forms/common/commit_outcome.h"
#include "forms/common/counters.h"
#include "forms/common/file_problem.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"
#include "platform/values/clock.h"
#include "platform/values/whole_number.h"
#include "records/auditorias.h"
#include "records/cierres.h"
#include "records/conteodinero.h"
#include "records/cuentasporcobrar.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/gastos.h"
#include "records/gastos_h.h"
#include "records/historico_r.h"
#include "records/historico_t.h"
#include "records/record.h"

namespace forms::closing {

using platform::data::FileOutcome;
using platform::data::IndexedFile;
using platform::data::OpenMode;
using platform::data::Status;

const char* phaseName(ZPhase phase) {
    switch (phase) {
        case ZPhase::Open: return "apertura";
        case ZPhase::Copy: return "copia";
        case ZPhase::Counter: return "contador";
        case ZPhase::ClosingRecord: return "cierre";
        case ZPhase::Delete: return "borrado";
        case ZPhase::Expenses: return "gastos";
        case ZPhase::Receivables: return "cuentas";
        case ZPhase::MoneyCount: return "conteo";
        case ZPhase::Audits: return "auditorias";
        case ZPhase::Completed: return "completo";
    }
    return "?";
}

ZTransferResult runZTransfer(const platform::data::DataContext& data, platform::values::Clock& clock,
                             const ZTransferInput& input, const ZObserver& observer) {
    return ztransfer::Run(data, clock, input, observer).run();
}

namespace ztransfer {

bool ChunkedScope::ready() {
    if (scope_) return true;
    scope_.emplace(file_, platform::data::BulkScope::kWhole);
    if (scope_->started().ok()) return true;
    scope_.reset();
    return false;
}

bool ChunkedScope::counted() { return ++written_ < size_ || commit(); }

bool ChunkedScope::commit() {
    written_ = 0;
    if (!scope_) return true;
    const FileOutcome done = scope_->finish();
    scope_.reset();
    return done.ok();
}

FileOutcome writeOrRewrite(IndexedFile& file, std::string_view bytes) {
    file.setRecord(bytes);
    FileOutcome out = file.write();
    if (out.status != Status::DuplicateKey) return out;
    file.setRecord(bytes);
    return file.rewrite();
}

bool scanFrom(IndexedFile& file, std::string_view from, const std::function<bool(std::string_view record)>& keep) {
    file.setRecord("");
    const auto& key = file.layout().keys.at(0);
    std::copy(from.begin(), from.begin() + std::min(from.size(), static_cast<std::size_t>(key.length)),
              file.area().begin() + key.offset);
    return file.scan(keep).ok();
}

ZTransferResult Run::run() {
    platform::log::info("cierre Z de la caja " + in_.desk + " numero " + in_.closingNumber + ": traspaso iniciado");
    // A read that failed before the run (the closing report's, say) leaves
    // the day where it is: nothing is moved on what could not be read.
    if (platform::operation::doomed()) {
        fail({});
        return result_;
    }
    bool done = false;
    try {
        done = openFiles() && copy() && closeDay();
    } catch (const platform::operation::Stopped& stopped) {
        // A read helper stopped the step: the run ends there, as a step's failure does.
        fail(stopped.what());
    }
    // A read that failed anywhere in the run, even one a step went past,
    // leaves the Z unfinished (the unit that closes the day commits nothing
    // in a doomed operation): the next Z takes the day whole.
    const bool doomed = platform::operation::doomed() != nullptr;
    if (done && doomed) fail({});
    if (done && !doomed) {
        phase(ZPhase::Completed);
        result_.completed = true;
        platform::log::info("cierre Z de la caja " + in_.desk + " numero " + in_.closingNumber + ": completo");
    }
    return result_;
}

void Run::phase(ZPhase phase) {
    assert((started_ ? canGo(phase_, phase) : phase == ZPhase::Open) && "cierre Z: phase out of order");
    assert(result_.failure.empty() && "cierre Z: a phase after the run failed");
    started_ = true;
    phase_ = phase;
    records_ = 0;
    if (observer_) observer_(phase, 0);
}

void Run::record() {
    ++records_;
    if (observer_) observer_(phase_, records_);
}

bool Run::fail(std::string message) {
    // Once the operation is doomed, what a step met after it (a commit
    // refused, a record not found) is its consequence: the Z tells what
    // doomed it, or nothing more when that was told already (the notice of
    // a commit not made sure on disk, shown by the station).
    if (const platform::operation::Doom* doom = platform::operation::doomed()) {
        if (doom->told) {
            result_.unsure = true;
            message.clear();
        } else {
            message = platform::operation::toldAs(*doom);
        }
    }
    platform::log::error("cierre Z de la caja " + in_.desk + " numero " + in_.closingNumber + ", fase " +
                         phaseName(phase_) + ": " + (message.empty() ? "detenido por la estacion" : message));
    result_.failure = std::move(message);
    return false;
}

bool Run::failedRead(const IndexedFile& file) { return fail(common::readProblemMessage(file)); }

// A file the Z writes, open for update. The history files are made when
// missing; a missing working file counts as empty (no connection).
bool Run::open(File& slot, std::string_view name, bool creating) {
    slot = std::make_unique<IndexedFile>(data_, name);
    const FileOutcome out = creating ? slot->openCreatingMissing() : slot->open(OpenMode::Update);
    if (out.ok()) return true;
    slot.reset();
    if (!creating && out.status == Status::NotPresent) return true;
    return fail(common::readProblemMessage(name, out));
}

bool Run::openFiles() {
    phase(ZPhase::Open);
    const bool history = !in_.deleteWithoutHistory;
    return open(cierres_, records::Cierres::file, true) && open(facturasT_, records::FacturasT::file, false) &&
           open(facturasR_, records::FacturasR::file, false) &&
           (!history || open(historicoT_, records::HistoricoT::file, true)) &&
           (!history || open(historicoR_, records::HistoricoR::file, true)) &&
           open(count_, records::ConteoDinero::file, false) && open(gastos_, records::Gastos::file, false) &&
           open(gastosH_, records::GastosH::file, true) && open(receivables_, records::CuentasPorCobrar::file, false) &&
           (in_.keepAudits || open(audits_, records::Auditorias::file, false));
}

// Everything after the copies commits in this one unit, or nothing of it:
// a run stopped anywhere in it (a failed read or write, a record another
// station holds, a kill) leaves the working files, the counter and CIERRES
// as they were, and the next Z takes the same number over the same history
// keys. The counter goes last, so that the counters record is held only
// from its advance to the commit. A commit the station tells (not made sure
// on disk) stops the run without a message of its own: once the station is
// restarted, the disk holds the whole closing or none of it.
bool Run::closeDay() {
    platform::data::UnitOfWork unit(data_);
    if (!deleteDocuments() || !moveExpenses() || !stampReceivables() || !deleteMoneyCount() || !deleteAudits() ||
        !advanceCounter() || !writeClosingRecord())
        return false;
    const common::Committed done = common::commitUnit(
        unit, "cierre Z de la caja " + in_.desk + " numero " + in_.closingNumber);
    if (common::toldByStation(done)) {
        result_.unsure = true;
        return false;
    }
    return done == common::Committed::Done || fail("Problemas al grabar cierres!");
}

// Only Advanced goes on: the counter moved from the closing number to the
// next, with the resets asked for, in one short rewrite under its lock.
bool Run::advanceCounter() {
    phase(ZPhase::Counter);
    // A desk code that is no number has no counters record: the form's own message.
    const int desk = static_cast<int>(platform::values::wholeNumber(in_.desk).value_or(0));
    switch (common::advanceClosingCounter(
        data_, desk, in_.closingNumber,
        {.closingCounters = in_.resetClosingCounters, .kitchenCounters = in_.resetKitchenCounters})) {
        case common::AdvanceResult::Advanced: return true;
        case common::AdvanceResult::NoRecord: return fail("Tabla consecutivos no existe!");
        default: return fail("Problemas al actualizar consecutivos!");
    }
}

bool Run::writeClosingRecord() {
    using records::Cierres;
    phase(ZPhase::ClosingRecord);
    records::Record<Cierres> r;
    r.setCode(Cierres::desk, in_.desk);
    r.setDate(Cierres::closingDate, in_.runDate);
    r.setCode(Cierres::closingNumber, in_.closingNumber);
    std::string time = "00000000";
    if (!clock_.readTime(time)) platform::log::warning("cierre Z: reloj sin leer, hora 00000000 en CIERRES");
    r.setText(Cierres::closingTime, time);
    const std::string none(10, '0');
    r.setText(Cierres::firstDocument, in_.deleteWithoutHistory || moved_.empty() ? none : moved_.front().id());
    r.setText(Cierres::lastDocument, in_.deleteWithoutHistory || moved_.empty() ? none : moved_.back().id());
    r.setText(Cierres::userName, in_.userName);
    // Unsigned, 13 digits: a negative sum keeps its value, a carry is dropped.
    const auto total = in_.deleteWithoutHistory ? platform::values::Decimal{} : paidTotal_;
    if (platform::values::isNegative(total) || platform::values::wholePart(platform::values::abs(total)) > 99999999999)
        platform::log::warning("cierre Z: el total " + platform::values::toString(total) +
                               " no cabe en CIERRES; se graba sin signo y sin lo que excede 13 digitos");
    r.move(Cierres::paidTotal, total);
    const FileOutcome out = writeOrRewrite(*cierres_, r.bytes());
    record();
    return out.ok() || fail("Problemas al grabar cierres!");
}

}  // namespace ztransfer

}  // namespace forms::closing
