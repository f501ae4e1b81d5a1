// The Z transfer's side files: the desk's expenses into GASTOS-H, its open
// receivables stamped with the closing number, its money count and its
// audit records deleted.
//
// The expenses and the open receivables are those the run took with the
// desk's documents, before it wrote anything (the closing's report counts
// them); a finishing run gathers the desk's at their pass. Each pass writes
// in units of a few dozen records once the closing is recorded
// (z_transfer.cpp): an expense is deleted only with its history record, in
// the same unit, and only while it holds the bytes taken, and a receivable
// is stamped only while it holds them; the receivables are found on the key
// that the stamp rewrites, so they are all gathered before the first is
// stamped. A record
// another station holds is passed over and told; any other failure stops
// the Z with nothing of that unit written, and the next Z finishes the pass.
#include <algorithm>

#include "forms/closing/z_transfer_run.h"
#include "forms/common/record_access.h"
#include "platform/log/log.h"
#include "records/auditorias.h"
#include "records/conteodinero.h"
#include "records/cuentasporcobrar.h"
#include "records/gastos.h"
#include "records/gastos_h.h"
#include "records/record.h"

namespace forms::closing::ztransfer {

using platform::data::FileOutcome;
using platform::data::IndexedFile;
using platform::data::LockMode;
using platform::data::Status;
using records::ConstRecordRef;
using records::Gastos;
using records::GastosH;

namespace {

constexpr std::size_t kBatch = 60;  // records a unit of a side file's pass

// The history record of an expense. The status digit is "0" and the low
// half of the status byte (blank "0", "A" "1"); a low half above 9 gives the
// byte after "9" it makes, logged.
std::string expenseHistory(std::string_view expense, std::string_view workingDate) {
    const ConstRecordRef<Gastos> g(expense);
    records::Record<GastosH> h;
    const int low = static_cast<unsigned char>(expense[0]) & 0x0F;
    if (low > 9)
        platform::log::warning("cierre Z: gasto " + std::string(g.text(Gastos::expenseKey)) + " con estado '" +
                               std::string(1, expense[0]) + "', digito de estado fuera de 0-9 en GASTOS-H");
    h.setText(GastosH::status, std::string(1, static_cast<char>('0' + low)));
    h.setDate(GastosH::workingDate, workingDate);
    // The expense key is the desk followed by the expense number.
    const std::string_view key = g.text(Gastos::expenseKey);
    h.setCode(GastosH::desk, key.substr(0, Gastos::deskCodeLength));
    h.setText(GastosH::expenseNumber, key.substr(Gastos::deskCodeLength, Gastos::expenseNumberLength));
    h.setText(GastosH::conceptText, g.text(Gastos::description));
    // The amount as stored, sign byte and all.
    std::ranges::copy(g.bytesOf(Gastos::amount), h.mutableBytes().subspan(GastosH::amount.offset).begin());
    h.setText(GastosH::note, g.text(Gastos::note));
    return std::string(h.bytes());
}

// The record whose primary key `bytes` carries, read under its lock: one
// another station holds ends the operation there, in the one shape.
FileOutcome readLocked(IndexedFile& file, std::string_view bytes) {
    file.setRecord(bytes);
    return file.read(0, LockMode::With);
}

// Each of `records` read under its lock and kept held, its bytes as read
// (the desk is held by the closing: they are the bytes scanned).
void holdEach(IndexedFile* file, std::vector<std::string>& records) {
    if (!file) return;
    for (std::string& record : records) {
        const FileOutcome read = readLocked(*file, record);
        if (read.status == Status::NotFound) continue;
        if (!read.ok()) stopAt(*file);
        record.assign(file->record());
        file->keepHeld();
    }
}

}  // namespace

bool Run::gatherExpenses(std::vector<std::string>& expenses) {
    if (!gastos_) return true;
    if (!scanFrom(*gastos_, in_.desk + std::string(8, '0'), [&](std::string_view expense) {
            if (expense.substr(1, 2) != in_.desk) return false;
            expenses.emplace_back(expense);
            return true;
        }))
        stopAt(*gastos_);
    return true;
}

void Run::gatherReceivables(std::vector<std::string>& movements) {
    using records::CuentasPorCobrar;
    if (!receivables_) return;
    const std::string zero(8, '0');
    common::KeyOrder<CuentasPorCobrar> open(*receivables_, in_.desk + zero + zero, CuentasPorCobrar::deskClosingKey);
    while (const auto* movement = open.next()) {
        if (movement->code(CuentasPorCobrar::desk) != in_.desk ||
            movement->code(CuentasPorCobrar::closingNumber) != zero)
            break;
        movements.emplace_back(movement->bytes());
    }
}

void Run::gatherCount() {
    using records::ConteoDinero;
    if (!count_) return;
    const auto found = common::findByKey<ConteoDinero>(*count_, in_.desk);
    if (found) day_.count = std::string(count_->record());
}

// From desk + zeros: a record set aside ("*") is passed over whatever its
// desk; the pass ends at the first other record of another desk.
void Run::gatherAudits(std::vector<std::string>& audits) {
    using records::Auditorias;
    if (in_.keepAudits || !audits_) return;
    if (!scanFrom(*audits_, in_.desk + std::string(17, '0'), [&](std::string_view audit) {
            if (audit[0] == Auditorias::setAside) return true;
            if (audit.substr(1, 2) != in_.desk) return false;
            audits.emplace_back(audit);
            return true;
        }))
        stopAt(*audits_);
}

void Run::holdTaken() {
    std::vector<std::string> headers;
    headers.reserve(moved_.size());
    for (const MovedDocument& document : moved_) headers.push_back(document.header);
    holdEach(facturasT_.get(), headers);
    for (std::size_t n = 0; n < moved_.size(); ++n) moved_[n].header = headers[n];
    holdEach(gastos_.get(), day_.expenses);
    holdEach(receivables_.get(), day_.receivables);
    if (day_.count && count_) {
        std::vector<std::string> count{*day_.count};
        holdEach(count_.get(), count);
        day_.count = count.front();
    }
    holdEach(audits_.get(), day_.audits);
}

// The expenses the run took (a finishing run: those of the desk now), each
// deleted with its history record written, while it holds the bytes taken.
bool Run::moveExpenses() {
    phase(ZPhase::Expenses);
    if (!gastos_) return true;
    std::vector<std::string> gathered;
    if (!dayTaken_ && !gatherExpenses(gathered)) return false;
    const std::vector<std::string>& expenses = dayTaken_ ? day_.expenses : gathered;
    return inUnits(expenses.size(), kBatch, GastosH::file, [&](std::size_t n) {
        const std::string& expense = expenses[n];
        const FileOutcome written = writeOrRewrite(*gastosH_, expenseHistory(expense, in_.workingDate));
        record();
        // A history record held elsewhere ends the operation at the rewrite.
        if (!written.ok()) return refused("Problemas al grabar gastos históricos!");
        const FileOutcome read = readLocked(*gastos_, expense);
        if (read.status == Status::NotFound) return true;
        if (!read.ok()) return refused("Problemas al eliminar gastos!");
        if (gastos_->record() != expense) {
            platform::log::warning("cierre Z: el gasto " + expense.substr(1, 10) +
                                   " cambio despues de copiarlo; queda para el proximo cierre");
            gastos_->releaseLock();
            return true;
        }
        if (!gastos_->remove().ok()) return refused("Problemas al eliminar gastos!");
        record();
        return true;
    });
}

bool Run::stampReceivables() {
    using records::CuentasPorCobrar;
    phase(ZPhase::Receivables);
    if (!receivables_) return true;
    const std::string zero(8, '0');
    std::vector<std::string> gathered;
    if (!dayTaken_) gatherReceivables(gathered);
    const std::vector<std::string>& keys = dayTaken_ ? day_.receivables : gathered;
    // A read that failed, or a movement held elsewhere, stops the Z there.
    return inUnits(keys.size(), kBatch, CuentasPorCobrar::file, [&](std::size_t n) {
        const FileOutcome read = readLocked(*receivables_, keys[n]);
        record();
        if (read.status == Status::NotFound) return true;  // gone meanwhile
        if (!read.ok()) stopAt(*receivables_);
        records::RecordRef<CuentasPorCobrar> movement(receivables_->area());
        if (movement.code(CuentasPorCobrar::desk) != in_.desk ||
            movement.code(CuentasPorCobrar::closingNumber) != zero) {
            receivables_->releaseLock();  // stamped or moved meanwhile
            return true;
        }
        if (dayTaken_ && receivables_->record() != keys[n]) {
            // Changed since the closing took it: the next Z counts it as it is.
            platform::log::warning("cierre Z: un movimiento de cuentas por cobrar cambio despues de tomarse para el "
                                   "cierre; queda para el proximo cierre");
            receivables_->releaseLock();
            return true;
        }
        movement.setCode(CuentasPorCobrar::closingNumber, in_.closingNumber);
        return receivables_->rewrite().ok() || refused("Problemas al grabar Cuetas x Cobrar!");
    });
}

// The count the run took, while it holds the bytes taken (a finishing run:
// the desk's count now); a count saved after the take stays.
bool Run::deleteMoneyCount() {
    using records::ConteoDinero;
    phase(ZPhase::MoneyCount);
    if (!count_ || (dayTaken_ && !day_.count)) return true;
    const auto found = common::findByKey<ConteoDinero>(*count_, in_.desk, 0, LockMode::With);
    if (found.notFound()) return true;
    if (!found) stopAt(*count_);
    if (dayTaken_ && count_->record() != *day_.count) {
        platform::log::warning("cierre Z: el conteo de la caja " + in_.desk +
                               " cambio despues de tomarse para el cierre; queda para el proximo cierre");
        count_->releaseLock();
        return true;
    }
    platform::data::UnitOfWork unit(data_);
    if (!count_->remove().ok()) return refused("Problemas al eliminar conteo dinero!");
    record();
    return committed(unit, ConteoDinero::file);
}

// The audit records the run took (a finishing run: the desk's now); one
// written after the take stays for the next Z.
bool Run::deleteAudits() {
    using records::Auditorias;
    phase(ZPhase::Audits);
    if (in_.keepAudits || !audits_) return true;
    std::vector<std::string> gathered;
    if (!dayTaken_) gatherAudits(gathered);
    const std::vector<std::string>& doomed = dayTaken_ ? day_.audits : gathered;
    return inUnits(doomed.size(), kBatch, Auditorias::file, [&](std::size_t n) {
        const FileOutcome read = readLocked(*audits_, doomed[n]);
        record();
        if (read.status == Status::NotFound) return true;  // gone meanwhile
        if (!read.ok()) stopAt(*audits_);
        return audits_->remove().ok() || refused("Problemas al eliminar auditorias!");
    });
}

}  // namespace forms::closing::ztransfer
