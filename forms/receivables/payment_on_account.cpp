#include "forms/receivables/payment_on_account.h"

#include <algorithm>

#include "forms/common/commit_outcome.h"
#include "forms/common/hundredth.h"
#include "forms/common/record_access.h"
#include "platform/data/indexed_file.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "records/cuentasporcobrar.h"
#include "records/record.h"

namespace forms::receivables {

using platform::data::OpenMode;
using platform::data::Status;
using records::CuentasPorCobrar;

namespace {

constexpr int kHundredthTries = 100;
constexpr std::size_t kTakingsAt = 233;
constexpr std::size_t kTakingsEnd = 671;
constexpr std::string_view kDescription = "PAGO...";

// What the cashier is told when the document's balance is no longer the
// amount the form shows (paid, whole or in part, on another station since).
constexpr std::string_view kDueChanged = "El saldo del documento cambió en otra estación; escójalo de nuevo.";

// The bytes of the movements of one reference: the customer and the
// document, the primary key's first 20 bytes.
constexpr std::size_t kReferenceKey = 20;

// The reference's movements read again with its first one held (every
// payment of the reference holds that same record, so no two pay it at
// once): true while their signed amounts still add up to what `payment`
// pays. The hold stays until `file` closes, after the payment's commit.
bool stillDue(platform::data::IndexedFile& file, const PaymentOnAccount& payment) {
    const std::string key = paymentRecord(payment, "00000000").substr(1, kReferenceKey);
    const auto ofReference = [&] { return file.record().substr(1, kReferenceKey) == key; };
    file.setRecord(" " + key);
    if (!file.start(0, static_cast<int>(kReferenceKey)).ok()) return false;
    // A record another station holds ends the operation at this read.
    if (!file.readNext(platform::data::LockMode::With).ok() || !ofReference()) return false;
    file.keepHeld();
    platform::values::Decimal balance = records::ConstRecordRef<CuentasPorCobrar>(file.record()).number(CuentasPorCobrar::amount);
    while (file.readNext().ok() && ofReference())
        balance = balance + records::ConstRecordRef<CuentasPorCobrar>(file.record()).number(CuentasPorCobrar::amount);
    return balance == payment.due;
}

}  // namespace

std::string paymentRecord(const PaymentOnAccount& p, std::string_view time) {
    records::Record<CuentasPorCobrar> r;
    r.setText(CuentasPorCobrar::status, "0");
    for (const auto& code : {CuentasPorCobrar::customerCode, CuentasPorCobrar::customerCode2,
                             CuentasPorCobrar::customerCode3, CuentasPorCobrar::customerCode4})
        r.setText(code, p.customer);
    r.setCode(CuentasPorCobrar::documentNumber, p.reference);
    r.setCode(CuentasPorCobrar::documentNumber2, p.reference);
    r.setText(CuentasPorCobrar::timeWritten, time);
    for (const auto& date : {CuentasPorCobrar::date2, CuentasPorCobrar::date3, CuentasPorCobrar::date4,
                             CuentasPorCobrar::date5, CuentasPorCobrar::date6})
        r.setDate(date, p.date);
    r.setText(CuentasPorCobrar::kind, CuentasPorCobrar::paymentOnAccount);
    r.setCode(CuentasPorCobrar::desk, p.desk);
    r.setCode(CuentasPorCobrar::closingNumber, "00000000");
    r.setText(CuentasPorCobrar::description, kDescription);
    r.move(CuentasPorCobrar::amount, -p.due);
    const auto& unassigned = CuentasPorCobrar::percentageAmount;
    std::fill_n(r.mutableBytes().begin() + unassigned.offset, unassigned.length, '0');
    const auto takings = p.takings.substr(0, kTakingsEnd - kTakingsAt);
    std::copy(takings.begin(), takings.end(), r.mutableBytes().begin() + static_cast<std::ptrdiff_t>(kTakingsAt));
    return std::string(r.bytes());
}

OnAccountWritten recordPaymentOnAccount(const platform::data::DataContext& data, const PaymentOnAccount& payment,
                                        std::string time, std::string* problem) {
    const auto tell = [&](std::string words) {
        if (problem) *problem = std::move(words);
        return OnAccountWritten::No;
    };
    common::OpenFile file(data, CuentasPorCobrar::file, OpenMode::Update);
    if (!file.ok() && file.opened().status == Status::NotPresent) (void)file->openCreatingMissing();  // told by isOpen() below
    // A make the files refuse ends the operation there (the data layer's failure).
    if (!file->isOpen()) return tell(std::string(kOnAccountNotWritten));
    // The payment decides on the balance the form read when it opened: it is
    // read again under the reference's hold, so that a document paid on
    // another station meanwhile is never paid twice.
    if (!stillDue(file.file(), payment)) {
        platform::log::warning("pago de cuentas por cobrar del documento " + payment.reference +
                               ": el saldo cambio desde que se escogio, no se grabo");
        return tell(std::string(kDueChanged));
    }
    platform::data::UnitOfWork unit(data);
    bool written = false;
    for (int tries = 0; tries < kHundredthTries && !time.empty() && !written; ++tries) {
        file->setRecord(paymentRecord(payment, time));
        const auto outcome = file->write();
        written = outcome.ok();
        if (!written && outcome.status != Status::DuplicateKey) break;
        time = common::nextHundredth(time);
    }
    // Every hundredth of the minute taken already (a refused write ended the
    // operation at the write).
    if (!written) {
        platform::log::error("pago de cuentas por cobrar sin grabar: sin hora libre para el documento " +
                             payment.reference);
        return tell(std::string(kOnAccountNotWritten));
    }
    const common::Committed done =
        common::commitUnit(unit, "pago de cuentas por cobrar del documento " + payment.reference,
                           {"Pago del documento " + payment.reference, "grabado"});
    if (common::toldByStation(done)) return OnAccountWritten::ToldByStation;
    if (done == common::Committed::Done) return OnAccountWritten::Yes;
    return tell(std::string(kOnAccountNotWritten));
}

}  // namespace forms::receivables
