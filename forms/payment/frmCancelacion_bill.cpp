// The bill header's payment side, copied to and from what the totalling works on.
#include "forms/payment/frmCancelacion.h"
#include "records/payment_row.h"

namespace forms::payment {

using records::ConstRecordRef;
using records::FacturasT;
using records::PaymentRow;
using records::PedidosT;
using records::RecordRef;

namespace {

// One template serves both headers, as each gives the place of its rows through paymentRow(n). The
// row's bytes are then read with the common PaymentRow layout.
template <class H>
void readRows(ConstRecordRef<H> header, BillFacts& bill) {
    for (int n = 1; n <= kRows; ++n) {
        const auto at = static_cast<std::size_t>(H::paymentRow(n).offset);
        const ConstRecordRef<PaymentRow> row(header.bytes().substr(at, PaymentRow::length));
        // Rows count from 1 on the header and from 0 in BillFacts, so payment row 3 lands in
        // bill.rows[2].
        RowFacts& r = bill.rows[static_cast<std::size_t>(n - 1)];
        r.type = row.digit(PaymentRow::type);
        r.surchargeFlag = row.digit(PaymentRow::surchargeFlag);
        r.percentage = row.number(PaymentRow::surchargePercentage);
        r.surcharge = row.number(PaymentRow::surchargeAmount);
        r.paid = row.number(PaymentRow::amountPaid);
    }
}

// Through the header's own row fields, so each header keeps its encoding.
template <class H>
void writeRows(RecordRef<H> header, const BillFacts& bill) {
    // Type and percentage are read by readRows but not written back, so a totalling cannot change
    // how a row is set up, only its flag and amounts.
    for (int n = 1; n <= kRows; ++n) {
        const auto row = H::paymentRow(n);
        const RowFacts& r = bill.rows[static_cast<std::size_t>(n - 1)];
        // The flag changes only where the cash rule cleared it.
        if (header.digit(row.surchargeFlag) != r.surchargeFlag) header.setDigit(row.surchargeFlag, r.surchargeFlag);
        header.move(row.surchargeAmount, r.surcharge);
        header.move(row.amountPaid, r.paid);
    }
}

}  // namespace

// Gives the totalling one shape for both kinds of bill. The same fact comes from differently named
// fields: received is amountReceived on a document and keptAmount on an order.
BillFacts FrmCancelacion::billFacts() const {
    BillFacts bill;
    if (isDocument()) {
        const ConstRecordRef<FacturasT> h(document_);
        bill.total = h.number(FacturasT::total);
        bill.percentageAmount = h.number(FacturasT::service);
        bill.received = h.number(FacturasT::amountReceived);
        bill.change = h.number(FacturasT::cashOverTotal);
        bill.tip = h.number(FacturasT::excessReceived);
        readRows(h, bill);
    } else {
        const ConstRecordRef<PedidosT> h(order_);
        bill.total = h.number(PedidosT::total);
        bill.percentageAmount = h.number(PedidosT::service);
        bill.received = h.number(PedidosT::keptAmount);
        bill.change = h.number(PedidosT::changeGiven);
        bill.tip = h.number(PedidosT::keptWithIgtf);
        readRows(h, bill);
    }
    return bill;
}

// The counterpart of billFacts, which must pick the same header. Total and service are left out,
// so they stay as loaded. Only the record in memory changes here; storePayment is what takes it to
// the file.
void FrmCancelacion::putBillFacts(const BillFacts& bill) {
    if (isDocument()) {
        RecordRef<FacturasT> h(document_);
        h.move(FacturasT::amountReceived, bill.received);
        h.move(FacturasT::cashOverTotal, bill.change);
        h.move(FacturasT::excessReceived, bill.tip);
        writeRows(h, bill);
    } else {
        RecordRef<PedidosT> h(order_);
        h.move(PedidosT::keptAmount, bill.received);
        h.move(PedidosT::changeGiven, bill.change);
        h.move(PedidosT::keptWithIgtf, bill.tip);
        writeRows(h, bill);
    }
}

}  // namespace forms::payment
