// The document browsers' void and reprint; see document_browser.h.
//
// Void: the selected document is checked (on file, not annulled, not sent to
// receivables) before a supervisor is asked, every time; after "Desea anular
// documento?" and the printer's status check, its writes run together
// (voidDocument): the header marked under its lock, then the stock given
// back. The credit note is printed after the writes, from the header the
// print form reads itself, and the walks' problems are said last.
//
// Reprint: the selected row's document, never another one the form read
// last, through the non-fiscal form of the reprint table: a reprint issues
// no second fiscal document.
#include <optional>

#include "forms/common/authorization.h"
#include "forms/common/message_title.h"
#include "forms/common/printing/print_dispatch.h"
#include "forms/common/record_access.h"
#include "forms/common/writing_action.h"
#include "forms/documents/document_browser.h"
#include "platform/data/data_context.h"
#include "platform/forms/message.h"
#include "platform/items/item.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "platform/values/field.h"
#include "records/cajas.h"
#include "records/impresoras.h"
#include "records/items/closing.h"
#include "records/items/order_entry.h"
#include "records/mesas.h"

namespace forms::documents {

namespace items = records::items;
using platform::forms::kAnswerYes;
using platform::forms::kStyleExclamation;
using platform::forms::kStyleQuestionNo;
using platform::forms::kStyleStop;
using records::Cajas;
using records::ConstRecordRef;

namespace {

constexpr std::string_view kFiscalNotReady = "Documento no puede ser impreso, impresora fiscal no está lista!";

}  // namespace

std::string DocumentBrowser::deskPrinter() {
    const auto desk = common::findByKey<Cajas>(data(), chosenDesk_);
    return desk ? std::string(desk->code(Cajas::documentPrinter)) : std::string("000");
}

std::string DocumentBrowser::REVISADONDEIMPRIME(const std::string& printerCode) {
    records::RecordRef<records::Impresoras> area(printers_->area());
    std::optional<std::string> model;
    if (printers_->open(platform::data::OpenMode::Update).ok()) {
        const auto printer = common::findByKey<records::Impresoras>(*printers_, printerCode);
        (void)printers_->close();
        if (printer) model = std::string(printer->text(records::Impresoras::model));
    }
    if (!model) {
        // A printer not on file: its model reads "<NINGUNA>", its code kept.
        area.setCode(records::Impresoras::printerCode, printerCode);
        area.setText(records::Impresoras::model, records::Impresoras::noModel);
        model = platform::text::fit(records::Impresoras::noModel, 20);
    }
    return *model;
}

bool DocumentBrowser::fiscalPrinterReady(const std::string& model) {
    if (!common::isStatusCheckedModel(model) ||
        ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::fiscalStatusCheck) != 1)
        return true;
    openForm(formdefs::programs::FRMSTATUSFISCAL);
    return platform::values::digitOf(respuestaFiscal_.view()[0]) != 0;
}

// The refusals of a document that may not be voided; false when it may.
bool DocumentBrowser::refusedByStatus(VoidResult result) {
    switch (result) {
        case VoidResult::Missing: notice("Documento no existe!", kStyleExclamation); return true;
        case VoidResult::AlreadyVoided: notice("Documento ya está anulado!", kStyleExclamation); return true;
        case VoidResult::SentToReceivables:
            notice("Documento enviado a cuentas por cobrar, no se puede anular!", kStyleExclamation);
            return true;
        default: return false;
    }
}

void DocumentBrowser::btnAnular_Click() {
    // A stopped station refuses the void before its checks, the supervisor's
    // code or its question.
    common::refuseIfStopped();
    const std::string id = selectedDocument();
    if (id.empty()) return;
    chosenDocument_ = id;
    voidSelected(id);
    MUESTRADOCUMENTOS();
}

void DocumentBrowser::voidSelected(const std::string& documentId) {
    auto& list = ctl(names::ListViewDocumentos);
    const std::string printerCode = deskPrinter();
    const VoidOutcome check = checkVoidable(data(), files_, documentId);
    if (refusedByStatus(check.result)) return;
    if (!common::askSupervisor(form(), "ANULAR DOCUMENTO")) return;
    if (showMessage("Desea anular documento?", common::kMessageTitle, kStyleQuestionNo) != kAnswerYes) {
        list.setFocus();
        return;
    }
    const std::string model = REVISADONDEIMPRIME(printerCode);
    const bool ready = fiscalPrinterReady(model);
    if (!ready) notice(kFiscalNotReady, kStyleExclamation);

    const VoidSwitches switches = voidSwitches(regEmpPar_.view(), reg07Par_.view());
    const VoidOutcome done = voidDocument(data(), files_, documentId, switches);
    if (refusedByStatus(done.result)) return;
    if (done.result == VoidResult::NotMarked)
        return notice("Problemas al actualizar factura títulos!", kStyleExclamation);
    if (done.result == VoidResult::Unsure) return;  // the data layer said so; no credit note claims it

    if (ready) printCreditNote(model, documentId);
    showReversalProblems(done.reversal);
    notice("Documento anulado!", kStyleExclamation);
    list.setFocus();
}

void DocumentBrowser::printCreditNote(const std::string& model, const std::string& documentId) {
    const auto creditNote = common::creditNoteFormFor(model);
    if (!creditNote) return;
    tipoFiscal_.set("2");
    referencia07_.set(documentId);
    form().openForm(*creditNote);
}

void DocumentBrowser::showReversalProblems(const common::Reversal& reversal) {
    using common::ReversalProblem;
    for (const ReversalProblem problem : reversal.problems) {
        switch (problem) {
            case ReversalProblem::ItemMissing: notice("Inventario no Existe!", kStyleExclamation); break;
            case ReversalProblem::ProductMissing: notice("Producto no Existe!", kStyleExclamation); break;
            case ReversalProblem::ItemNotRewritten:
            case ReversalProblem::ProductNotRewritten:
                notice("Problemas al actualizar existencias de inventario!", kStyleStop);
                break;
        }
    }
}

void DocumentBrowser::btnImprimir_Click() {
    auto& list = ctl(names::ListViewDocumentos);
    tipoConsulta_.set(items::TipoConsulta::reprintDocument);
    const auto end = [&] { list.setFocus(); };
    if (!common::authorize(form(), "REIMPRIMIR DOCUMENTO")) return end();
    const std::string id = selectedDocument();
    if (id.empty()) return end();
    referencia07_.set(id);
    const std::string printerCode = deskPrinter();
    tipoFactura_.set(records::items::kDeskDocument);
    const std::string model = REVISADONDEIMPRIME(printerCode);
    if (!fiscalPrinterReady(model)) {
        notice(kFiscalNotReady, kStyleExclamation);
        return end();
    }
    if (!common::authorize(form(), "IMPRIMIR DOCUMENTO")) return end();
    const bool noSale = ConstRecordRef<records::Mesas>(reg08Par_.view()).digit(records::Mesas::noSaleTableSwitch) == 1;
    const bool designed = ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::designedLayoutDocuments) == 1;
    if (const auto chosen = common::reprintFormFor(model, noSale, designed, files_.history)) {
        referencia07_.set(id);
        tipoFactura_.set(chosen->value);
        form().openForm(chosen->form);
    }
    end();
}

}  // namespace forms::documents
