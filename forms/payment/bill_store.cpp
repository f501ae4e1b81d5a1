/*
 * Stores the outcome of a payment: a document paid, an order's payment kept, or a document sent to
 * receivables. Each operation holds the header record, changes it in memory, and then rewrites it
 * inside a unit of work that it commits last. Refusals come back as a message in the result, and a
 * commit whose outcome is told by the station comes back marked unsure. The document operations
 * return the stored header only when the commit is certain.
 */
#include "forms/payment/bill_store.h"

#include <algorithm>

#include "forms/common/commit_outcome.h"
#include "forms/common/hundredth.h"
#include "forms/common/record_access.h"
#include "forms/payment/receivables_movement.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "records/cuentasporcobrar.h"
#include "records/payment_row.h"

namespace forms::payment {

using platform::data::OpenMode;
using platform::data::Status;
using records::ConstRecordRef;
using records::CuentasPorCobrar;
using records::FacturasT;
using records::PaymentRow;
using records::PedidosT;
using records::RecordRef;

namespace {

// Limits how many successive times are tried for a movement whose key is already taken.
constexpr int kKeyTries = 100;

// The payment block of `from` onto `to`: the ten rows up to the end of
// `last` (received, change and tip follow the rows in both headers).
template <class H>
void copyPaymentBlock(ConstRecordRef<H> from, RecordRef<H> to, const records::FieldInfo& last) {
    // Rows count from 1, and the copy runs from the first row's offset through the last byte of
    // `last`. The bytes outside that range keep what the held record has.
    const auto first = static_cast<std::ptrdiff_t>(H::paymentRow(1).offset);
    const auto end = static_cast<std::ptrdiff_t>(last.offset + last.length);
    std::copy(from.bytes().begin() + first, from.bytes().begin() + end, to.mutableBytes().begin() + first);
}

// Tested on the held record rather than on the caller's copy, so a document paid or sent meanwhile
// is turned down.
bool pending(common::HeldRecord<FacturasT>& held) { return held.record().text(FacturasT::status)[0] == FacturasT::issuedUnpaid; }

// CUENTASPORCOBRAR created empty when it is missing (a file that failed
// ended the operation at its open).
void createWhenMissing(const platform::data::DataContext& data) {
    // The probe is closed before the file is created, so the two opens never overlap. A file that
    // exists is left as it is.
    common::OpenFile probe(data, CuentasPorCobrar::file, OpenMode::Update);
    if (!probe.missing()) return;
    probe.close();
    common::OpenFile created(data, CuentasPorCobrar::file, OpenMode::Create);
}

// The unit's commit as a payment tells it: stored, or told by the station
// (commit_outcome.h); one the files refused ended the operation there.
Stored paymentCommitted(platform::data::UnitOfWork& unit, const std::string& what) {
    // An unsure outcome carries no failure text, so callers must test both `failure` and `unsure`
    // before treating the payment as stored.
    if (common::toldByStation(common::commitUnit(unit, what))) return {{}, std::nullopt, true};
    return {};
}

// A write of the unit refused for its record: `refused` (the files'
// refusals end the operation at the write, platform/data/write_failed.h).
Stored refusedIn(std::string_view refused) { return {refused, std::nullopt}; }

}  // namespace

// Only the payment block comes from `paid`; status and cashier are set here, and the remaining
// fields stay as held.
Stored storeDocumentPayment(const platform::data::DataContext& data, ConstRecordRef<FacturasT> paid,
                            std::string_view cashier) {
    common::HeldRecord<FacturasT> held(data, paid.key());
    if (!held.held()) return {kDocumentRefused, std::nullopt};
    if (!pending(held)) return {kNotPending, std::nullopt};
    copyPaymentBlock<FacturasT>(paid, held.record(), FacturasT::excessReceived);
    held.record().setText(FacturasT::status, std::string(1, FacturasT::paid));
    held.record().setText(FacturasT::userKey, cashier);
    platform::data::UnitOfWork unit(data);
    const std::string what = "pago del documento " + std::string(paid.key());
    if (!held.rewrite().ok()) return refusedIn(kDocumentRefused);
    Stored stored = paymentCommitted(unit, what);
    // The copy is taken from the held bytes, so it shows the header as rewritten, with its new
    // status and cashier.
    if (stored.failure.empty() && !stored.unsure) stored.document = records::Record<FacturasT>(held.bytes());
    return stored;
}

// Unlike a document, an order has no status check or status change here, and the result carries no
// header.
Stored storeOrderPayment(const platform::data::DataContext& data, ConstRecordRef<PedidosT> paid) {
    common::HeldRecord<PedidosT> held(data, paid.key());
    if (!held.held()) return {kOrderRefused, std::nullopt};
    copyPaymentBlock<PedidosT>(paid, held.record(), PedidosT::keptWithIgtf);
    platform::data::UnitOfWork unit(data);
    const std::string what = "pago del pedido de la mesa " + std::string(paid.key());
    if (!held.rewrite().ok()) return refusedIn(kOrderRefused);
    return paymentCommitted(unit, what);
}

Stored sendToReceivables(const platform::data::DataContext& data, std::string_view documentKey, std::string time) {
    common::HeldRecord<FacturasT> held(data, documentKey);
    if (!held.held()) return {kDocumentRefused, std::nullopt};
    if (!pending(held)) return {kNotPending, std::nullopt};
    RecordRef<FacturasT> header = held.record();
    header.setText(FacturasT::status, std::string(1, FacturasT::sentToReceivables));
    // A document sent to receivables keeps no payment: each row goes back to zeros, with blanks in
    // its fiscal code. This changes only the held copy until the rewrite below.
    for (int n = 1; n <= records::kPaymentRows; ++n) {
        auto row = header.mutableBytes().subspan(static_cast<std::size_t>(FacturasT::paymentRow(n).offset),
                                                 PaymentRow::length);
        // The zeros run from the row's start up to the fiscal code, so that field's offset is also
        // their count.
        std::fill_n(row.begin(), PaymentRow::fiscalCode.offset, '0');
        std::fill_n(row.begin() + PaymentRow::fiscalCode.offset, PaymentRow::fiscalCode.length, ' ');
    }
    for (const auto* field : {&FacturasT::amountReceived, &FacturasT::cashOverTotal, &FacturasT::excessReceived})
        header.move(*field, platform::values::Decimal{0, 2});

    // Runs before the unit opens, so creating the file is not part of what the unit commits.
    createWhenMissing(data);
    // The "FA" movement and the header's "P" commit together, or neither.
    platform::data::UnitOfWork unit(data);
    const std::string what = "envío a cuentas por cobrar del documento " + std::string(documentKey);
    common::OpenFile receivables(data, CuentasPorCobrar::file, OpenMode::Update);
    if (!receivables.ok()) return {kReceivablesRefused, std::nullopt};
    bool written = false;
    // `time` is the function's own copy and moves on a hundredth after each duplicate key. An
    // empty time ends the loop, and if that happens before any write succeeds the receivables
    // refusal is returned.
    for (int attempt = 0; attempt < kKeyTries && !written && !time.empty(); ++attempt, time = common::nextHundredth(time)) {
        // The movement is rebuilt for each attempt because it carries the time; it is made from
        // the header already marked as sent.
        receivables->setRecord(documentSentMovement(ConstRecordRef<FacturasT>(held.bytes()), time));
        const auto outcome = receivables->write();
        written = outcome.ok();
        // Only a duplicate key is worth another time; any other refusal would meet the same record
        // again.
        if (!written && outcome.status != Status::DuplicateKey) break;
    }
    // Returns before the header is rewritten or the unit committed, so the document is not marked
    // as sent without its movement.
    if (!written) return refusedIn(kReceivablesRefused);
    if (!held.rewrite().ok()) return refusedIn(kDocumentRefused);
    Stored stored = paymentCommitted(unit, what);
    if (stored.failure.empty() && !stored.unsure) stored.document = records::Record<FacturasT>(held.bytes());
    return stored;
}

}  // namespace forms::payment
