// Settling the bill: "Aceptar" (the payment stored on the header re-read under
// lock, then printing, the fiscal desk and the drawer), "Crédito" (the
// document sent to receivables with its "FA" movement) and the print dispatch.
#include <string>

#include "forms/common/authorization.h"
#include "forms/common/done_before_failure.h"
#include "forms/common/message_title.h"
#include "forms/common/printing/cash_drawer.h"
#include "forms/common/printing/desk_printer.h"
#include "forms/common/printing/print_dispatch.h"
#include "forms/common/record_access.h"
#include "forms/payment/bill_store.h"
#include "forms/payment/frmCancelacion.h"
#include "forms/payment/item_values.h"
#include "platform/data/data_context.h"
#include "platform/forms/form.h"
#include "platform/forms/message.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "platform/values/clock.h"
#include "records/cajas.h"
#include "records/document_ref.h"
#include "records/empresas.h"
#include "records/impresoras.h"
#include "records/mesas.h"
#include "records/usuarios.h"

namespace forms::payment {

using platform::data::OpenMode;
using platform::forms::kAnswerYes;
using platform::forms::kStyleExclamation;
using platform::forms::kStyleQuestionNo;
using platform::forms::kStyleQuestionYes;
using records::Cajas;
using records::ConstRecordRef;

void FrmCancelacion::btnAceptar_Click() {
    TOTALIZARRECIBIDO();
    auto notice = [this](std::string_view utf8) {
        showMessage(platform::text::cp(utf8), common::kMessageTitle, kStyleExclamation);
        box(1).setFocus();
    };
    if (!loaded_) return notice(isDocument() ? "Factura título no existe!" : "Pedido título no existe!");
    if (ctl(lblFaltante).number() > Decimal{0, 2}) return notice("Montos incorrectos!");
    const bool ask = ConstRecordRef<records::Mesas>(reg08Par_.view()).digit(records::Mesas::noSettleQuestion) != 1 &&
                     ConstRecordRef<records::Empresas>(regEmpPar_.view()).digit(records::Empresas::noSettleQuestion) !=
                         1;
    if (ask && showMessage("Desea cancelar el documento?", common::kMessageTitle, kStyleQuestionYes) != kAnswerYes) {
        box(1).setFocus();
        return;
    }
    if (!storePayment()) {
        box(1).setFocus();
        return;
    }
    setItemYes(documentoPagado_, true);
    if (isDocument()) afterDocumentPaid();
    closeForm();
}

// The header re-read under lock takes the payment's own fields only; a
// document no longer pending, a header gone or held elsewhere stores nothing.
// A commit that could not be made sure on disk says nothing of its own. A
// table lost meanwhile is told as lost, not as a document paid elsewhere.
bool FrmCancelacion::storePayment() {
    tellIfTableLost();
    const auto& data = context().service<platform::data::DataContext>();
    const std::string_view cashier =
        ConstRecordRef<records::Usuarios>(regUsrPar_.view()).text(records::Usuarios::accessCode);
    const Stored stored =
        isDocument() ? storeDocumentPayment(data, document_, cashier) : storeOrderPayment(data, order_);
    if (stored.unsure) return false;  // the data layer's notice says it all
    if (stored.document) document_ = *stored.document;
    if (!stored.failure.empty()) {
        proveTableHeld();
        showFailure(platform::text::cp(stored.failure), common::kMessageTitle, kStyleExclamation);
        return false;
    }
    const std::string paid = isDocument()
                                 ? "Pago del documento " + records::DocumentRef::fromStored(document_.key()).shown()
                                 : "Pago de la mesa " + std::string(platform::text::trimRight(order_.key()));
    common::tellFailuresAfterDone(paid, "grabado");
    return true;
}

// Printing, the fiscal desk's invoice and the drawer after a stored payment.
void FrmCancelacion::afterDocumentPaid() {
    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    const bool otherFiscalDesk = desk.number(Cajas::fiscalDesk) != desk.number(Cajas::deskCode);
    auto question = [this](std::string_view text) {
        return showMessage(text, common::kMessageTitle, kStyleQuestionNo) == kAnswerYes;
    };
    if (desk.digit(Cajas::printQuestionA) == 1 && desk.digit(Cajas::printQuestionB) == 1 &&
        desk.digit(Cajas::singlePrintQuestion) == 1 && otherFiscalDesk) {
        if (question("Desea Imprimir?")) IMPRIMIRFACTURA();
        else openFiscalDeskInvoice();
        openDrawer();
        return;
    }
    if (otherFiscalDesk) {
        bool forced = false;
        if (desk.digit(Cajas::forcedFiscalInvoice) == 1)
            for (int n = 2; n <= 4; ++n)
                forced = forced || !platform::values::isZero(billFacts().rows[static_cast<std::size_t>(n - 1)].paid);
        if (forced || question("Desea Continuar?")) openFiscalDeskInvoice();
        else if (desk.digit(Cajas::ticketAfterPayment) == 1) openNonFiscalCopy();
    }
    openDrawer();
    if (desk.digit(Cajas::printQuestionA) == 1 &&
        (desk.digit(Cajas::printQuestionB) != 1 || question("Desea Imprimir?")))
        IMPRIMIRFACTURA();
}

void FrmCancelacion::openFiscalDeskInvoice() {
    referencia07_.set(document_.key());
    openForm(programs::FRMGENERARFACTURA);
}

void FrmCancelacion::openNonFiscalCopy() {
    tipoFactura_.set("9");
    referencia07_.set(document_.key());
    const bool designed = ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::designedLayoutDocuments) == 1;
    openForm(designed ? programs::FRMIMPRIMIRDISENADOR : programs::FRMIMPRIMIRDOCUMENTO);
}

