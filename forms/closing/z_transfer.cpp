// The Z transfer's run: its phases in order, the files it opens, the unit
// that records the closing (the counter and the closing record), the purge's
// units and the closing left unfinished by an earlier run. The documents'
// copy and delete are in z_transfer_documents.cpp, the side files in
// z_transfer_side.cpp.
#include "forms/closing/z_transfer.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "forms/closing/z_transfer_run.h"
#include "forms/common/commit_outcome.h"
#include "forms/common/counters.h"
#include "forms/common/done_before_failure.h"
#include "forms/common/record_access.h"
#include "platform/data/failure.h"
#include "platform/data/owner_hold.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"
#include "platform/values/clock.h"
#include "platform/values/whole_number.h"
#include "records/auditorias.h"
#include "records/cierres.h"
#include "records/cierres_documentos.h"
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
        case ZPhase::Settle: return "asentado";
        case ZPhase::Completed: return "completo";
    }
    return "?";
}

ZTransferResult runZTransfer(const platform::data::DataContext& data, platform::values::Clock& clock,
                             const ZTransferInput& input, const ZObserver& observer) {
    // The desk is held for the run (shared with the form's own hold, which
    // covers the whole Z): no other station writes its records meanwhile.
    const auto desk = platform::data::OwnerHold::take(data, input.desk);
    if (!desk) {
        ZTransferResult refused;
        refused.failure = "La caja " + input.desk + " se está cerrando en otra estación!";
        return refused;
    }
    return ztransfer::Run(data, clock, input, observer).run();
}

// The desk's closings in key order (a few hundred a year), read without
// locks; the first one still marked is the one to finish.
PendingLook pendingClosing(const platform::data::DataContext& data, std::string_view desk) {
    using records::Cierres;
    PendingLook look;
    IndexedFile cierres(data, Cierres::file);
    // A failed open or read of CIERRES ends the operation where the data
    // layer meets it; none of it comes back here.
    const FileOutcome opened = cierres.open(OpenMode::ReadOnly);
    if (opened.status == Status::NotPresent) return look;
    if (!opened.ok()) ztransfer::stopAt(Cierres::file, opened);
    if (!ztransfer::scanFrom(cierres, std::string(desk) + std::string(16, '0'), [&](std::string_view closing) {
            if (closing.substr(1, 2) != desk) return false;
            if (closing[0] != Cierres::purgePending) return true;
            const records::ConstRecordRef<Cierres> r(closing);
            look.closing = PendingClosing{.number = std::string(r.code(Cierres::closingNumber)),
                                          .date = std::string(r.date(Cierres::closingDate)),
                                          .firstDocument = std::string(r.text(Cierres::firstDocument)),
                                          .lastDocument = std::string(r.text(Cierres::lastDocument))};
            return false;
        }))
        ztransfer::stopAt(Cierres::file, cierres.last());
    return look;
}

namespace ztransfer {

void stopAt(std::string_view file, const FileOutcome& outcome) {
    platform::data::stopAtFailure();
    common::stopWith(platform::data::failureOf(platform::data::FailureKind::Read, file, outcome.status));
}

void stopAt(const IndexedFile& file) {
    platform::data::stopAtFailure();
    common::stopWith(file.failure(platform::data::FailureKind::Read));
}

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

void placeKey(IndexedFile& file, std::string_view key) {
    file.setRecord("");
    const auto& primary = file.layout().keys.at(0);
    std::copy(key.begin(), key.begin() + std::min(key.size(), static_cast<std::size_t>(primary.length)),
              file.area().begin() + primary.offset);
}

bool scanFrom(IndexedFile& file, std::string_view from, const std::function<bool(std::string_view record)>& keep) {
    placeKey(file, from);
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
        done = openFiles() && copy() && recordClosing() && purge();
    } catch (const platform::operation::Stopped& stopped) {
        // A read helper stopped the step: the run ends there, as a step's failure does.
        fail(stopped.what());
    }
    // A read that failed anywhere in the run, even one a step went past,
    // leaves the Z unfinished (no unit commits in a doomed operation): the
    // next Z takes the day, or finishes the closing recorded.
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
            message = doom->failure.text();
        }
    }
    platform::log::error("cierre Z de la caja " + in_.desk + " numero " + in_.closingNumber + ", fase " +
                         phaseName(phase_) + ": " + (message.empty() ? "detenido por la estacion" : message));
    result_.failure = std::move(message);
    return false;
}

