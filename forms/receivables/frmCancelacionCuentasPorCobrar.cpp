// The payment of receivables: the opening display, the way out and the
// recording of the payment.
#include "forms/receivables/frmCancelacionCuentasPorCobrar.h"

#include <string>

#include "forms/common/done_before_failure.h"
#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "forms/receivables/payment_on_account.h"
#include "platform/data/data_context.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "platform/values/clock.h"
#include "records/formaspago.h"
#include "records/items/closing.h"
#include "records/items/customers.h"
#include "records/items/payment.h"
#include "records/items/product_entry.h"
#include "records/items/receivables.h"
#include "records/items/startup.h"

namespace forms::receivables {

using platform::values::Decimal;
using records::CuentasPorCobrar;
using records::FormasPago;
using records::items::ArregloPago;
namespace items = records::items;

namespace {

// Upper bound of paymentForms_, and with it of the index k used for buttons, boxes and work rows
// alike.
constexpr int kBoxes = 9;
// Recorded in place of the time when the clock cannot be read.
constexpr std::string_view kNoTime = "00000000";

}  // namespace

void FrmCancelacionCuentasPorCobrar::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    arregloPago_ = registry.bind(items::kArregloPago);
    nombrePagador_ = registry.bind(items::kNombrePagador);
    clienteTraido_ = registry.bind(items::kClienteTraido);
    cajaGlobalExternal_ = registry.bind(items::kCajaGlobalExternal);
    fechaSistema_ = registry.bind(items::kFechaSistema);
    montoVueltoLec_ = registry.bind(items::kMontoVueltoLec);
    indiceTexto_ = registry.bind(items::kIndiceTexto);
    cantidad_ = registry.bind(items::kCantidad);
    coma_ = registry.bind(items::kComa);
    literal_ = registry.bind(items::kLiteral);
    // The order carries meaning: TOTALIZARRECIBIDO adds an amount of payment type t to element t -
    // 1 and takes type 1 as cash. Type 3 therefore lands in kMontoDebitoLec. The list must also
    // stay as long as typeTotals_, which holds six.
    const std::array totals{items::kMontoEfectivoLec, items::kMontoChequeLec, items::kMontoDebitoLec,
                            items::kMontoCreditoLec,  items::kMontoBonoLec,   items::kMontoOtrosLec};
    for (std::size_t i = 0; i < totals.size(); ++i) typeTotals_[i] = registry.bind(totals[i]);
}

// Read afresh from the shared table at each call and kept nowhere, so the display, the totals and
// the written payment all follow what stands in entry 1 at that moment.
Decimal FrmCancelacionCuentasPorCobrar::amountDue() const {
    return records::ConstRecordRef<ArregloPago>(arregloPago_.view()).number(ArregloPago::amount(1));
}

void FrmCancelacionCuentasPorCobrar::frmCancelacionCuentasPorCobrar_Opened() { ACTUALIZADATOSCANCELACION(); }

// The opening display: the document, the customer, the amount due and the
// first nine payment forms in code order, each with its row.
void FrmCancelacionCuentasPorCobrar::ACTUALIZADATOSCANCELACION() {
    montoVueltoLec_.set(items::MontoVueltoLec::none);
    // Resets every row, not only those that will be offered, because writePayment hands on the
    // whole block of rows. Type 0 lies outside 1 to 6, so a row left unused adds to no type total.
    for (int k = 1; k <= CuentasPorCobrar::paymentRows; ++k) {
        work_.setDigit(CuentasPorCobrar::rowType(k), 0);
        work_.setCode(CuentasPorCobrar::rowCode(k), "000");
        clearRow(k);
    }
    ctl(lblCaja).setText(cajaGlobalExternal_.text());
    // The first eight characters of ARREGLO-PAGO are the reference of entry 1; writePayment takes
    // the document from the same place.
    ctl(lblConsecutivo).setText(arregloPago_.read(0, 8));
    ctl(lblTotalFactura).setNumber(amountDue());
    ctl(lblCliente).setText(nombrePagador_.text());
    ctl(lblRif).setText(clienteTraido_.text());

    paymentForms_ = 0;
    common::OpenFile file(context().service<platform::data::DataContext>(), FormasPago::file);
    // A failed open is only logged and the form still comes up. With no payment form offered the
    // total received stays zero, so btnAceptar refuses any amount due above zero.
    if (!file.ok()) platform::log::warning("formas de pago sin ofrecer: FORMASPAGO no se pudo abrir");
    common::KeyOrder<FormasPago> forms(file.file(), "000");
    // Stops at nine forms or at the end of the file, whichever comes first; later codes are not
    // offered.
    while (paymentForms_ < kBoxes) {
        const auto* form = forms.next();
        if (!form) break;
        // Raised before use, as rows and controls count from 1. The same k ties together the work
        // row, the button and the box: the fourth form read gets row 4, button 4 and box 4, and
        // TOTALIZARRECIBIDO finds the payment type of a box by that number.
        const int k = ++paymentForms_;
        work_.setCode(CuentasPorCobrar::rowCode(k), form->text(FormasPago::paymentFormCode));
        work_.setDigit(CuentasPorCobrar::rowType(k), form->digit(FormasPago::paymentType));
        ctl(btnFormaPago, k).setCaption(form->text(FormasPago::paymentFormName));
        ctl(btnFormaPago, k).setVisible(true);
        ctl(txtMonto, k).setVisible(true);
    }
    file.close();

    if (paymentForms_ > 0) ctl(txtMonto, 1).setFocus();
    // Makes box 1 the keypad's target before any box has lost the focus. When no form was offered,
    // currentBox still gives null, since 1 is above paymentForms_, and the keypad keys do nothing.
    indiceTexto_.set("01");
    // Called outright because with no payment form no box takes the focus, and the three figures
    // would not be filled.
    TOTALIZARRECIBIDO();
}

