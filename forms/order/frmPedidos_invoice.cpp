// frmPedidos: invoicing — the FACTURAR button on its two roads, the issue,
// the print form by the printer's model, the issued document's kitchen
// orders and the fixed table taken up again.
#include <string>

#include "forms/common/authorization.h"
#include "forms/common/done_before_failure.h"
#include "forms/common/message_title.h"
#include "forms/common/printing/desk_printer.h"
#include "forms/common/printing/print_dispatch.h"
#include "forms/common/record_access.h"
#include "forms/common/shown_words.h"
#include "forms/common/system_state.h"
#include "forms/common/tables/pending_document.h"
#include "forms/order/frmPedidos.h"
#include "forms/order/frmPedidos_parts.h"
#include "platform/data/data_context.h"
#include "platform/forms/form.h"
#include "platform/forms/message.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "platform/values/clock.h"
#include "platform/values/date.h"
#include "records/cajas.h"
#include "records/document_ref.h"
#include "records/empresas.h"
#include "records/facturas_t.h"
#include "records/impresoras.h"
#include "records/items/customers.h"
#include "records/items/invoicing.h"
#include "records/items/order_entry.h"
#include "records/items/table_context.h"
#include "records/mesas.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::order {

namespace {

using platform::forms::kAnswerYes;
using platform::forms::kStyleExclamation;
using platform::forms::kStyleQuestionNo;
using platform::forms::kStyleStop;
using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;
using records::Impresoras;
using records::Mesas;
using records::PedidosT;
namespace items = records::items;

constexpr std::string_view kPrinterNotRead = "Problemas al leer impresora de la caja!";
constexpr std::string_view kFiscalNotReady = "Documento no puede ser impreso, impresora fiscal no está lista!";

bool isFiscalChecked(std::string_view model) {
    for (std::string_view m : {"BIXOLON 270", "BIXOLON 350"})
        if (platform::text::holdsPadded(model, m)) return true;
    return false;
}

}  // namespace

// F10: the order issued as a document, on the dine-in road (issued unpaid,
// printed as the desk says, the screen closes) or the take-away road (paid
// first, issued paid and printed; a take-away desk starts a new order).
void FrmPedidos::btnFacturar_Click() {
    tellIfTableLost();
    REVISAEXISTEPEDIDO();
    if (!orderHasTotal_ || common::printingSwitch(data()) != 1) {
        focusProduct();
        return;
    }
    if (ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::customerDataAtInvoicing) == 1 && !orderHasCustomer()) {
        focusProduct();
        return;
    }
    if (!REVISADONDEIMPRIME()) {
        showFailure(platform::text::cp(kPrinterNotRead), common::kMessageTitle, kStyleStop);
        focusProduct();
        return;
    }
    if (!fiscalPrinterReady()) return;
    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    const ConstRecordRef<Mesas> table(reg08Par_.view());
    if (desk.digit(Cajas::fixedTableSwitch) == 0 && table.digit(Mesas::takeAwaySwitch) == 0) invoiceDineIn();
    else invoiceTakeAway();
}

// The customer the desk asks for: the customer form when the order has none
// (the order re-taxed and shown again where the decree applies), then the
// header read again.
bool FrmPedidos::orderHasCustomer() {
    auto customerOnFile = [this] {
        const auto header = common::findByKey<PedidosT>(data(), mesaLectura_.view());
        return header && !platform::text::isBlank(header->text(PedidosT::customerCode));
    };
    if (customerOnFile()) return true;
    actualizacionCliente_.set(items::kForOrder);
    openForm(programs::FRMDATOSCLIENTE);
    if (ConstRecordRef<Empresas>(regEmpPar_.view()).digit(Empresas::decree2602) == 1) {
        // A re-tax refused, told, stops the issue.
        if (!DECRETO2602()) return false;
        MOSTRARPEDIDO();
    }
    REVISAEXISTEPEDIDO();
    return customerOnFile();
}