void FrmCancelacion::openDrawer() { common::openCashDrawer(form(), ConstRecordRef<Cajas>(reg07Par_.view())); }

// The desk's printer, read without a lock, names the print form. A printer
// code not on file prints as a desk without a printer model.
void FrmCancelacion::IMPRIMIRFACTURA() {
    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    auto stop = [this](std::string_view utf8) {
        showMessage(platform::text::cp(utf8), common::kMessageTitle, kStyleExclamation);
    };
    std::string code(desk.code(Cajas::documentPrinter));
    for (char& c : code) c = static_cast<char>('0' + platform::values::digitOf(c));
    const auto model = common::deskPrinterModel(*printers_, code, {.failed = "Problemas al leer impresora de la caja!"},
                                                stop);
    if (!model) return;
    const auto choice = common::printFormFor(
        *model, ConstRecordRef<records::Mesas>(reg08Par_.view()).digit(records::Mesas::greenTableSwitch) == 1,
        desk.digit(Cajas::designedLayoutDocuments) == 1);
    if (!choice) return stop(common::kUnknownPrinterModel);
    referencia07_.set(document_.key());
    (choice->item.name == tipoFiscal_.name() ? tipoFiscal_ : tipoFactura_).set(choice->value);
    form().openForm(choice->form);
}

// The document goes to receivables: the header, re-read under lock and still
// pending, is marked "P" with its payment rows and amounts cleared, and its
// "FA" movement written; both or neither. A table lost before or during the
// question is told as lost, not as a document no longer pending.
void FrmCancelacion::btnCuentasPorCobrar_Click() {
    tellIfTableLost();
    auto notice = [this](std::string_view utf8) {
        showMessage(platform::text::cp(utf8), common::kMessageTitle, kStyleExclamation);
    };
    if (!isDocument()) return notice("No se puede mandar mesa para llevar a cuentas por cobrar!");
    if (!loaded_) return notice("Factura título no existe!");
    if (!common::authorize(form(), "CUENTAS POR COBRAR")) return;
    if (showMessage("Desea enviar documento a cuentas por cobrar?", common::kMessageTitle, kStyleQuestionNo) !=
        kAnswerYes)
        return;
    tellIfTableLost();
    std::string time = "00000000";
    context().service<platform::values::Clock>().readTime(time);
    const auto sent = sendToReceivables(context().service<platform::data::DataContext>(), document_.key(), time);
    if (sent.unsure) return;  // the data layer's notice says it all
    if (!sent.failure.empty()) {
        proveTableHeld();
        // A file that failed the send is told in its one shape.
        showFailure(platform::text::cp(sent.failure), common::kMessageTitle, kStyleExclamation);
        return;
    }
    document_ = *sent.document;
    common::tellFailuresAfterDone("Documento " + records::DocumentRef::fromStored(document_.key()).shown(),
                                  "enviado a cuentas por cobrar");
    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    if (desk.number(Cajas::fiscalDesk) != desk.number(Cajas::deskCode) &&
        showMessage("Desea Continuar?", common::kMessageTitle, kStyleQuestionNo) == kAnswerYes)
        openFiscalDeskInvoice();
    if (desk.digit(Cajas::printQuestionA) == 1) IMPRIMIRFACTURA();
    closeForm();
}

}  // namespace forms::payment
