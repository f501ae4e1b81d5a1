// frmPedidos: the order shown — the recomputation's result put on the list,
// the amount labels and the decree items; the header's total re-read on
// closing.
#include <string>

#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "forms/common/shown_words.h"
#include "forms/common/system_state.h"
#include "forms/order/frmPedidos.h"
#include "forms/order/frmPedidos_parts.h"
#include "forms/order/order_display.h"
#include "platform/forms/form.h"
#include "platform/forms/message.h"
#include "platform/operation/operation.h"
#include "platform/values/clock.h"
#include "platform/values/mask.h"
#include "records/items/order_entry.h"
#include "records/items/payment.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::order {

namespace {

using platform::forms::kStyleStop;
using platform::values::Decimal;
using records::ConstRecordRef;
using records::PedidosT;

enum Column { kNumber = 1, kQuantity, kDescription, kAmount, kPriceNumber };

}  // namespace

// The order worked out, written where it changed, and shown. A failure of
// the files ended the procedure where the data layer met it, and one in a
// form it opened ended it inside that opening (platform/forms/runtime.h).
void FrmPedidos::MOSTRARPEDIDO() {
    presentOrder(recomputeOrder());
}

// The order's lines and header worked out again and written where they
// changed; nothing shown yet.
OrderDisplay FrmPedidos::recomputeOrder() {
    // A dialog of the screen that found the table lost told it: the showing
    // after it writes nothing (not even the order number of a header
    // another station removed meanwhile).
    tellIfTableLost();
    descuento_.set(std::string(records::items::kDescuento.length, '0'));
    recargo_.set(std::string(records::items::kRecargo.length, '0'));
    montoVueltoLec_.set(std::string(records::items::kMontoVueltoLec.length, '0'));
    return showOrder(data(), context().service<platform::values::Clock>(), orderItems_.facts());
}

// The recomputed order on the list and the labels, its messages told.
void FrmPedidos::presentOrder(const OrderDisplay& shown) {
    auto& list = ctl(ListViewPedido);
    list.clearItems();
    for (const ShownLine& line : shown.lines) {
        const int row = list.addItem();
        list.setCellNumber(row, kNumber, Decimal{line.number, 0});
        if (line.onlyNumber) continue;
        list.setCellNumber(row, kQuantity, line.quantity);
        list.setCell(row, kDescription, line.description);
        if (line.amount) list.setCellNumber(row, kAmount, *line.amount);
        list.setCellNumber(row, kPriceNumber, Decimal{line.priceNumber, 0});
    }
    orderHeader_ = shown.header;
    lineCounter_ = shown.lineCounter;
    lastLineNumber_ = shown.lastLineNumber;
    lastFlag0LineNumber_ = shown.lastFlag0LineNumber;
    if (shown.decreeRate) ivaDecreto2602_.set(*shown.decreeRate);
    if (shown.decreeActive) activa2602_.set(*shown.decreeActive);
    for (const common::Words& message : shown.messages)
        common::showWords(form(), message, common::kMessageTitle, kStyleStop);
    showOrderTotals(shown);
}

void FrmPedidos::showOrderTotals(const OrderDisplay& shown) {
    const ConstRecordRef<PedidosT> header(shown.header);
    ctl(lblSubtotal).setNumber(header.number(PedidosT::subtotal));
    ctl(lblIva).setNumber(header.number(PedidosT::tax));
    ctl(lblPorcentaje).setNumber(header.number(PedidosT::service));
    ctl(lblTotal).setNumber(header.number(PedidosT::total));
    const Decimal decree = platform::values::readNumeric(ivaDecreto2602_.view(), {2, false});
    ctl(btnIva).setCaption(platform::values::editScreen(platform::values::abs(decree), "Z9,99"));
    formaPago2602_.set(header.bytesOf(PedidosT::decreePaymentForm));
    if (shown.converted) ctl(lblVR).setNumber(*shown.converted);
    if (records::ConstRecordRef<records::Usuarios>(regUsrPar_.view()).digit(records::Usuarios::noEquivalent) == 1)
        ctl(lblVR).setVisible(false);
}

// The header read again: a missing one counts as a total of 0.
void FrmPedidos::REVISAEXISTEPEDIDO() {
    const auto header = common::findByKey<PedidosT>(data(), mesaLectura_.view());
    // The screen's order gone: another station voided or issued it, which
    // it may only have done once this station's lock was lost.
    if (header.notFound()) proveTableHeld();
    orderHasTotal_ = header && !platform::values::isZero(header->number(PedidosT::total));
    showPrintingSwitch(common::printingSwitch(data()));
}

}  // namespace forms::order