// The status check of the fiscal printers that have one, where the desk asks.
bool FrmPedidos::fiscalPrinterReady() {
    const ConstRecordRef<Impresoras> printer(printers_->record());
    if (!isFiscalChecked(printer.text(Impresoras::model)) ||
        ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::fiscalStatusCheck) != 1)
        return true;
    openForm(programs::FRMSTATUSFISCAL);
    if (platform::values::digitOf(respuestaFiscal_.view()[0]) != 0) return true;
    showMessage(platform::text::cp(kFiscalNotReady), common::kMessageTitle, kStyleExclamation);
    return false;
}

void FrmPedidos::invoiceDineIn() {
    if (ConstRecordRef<records::Usuarios>(regUsrPar_.view()).digit(records::Usuarios::rightPrintDocument) == 0 &&
        !common::authorize(form(), "IMPRIMIR DOCUMENTO")) {
        focusProduct();
        return;
    }
    const IssueOutcome issued = FACTURAR();
    if (!issued.issued()) {
        focusProduct();
        return;
    }
    referencia07_.set(issued.documentId);
    // Issued, the table is left: a lock lost from here on costs nothing.
    hold_->leaving();
    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    const bool noSale = ConstRecordRef<Mesas>(reg08Par_.view()).digit(Mesas::noSaleTableSwitch) == 1;
    if (desk.digit(Cajas::printQuestionA) != 1 || noSale) {
        if (desk.digit(Cajas::printQuestionB) != 1 ||
            showMessage("Desea Imprimir?", common::kMessageTitle, kStyleQuestionNo) == kAnswerYes)
            IMPRIMIRFACTURA();
    }
    sendDocumentKitchenOrders(issued);
    closeForm();
}

void FrmPedidos::invoiceTakeAway() {
    origenCancelacion_.set(items::OrigenCancelacion::fromOrder);
    documentoPagado_.set(items::kNo);
    openForm(programs::FRMCANCELACION);
    if (!itemReads(documentoPagado_, items::kYes)) return;
    const IssueOutcome issued = FACTURAR();
    if (!issued.issued()) {
        focusProduct();
        return;
    }
    referencia07_.set(issued.documentId);
    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    // Issued on a table the screen leaves: a lock lost from here on costs nothing.
    if (desk.digit(Cajas::fixedTableSwitch) != 1) hold_->leaving();
    IMPRIMIRFACTURA();
    sendDocumentKitchenOrders(issued);
    // A failure of the print or the kitchen send ended the action in its
    // form; a station that stopped writing is not offered the fiscal desk's
    // copy: it would commit nothing.
    if (desk.number(Cajas::fiscalDesk) != desk.number(Cajas::deskCode) && !platform::data::writesStopped() &&
        showMessage("Desea Continuar?", common::kMessageTitle, kStyleQuestionNo) == kAnswerYes) {
        referencia07_.set(issued.documentId);
        openForm(programs::FRMGENERARFACTURA);
    }
    if (desk.digit(Cajas::fixedTableSwitch) == 1) {
        SELECCIONARMESA();
        APERTURAPEDIDO();
        focusProduct();
    } else {
        closeForm();
    }
}

// The kitchen orders of the document just issued, from its lines.
void FrmPedidos::sendDocumentKitchenOrders(const IssueOutcome& issued) {
    const ConstRecordRef<records::FacturasT> header(issued.header);
    if (!platform::values::isZero(header.number(records::FacturasT::total)))
        openKitchenForms(items::kDocumentKitchenOrders);
}

