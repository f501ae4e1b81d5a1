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