bool Run::refused(std::string_view words) { return fail(std::string(words)); }

// A file the Z writes, open for update. The history files are made when
// missing; a missing working file counts as empty (no connection).
bool Run::open(File& slot, std::string_view name, bool creating) {
    slot = std::make_unique<IndexedFile>(data_, name);
    const FileOutcome out = creating ? slot->openCreatingMissing() : slot->open(OpenMode::Update);
    if (out.ok()) return true;
    slot.reset();
    if (!creating && out.status == Status::NotPresent) return true;
    stopAt(name, out);
}

bool Run::openFiles() {
    phase(ZPhase::Open);
    const bool history = !in_.deleteWithoutHistory;
    return open(cierres_, records::Cierres::file, true) && open(taken_, records::CierresDocumentos::file, true) &&
           open(facturasT_, records::FacturasT::file, false) &&
           open(facturasR_, records::FacturasR::file, false) &&
           (!history || open(historicoT_, records::HistoricoT::file, true)) &&
           (!history || open(historicoR_, records::HistoricoR::file, true)) &&
           open(count_, records::ConteoDinero::file, false) && open(gastos_, records::Gastos::file, false) &&
           open(gastosH_, records::GastosH::file, true) && open(receivables_, records::CuentasPorCobrar::file, false) &&
           (in_.keepAudits || open(audits_, records::Auditorias::file, false));
}

// The closing decided, in one short unit: the counter advanced from the
// closing number (its record locked before the unit writes anything, so
// that the unit never waits for it while holding the store's write turn),
// the CIERRES record written, marked until the purge is done, and the
// documents taken written into CIERRES-DOCUMENTOS. Finishing an earlier
// run's closing records nothing again.
bool Run::recordClosing() {
    if (in_.finishing) {
        phase(ZPhase::Counter);
        phase(ZPhase::ClosingRecord);
    } else {
        platform::data::UnitOfWork unit(data_);
        if (!advanceCounter() || !writeClosingRecord() || !writeTaken() || !committed(unit, records::Cierres::file))
            return false;
    }
    result_.recorded = true;
    // From here on (this run's closing or the one it finishes), a failure of
    // the run is told after the closing, whatever purge units committed.
    common::tellFailuresAfterDone("Cierre " + in_.closingNumber, "grabado");
    platform::log::info("cierre Z de la caja " + in_.desk + " numero " + in_.closingNumber +
                        ": cierre grabado, se depura el dia");
    return true;
}

bool Run::purge() {
    return deleteDocuments() && moveExpenses() && stampReceivables() && deleteMoneyCount() && deleteAudits() &&
           settle();
}

bool Run::committed(platform::data::UnitOfWork& unit, std::string_view /*file*/) {
    const FileOutcome done = unit.commit();
    if (done.ok()) return true;
    const std::string what = "cierre Z de la caja " + in_.desk + " numero " + in_.closingNumber + ", fase " +
                             phaseName(phase_) + " (unidad " + unit.id() + ")";
    // Not made sure on disk, or refused by the stopped station: the station
    // tells it; the run says nothing of its own.
    if (done.status == Status::Unsure || done.status == Status::StationStopped) {
        platform::log::error(what + ": " + std::string(done.code()) + ", lo dice la estacion");
        result_.unsure = true;
        return false;
    }
    // A commit the files refused ended the operation at the commit; one that
    // comes back refused is a doomed unit's, told by what doomed it.
    platform::log::error(what + ": nada se grabo (" + std::string(done.code()) + "): " + unit.problem());
    return fail({});
}

bool Run::inUnits(std::size_t count, std::size_t batch, std::string_view file,
                  const std::function<bool(std::size_t)>& step) {
    for (std::size_t from = 0; from < count; from += batch) {
        platform::data::UnitOfWork unit(data_);
        for (std::size_t n = from; n < std::min(count, from + batch); ++n)
            if (!step(n)) return false;
        if (!committed(unit, file)) return false;
    }
    return true;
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
    r.setText(Cierres::status, std::string(1, Cierres::purgePending));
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
    return out.ok() || refused("Problemas al grabar cierres!");
}

}  // namespace ztransfer

}  // namespace forms::closing