// The regrouping and decree re-taxing the desk and company ask for, then the
// issue; the date the issue dated the document becomes the working date.
IssueOutcome FrmPedidos::FACTURAR() {
    if (ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::groupBeforeInvoicing) == 1) AGRUPARRENGLONES();
    // No document is issued with the order's lines re-taxed in part.
    if (ConstRecordRef<Empresas>(regEmpPar_.view()).digit(Empresas::decree2602) == 1 && !DECRETO2602()) return {};
    const IssueFacts facts{mesaLectura_.view(),
                           fechaSistema_.view(),
                           ConstRecordRef<Empresas>(regEmpPar_.view()),
                           ConstRecordRef<Cajas>(reg07Par_.view()),
                           ConstRecordRef<Mesas>(reg08Par_.view()),
                           ConstRecordRef<records::Usuarios>(regUsrPar_.view())};
    const IssueOutcome issued = issueDocument(data(), context().service<platform::values::Clock>(), facts,
                                              [this](const common::Words& words, int style) {
                                                  common::showWords(form(), words, common::kMessageTitle, style);
                                              });
    if (issued.issued())
        common::tellFailuresAfterDone("Documento " + records::DocumentRef::fromStored(issued.documentId).shown(),
                                      "grabado");
    if (issued.workingDate) {
        fechaSistema_.set(*issued.workingDate);
        ctl(lblFecha).setCaption(platform::values::dateToDisplay(fechaSistema_.view()));
    }
    BUSCACONSECUTIVO();
    return issued;
}

// The desk's printer read into the run's printers area; a printer not on
// file leaves the model "<NINGUNA>". Any other failure blanks the area, so
// that no form prints on a printer read before.
bool FrmPedidos::REVISADONDEIMPRIME() {
    const std::string code(ConstRecordRef<Cajas>(reg07Par_.view()).code(Cajas::documentPrinter));
    const auto model = common::deskPrinterModel(*printers_, code, {.logPrefix = "FACTURAR"});
    records::RecordRef<Impresoras> area(printers_->area());
    if (model) area.setText(Impresoras::model, *model);
    else area.clear();
    return model.has_value();
}

// REFERENCIA-07 printed by the one form the printer's model chooses.
void FrmPedidos::IMPRIMIRFACTURA() {
    const ConstRecordRef<Impresoras> printer(printers_->record());
    const auto chosen = common::printFormFor(
        printer.text(Impresoras::model), ConstRecordRef<Mesas>(reg08Par_.view()).digit(Mesas::noSaleTableSwitch) == 1,
        ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::designedLayoutDocuments) == 1);
    if (!chosen) {
        platform::log::warning("IMPRIMIRFACTURA: modelo de impresora \"" +
                               std::string(platform::text::trimRight(printer.text(Impresoras::model))) +
                               "\" desconocido; documento " + std::string(referencia07_.view()) + " no impreso");
        showMessage(common::kUnknownPrinterModel, common::kMessageTitle, kStyleExclamation);
        return;
    }
    context().service<platform::items::Registry>().bind(chosen->item).set(chosen->value);
    form().openForm(chosen->form);
}

// The fixed table once more before its next order: gone or deactivated, it
// is reported; an unpaid document of it goes to the payment form first
// (unless the user may not take payments); otherwise the table's record is
// refreshed.
void FrmPedidos::SELECCIONARMESA() {
    const auto table = common::findByKey<Mesas>(data(), mesaLectura_.view());
    if (!table || table->digit(Mesas::status) == 1) {
        proveTableHeld();
        showMessage(platform::text::cp("Mesa no existe o está desactivada!"), common::kMessageTitle, kStyleExclamation);
        return;
    }
    documentoACancelar_.set("0000000000");
    const auto pending = common::pendingDocument(data(), mesaLectura_.view());
    if (pending) documentoACancelar_.set(*pending);
    if (pending &&
        ConstRecordRef<records::Usuarios>(regUsrPar_.view()).digit(records::Usuarios::settleTablesBar) == 1) {
        showMessage(platform::text::cp("Usuario no tiene autorización para cancelar mesas!"), common::kMessageTitle,
                    kStyleExclamation);
        return;
    }
    if (pending) {
        origenCancelacion_.set(items::OrigenCancelacion::fromFloor);
        openForm(programs::FRMCANCELACION);
        return;
    }
    reg08Par_.set(table->bytes());
}

}  // namespace forms::order