void FrmCancelacionCuentasPorCobrar::btnSalir_Click() { closeForm(); }

// Totals first, so that what the boxes show is what is judged and recorded.
void FrmCancelacionCuentasPorCobrar::btnAceptar_Click() {
    TOTALIZARRECIBIDO();
    // The label never goes below zero, so only a shortfall stops the payment: 100.00 due with
    // 60.00 received leaves 40.00 and is refused, while 100.00 received leaves 0.00 and goes on.
    if (ctl(lblFaltante).number() > Decimal{}) {
        showMessage("Montos incorrectos!", common::kMessageTitle, platform::forms::kStyleExclamation);
        if (paymentForms_ > 0) ctl(txtMonto, 1).setFocus();
        return;
    }
    // Any answer but yes returns to the boxes with the amounts as they were and nothing written.
    if (showMessage("Desea cancelar el documento?", common::kMessageTitle, platform::forms::kStyleQuestionYes) !=
        platform::forms::kAnswerYes) {
        if (paymentForms_ > 0) ctl(txtMonto, 1).setFocus();
        return;
    }
    std::string problem;
    // Has to follow TOTALIZARRECIBIDO, which fills the rows in work_ that are written here. On
    // both failure results the form stays open with its amounts, so the user can try again.
    const OnAccountWritten written = writePayment(problem);
    if (written == OnAccountWritten::ToldByStation) return;  // the station's message says it all
    if (written == OnAccountWritten::No) {
        showFailure(platform::text::cp(problem), common::kMessageTitle, platform::forms::kStyleStop);
        return;
    }
    // On file: a failure showing the account again says so first.
    common::tellFailuresAfterDone("Pago del documento " + std::string(arregloPago_.read(0, 8)), "grabado");
    closeForm();
}

// Every read first, then the one write of the payment.
OnAccountWritten FrmCancelacionCuentasPorCobrar::writePayment(std::string& problem) {
    std::string time;
    // An unreadable clock does not hold up the payment: it is logged and the zero time is
    // recorded.
    if (!context().service<platform::values::Clock>().readTime(time)) {
        platform::log::warning("reloj sin leer al grabar el pago: hora 00000000");
        time = kNoTime;
    }
    // Only the part of the work record from the type of row 1 to its end is handed on. The
    // customer, document, date, cash desk and amount go as fields of their own, because this form
    // does not set them in work_.
    const auto bytes = work_.bytes();
    const PaymentOnAccount payment{clienteTraido_.text(), arregloPago_.read(0, 8),
                                   fechaSistema_.text(),  cajaGlobalExternal_.text(),
                                   amountDue(),           bytes.substr(CuentasPorCobrar::rowType(1).offset)};
    return recordPaymentOnAccount(context().service<platform::data::DataContext>(), payment, time, &problem);
}

// The keypad, payment-form and amount-box handlers named here are defined in
// frmCancelacionCuentasPorCobrar_entry.cpp and share work_, paymentForms_ and the bound items with
// the methods above.
const platform::forms::EventTable<FrmCancelacionCuentasPorCobrar> FrmCancelacionCuentasPorCobrar::events = {
    {on::frmCancelacionCuentasPorCobrar_Opened, &FrmCancelacionCuentasPorCobrar::frmCancelacionCuentasPorCobrar_Opened},
    {on::btnNumero_Click, &FrmCancelacionCuentasPorCobrar::btnNumero_Click},
    {on::btnBorrar_Click, &FrmCancelacionCuentasPorCobrar::btnBorrar_Click},
    {on::btnBorrarTodo_Click, &FrmCancelacionCuentasPorCobrar::btnBorrarTodo_Click},
    {on::btnAceptar_Click, &FrmCancelacionCuentasPorCobrar::btnAceptar_Click},
    {on::btnSalir_Click, &FrmCancelacionCuentasPorCobrar::btnSalir_Click},
    {on::btnFormaPago_Click, &FrmCancelacionCuentasPorCobrar::btnFormaPago_Click},
    {on::txtMonto_KeyPress, &FrmCancelacionCuentasPorCobrar::txtMonto_KeyPress},
    {on::txtMonto_GotFocus, &FrmCancelacionCuentasPorCobrar::txtMonto_GotFocus},
    {on::txtMonto_LostFocus, &FrmCancelacionCuentasPorCobrar::txtMonto_LostFocus},
};

}  // namespace forms::receivables

OSTREL_FORM_PROGRAM(forms::receivables::FrmCancelacionCuentasPorCobrar);
