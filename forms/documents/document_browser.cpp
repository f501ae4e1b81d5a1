// The document browsers' opening, list, lines, keys, calendar and hand-offs;
// see document_browser.h. The void and the reprint are in
// document_browser_actions.cpp.
#include "forms/documents/document_browser.h"

#include "forms/common/campo_picture.h"
#include "forms/common/date_box.h"
#include "forms/common/list_filled_by_read.h"
#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "forms/common/shared_files.h"
#include "forms/common/shown_words.h"
#include "forms/documents/document_rows.h"
#include "platform/data/data_context.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/items/registry.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "platform/values/field.h"
#include "records/cajas.h"
#include "records/clientes.h"
#include "records/empresas.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/impresoras.h"
#include "records/items/authorization.h"
#include "records/items/closing.h"
#include "records/items/customers.h"
#include "records/items/invoicing.h"
#include "records/items/order_entry.h"
#include "records/items/product_entry.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/usuarios.h"

namespace forms::documents {

namespace items = records::items;
using platform::data::Status;
using platform::forms::EventArgs;
using platform::forms::kAnswerYes;
using platform::forms::kKeyEnter;
using platform::forms::kKeyEsc;
using platform::forms::kStyleExclamation;
using platform::forms::kStyleQuestionNo;
using records::Cajas;
using records::ConstRecordRef;
using records::FacturasR;
using records::FacturasT;

namespace {

constexpr std::string_view kCaptionText = "CONSULTA DOCUMENTOS, CAJA: ";
// Zero-based: opened() builds an entry from the name fitted to 99 characters (0 to 98), a blank at
// 99 and the code at 100 and 101. Changing that layout means changing this offset too.
constexpr std::size_t kDeskEntryCodeAt = 100;  // characters 101-102 of a desk entry
constexpr std::string_view kAnnulledNoInvoice = "Documento anulado, no se puede generar factura!";

}  // namespace

// The items are how this form exchanges values with other forms: view() reads one and set() hands
// a value over. They must be bound before opened() runs, which reads the user, the desk and the
// mode from them.
void DocumentBrowser::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    regUsrPar_ = registry.bind(items::kRegUsrPar);
    reg07Par_ = registry.bind(items::kReg07Par);
    regEmpPar_ = registry.bind(items::kRegEmpPar);
    reg08Par_ = registry.bind(items::kReg08Par);
    tipoConsulta_ = registry.bind(items::kTipoConsulta);
    referencia07_ = registry.bind(items::kReferencia07);
    tipoFactura_ = registry.bind(items::kTipoFactura);
    tipoFiscal_ = registry.bind(items::kTipoFiscal);
    respuestaFiscal_ = registry.bind(items::kRespuestaFiscal);
    actualizacionCliente_ = registry.bind(items::kActualizacionCliente);
    documentoFiscal_ = registry.bind(items::kDocumentoFiscal);
    campo_ = registry.bind(items::kCampo);
    tamanoCampo_ = registry.bind(items::kTamanoCampo);
    productoTraido_ = registry.bind(items::kProductoTraido);
}

// Both pointers are null until this has run, and MOSTRARRENGLONES() uses customers_ without a
// test, so the binding has to come before any document is shown. The customers file is opened and
// closed around each lookup.
void DocumentBrowser::bindSharedFiles(platform::forms::Context& context) {
    printers_ = &common::bindSharedFile(context, records::Impresoras::file);
    customers_ = &common::bindSharedFile(context, records::Clientes::file);
}

const platform::data::DataContext& DocumentBrowser::data() { return context().service<platform::data::DataContext>(); }

void DocumentBrowser::notice(const platform::operation::Words& words, int style) {
    common::showWords(form(), words, common::kMessageTitle, style);
}

void DocumentBrowser::opened() {
    // Without this switch the desk combo stays hidden, so the user keeps the station's own desk,
    // which is set as chosenDesk_ further down.
    const bool allDesks =
        ConstRecordRef<records::Usuarios>(regUsrPar_.view()).digit(records::Usuarios::anyStationSwitch) != 0;
    ctl(names::lblCaja).setVisible(allDesks);
    ctl(names::cmbCaja).setVisible(allDesks);
    const std::string_view mode = tipoConsulta_.view();
    // Void mode hides the reprint button and reprint mode hides the void button; any other mode
    // shows both. The void word is fitted to 20 characters because comparing string views also
    // compares their lengths.
    ctl(names::btnImprimir).setVisible(mode != platform::text::fit(items::TipoConsulta::voidDocument, 20));
    ctl(names::btnAnular).setVisible(mode != items::TipoConsulta::reprintDocument);
    ctl(names::btnImprimir).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "IMPRESOR.BMP"));
    ctl(names::btnContinuar).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "IMPRESOR.BMP"));
    ctl(names::btnSalir).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "SALIRP.BMP"));
    ctl(names::btnMostrar).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "BUSCAR.BMP"));
    ctl(names::btnFecha).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "CALENDAR.BMP"));
    ctl(names::btnAnular).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "ELIMINAR.BMP"));
    const std::string stationDesk(ConstRecordRef<Cajas>(reg07Par_.view()).code(Cajas::deskCode));
    form().setTitle(std::string(kCaptionText) + stationDesk);
    // The history's documents are not in the files the customer form and the
    // invoice hand-off work on.
    ctl(names::btnContinuar).setVisible(!files_.history);
    ctl(names::btnDatosCliente).setVisible(!files_.history);

    auto& desks = ctl(names::cmbCaja);
    // A desk file that does not open leaves the combo empty, and the browser still lists the
    // station's desk.
    common::OpenFile cajas(data(), Cajas::file);
    if (cajas.ok()) {
        common::KeyOrder<Cajas> order(cajas.file(), "00");
        while (const auto* desk = order.next()) {
            // Desks whose status is 1 are not offered.
            if (desk->digit(Cajas::status) == 1) continue;
            // The code rides at the end of the entry text, behind the padded name, and
            // cmbCaja_EntryChosen() cuts it out again by position.
            desks.addEntry(platform::text::fit(desk->text(Cajas::deskName), 99) + " " +
                           std::string(desk->code(Cajas::deskCode)));
        }
    }
    // Must be set before the first MUESTRADOCUMENTOS(), which filters on chosenDesk_; until here
    // it holds the initial "00".
    chosenDesk_ = stationDesk;
    ctl(names::ListViewDocumentos).setSortColumn(1);
    ctl(names::ListViewRenglones).setSortColumn(1);
    MUESTRADOCUMENTOS();
}

// Refills the document list from the filter boxes and chosenDesk_, reading the headers file afresh
// each time. It leaves chosenDocument_ and the lines already shown as they are.
void DocumentBrowser::MUESTRADOCUMENTOS() {
    auto& list = ctl(names::ListViewDocumentos);
    // A named local, so it lives until the method returns and spans the reading, the sorting and
    // the focus change below.
    const common::ListFilledByRead filling(list);
    // The waiter box is handed over both as text and as a number, so the filter can tell what was
    // typed from the value it gives.
    const DocumentFilter filter = documentFilter(ctl(names::txtFecha).text(), ctl(names::txtMesa).text(),
                                                 ctl(names::txtMesonero).text(), ctl(names::txtMesonero).number());
    const auto addend =
        ConstRecordRef<records::Empresas>(regEmpPar_.view()).number(records::Empresas::equivalentAdjustment);
    common::OpenFile headers(data(), files_.headers);  // missing: no documents
    // A filter that can match nothing skips the reading, and the list ends with no rows from this
    // pass.
    if (headers.ok() && !filter.matchesNothing()) {
        // A date filter reads that day's documents of the desk by the date key;
        // otherwise the desk's documents are read in one pass by the id.
        const bool byDate = filter.date.has_value();
        // Shared by all rows of this one listing, so that addDocumentRow() warns about a zero
        // factor once and not for each document.
        bool zeroFactor = false;
        // Answers whether the reading goes on. Leaving the desk or the day ends it, which is right
        // only because both reading orders keep those documents together; a document that merely
        // fails the filter is skipped and the reading continues. For desk "02" without a date, the
        // pass starts at "0200000000" and ends at the first header of another desk.
        const auto take = [&](const ConstRecordRef<FacturasT>& header) {
            if (header.code(FacturasT::issuingDesk) != chosenDesk_) return false;
            if (byDate && header.text(FacturasT::dateAndId).substr(0, 8) != *filter.date) return false;
            if (filter.matches(header)) addDocumentRow(list, header, addend, zeroFactor);
            return true;
        };
        if (byDate) {
            // The start key is the 8 characters of the date, the 2 of the desk and eight zeros, so
            // the reading begins at or before the desk's first document of that day. The last
            // argument picks the date key instead of the id.
            common::KeyOrder<FacturasT> order(headers.file(), *filter.date + chosenDesk_ + "00000000", 1);
            while (const auto* header = order.next())
                if (!take(*header)) break;
        } else {
            common::scanFrom<FacturasT>(headers, chosenDesk_ + "00000000", take);
        }
    }
    // Set again after the rows are in: the column the user clicked is kept across a relist, and
    // column 1 serves when none is set.
    list.setSortColumn(list.sortColumn() > 0 ? list.sortColumn() : 1);
    list.setFocus();
}

// Column 1 must keep holding the document number, because selectedDocument() rebuilds the id from
// that cell. The row's values are worked out by documentRow(); this method only places them.
void DocumentBrowser::addDocumentRow(platform::forms::Control& list, const ConstRecordRef<FacturasT>& header,
                                     platform::values::Decimal addend, bool& zeroFactor) {
    const DocumentRow row = documentRow(header, addend);
    const int r = list.addItem();
    // Zero or less means no row was added, so there are no cells to fill and the document is left
    // out of the list.
    if (r <= 0) return;
    list.setCellNumber(r, 1, row.number);
    list.setCell(r, 2, row.date);
    list.setCell(r, 3, row.table);
    if (row.waiter) list.setCellNumber(r, 4, *row.waiter);
    list.setCellNumber(r, 5, row.total);
    list.setCell(r, 6, row.status);
    list.setCell(r, 7, row.fiscal);
    // An unpaid document leaves columns 8 to 11 unset. For a paid one, each currency amount is
    // tested apart, since either can be absent.
    if (row.paid) {
        if (row.currency1) list.setCellNumber(r, 10, *row.currency1);
        if (row.currency2) list.setCellNumber(r, 11, *row.currency2);
        list.setCell(r, 8, row.paymentKinds);
        list.setCell(r, 9, row.time);
    }
    // The flag belongs to the caller, so the first such document of a listing is logged and later
    // ones are silent; their rows are still added, without the amounts that could not be worked
    // out.
    if (row.zeroFactor && !zeroFactor) {
        zeroFactor = true;
        platform::log::warning("consulta de documentos: documento " + chosenDesk_ +
                               std::string(header.code(FacturasT::documentNumber)) +
                               " con factor de cambio 1 en cero, divisas sin mostrar");
    }
}

// An entry must have at least 102 characters to carry a code. A shorter one, such as an empty
// selection, leaves chosenDesk_ as it was, and the guard also keeps substr() from throwing on a
// start past the end. The list is refilled either way.
void DocumentBrowser::cmbCaja_EntryChosen() {
    const std::string entry = ctl(names::cmbCaja).selectedEntry();
    if (entry.size() >= kDeskEntryCodeAt + 2) chosenDesk_ = entry.substr(kDeskEntryCodeAt, 2);
    MUESTRADOCUMENTOS();
}

void DocumentBrowser::btnMostrar_Click() { MUESTRADOCUMENTOS(); }

// The row holds just the number, so the desk half of the id comes from chosenDesk_. That holds as
// long as the rows were listed for that desk: opened() and cmbCaja_EntryChosen() both relist after
// setting it, and any new code that changes it must do the same.
std::string DocumentBrowser::selectedDocument() {
    auto& list = ctl(names::ListViewDocumentos);
    const int row = list.selectedRow();
    if (row <= 0) return {};
    return documentIdOf(chosenDesk_, list.cellNumber(row, 1));
}

void DocumentBrowser::ListViewDocumentos_ItemChosen() {
    const std::string id = selectedDocument();
    // With no row selected, chosenDocument_ and the lines on show stay those of the document
    // chosen before.
    if (id.empty()) {
        ctl(names::ListViewDocumentos).setFocus();
        return;
    }
    chosenDocument_ = id;
    MOSTRARRENGLONES();
}

// Shows the document in chosenDocument_, which the caller sets first: its lines, then its totals,
// then its customer. Each part copes with a missing file or record by itself, so one that is
// absent does not stop the others.
void DocumentBrowser::MOSTRARRENGLONES() {
    auto& lines = ctl(names::ListViewRenglones);
    const common::ListFilledByRead filling(lines);
    common::OpenFile lineFile(data(), files_.lines);  // missing: no lines
    if (lineFile.ok()) {
        // Line keys are the document id followed by the line number. For document "0200000015" the
        // reading starts at "0200000015000" and stops at the first key whose leading ten
        // characters differ.
        common::KeyOrder<FacturasR> order(lineFile.file(), chosenDocument_ + "000");
        while (const auto* line = order.next()) {
            if (line->key().substr(0, chosenDocument_.size()) != chosenDocument_) break;
            const int r = lines.addItem();
            // A line that gets no row is passed over, and the next ones are still tried.
            if (r <= 0) continue;
            lines.setCellNumber(r, 1, line->number(FacturasR::lineNumber));
            lines.setCellNumber(r, 2, line->number(FacturasR::quantity));
            lines.setCell(r, 3, line->text(FacturasR::description));
            lines.setCellNumber(r, 4, line->number(FacturasR::lineAmount));
        }
    }
    lineFile.close();
    lines.setSortColumn(lines.sortColumn() > 0 ? lines.sortColumn() : 1);

    // Declared outside the block because the totals and the customer code are read from it after
    // the headers file object has gone out of scope.
    std::optional<records::Record<FacturasT>> header;
    {
        common::OpenFile headers(data(), files_.headers);
        if (headers.ok()) header = common::findByKey<FacturasT>(headers.file(), chosenDocument_).record;
    }
    // Without a header each amount is a default Decimal, so the labels are overwritten and do not
    // keep the totals of the document shown before.
    const auto amount = [&](const auto& field) { return header ? header->number(field) : platform::values::Decimal{}; };
    ctl(names::lblSubtotal).setNumber(amount(FacturasT::subtotal));
    ctl(names::lblIva).setNumber(amount(FacturasT::tax));
    ctl(names::lblPorcentaje).setNumber(amount(FacturasT::service));
    ctl(names::lblTotal).setNumber(amount(FacturasT::total));
    // These stay empty unless a lookup fills them, and all three labels are set at the end in any
    // case. A customer not on file, or a customers file that does not open, still shows the code
    // from the header, with name and address blank.
    std::string code, name, address;
    if (header) {
        code = header->text(FacturasT::customerCode);
        if (customers_->open(platform::data::OpenMode::ReadOnly).ok()) {
            // The shared customers file is closed right after the lookup, on a hit and on a miss
            // alike; the fields are then taken from the result.
            const auto customer = common::findByKey<records::Clientes>(*customers_, code);
            (void)customers_->close();
            if (customer) {
                name = customer->text(records::Clientes::customerName);
                address = customer->text(records::Clientes::address);
            }
        }
    }
    ctl(names::lblRif).setText(code);
    ctl(names::lblNombre).setText(name);
    ctl(names::lblDireccion).setText(address);
}

// The chosen column also outlasts this listing, because MUESTRADOCUMENTOS() reads it back and
// applies it again.
void DocumentBrowser::ListViewDocumentos_ColumnClick(EventArgs& e) {
    ctl(names::ListViewDocumentos).setSortColumn(e.column);
}

void DocumentBrowser::btnSalir_Click() {
    // Written before the form closes, and by the history browser alone; the other browser leaves
    // the item untouched.
    if (files_.history) productoTraido_.set("");
    closeForm();
}

void DocumentBrowser::btnFecha_Click() { common::pickDate(form(), ctl(names::txtFecha)); }

void DocumentBrowser::btnDatosCliente_Click() {
    // The initial value of chosenDocument_: no document's lines have been shown yet, so there is
    // none to hand over. This button works on the document on show, not on the selected row as
    // btnContinuar_Click() does.
    if (chosenDocument_ == "0000000000") return;
    // The customer form gets its document and its purpose through these two items, so both are set
    // before it opens.
    documentoFiscal_.set(chosenDocument_);
    actualizacionCliente_.set(items::kForDocument);
    openForm(formdefs::programs::FRMDATOSCLIENTE);
    // Reads the header and the customer again, so that what the customer form changed appears in
    // the labels.
    MOSTRARRENGLONES();
}

void DocumentBrowser::btnContinuar_Click() {
    const std::string id = selectedDocument();
    if (id.empty()) return;
    // Set before the checks, so the item keeps this id even when the document turns out annulled
    // or the question is not answered with yes.
    referencia07_.set(id);
    const auto header = common::findByKey<FacturasT>(data(), id);
    // Just the first character of the status is compared. A header that is not found is not
    // refused here and goes on to the question.
    if (header && header->text(FacturasT::status)[0] == FacturasT::annulled) {
        notice(kAnnulledNoInvoice, kStyleExclamation);
        return;
    }
    if (showMessage("Desea Continuar?", common::kMessageTitle, kStyleQuestionNo) == kAnswerYes)
        openForm(formdefs::programs::FRMGENERARFACTURA);
}

void DocumentBrowser::closeOnEsc_KeyPress(EventArgs& e) {
    if (e.key == kKeyEsc) closeForm();
}

void DocumentBrowser::txtFecha_KeyPress(EventArgs& e) {
    if (e.key == kKeyEnter) ctl(names::txtMesa).setFocus();
    else if (e.key == kKeyEsc) closeForm();
}

void DocumentBrowser::txtMesa_KeyPress(EventArgs& e) {
    if (e.key == kKeyEnter) ctl(names::txtMesonero).setFocus();
    else if (e.key == kKeyEsc) closeForm();
}

void DocumentBrowser::txtMesonero_KeyPress(EventArgs& e) {
    if (e.key == kKeyEnter) ctl(names::btnMostrar).setFocus();
    else if (e.key == kKeyEsc) closeForm();
}

// Shared by the buttons' key procedures: the member pointer is called on this same form, so Enter
// runs exactly what a click would, with the same checks. Keys other than Enter and Esc do nothing
// here.
void DocumentBrowser::pressOnEnter(EventArgs& e, void (DocumentBrowser::*click)()) {
    if (e.key == kKeyEnter) (this->*click)();
    else if (e.key == kKeyEsc) closeForm();
}

void DocumentBrowser::btnSalir_KeyPress(EventArgs& e) { pressOnEnter(e, &DocumentBrowser::btnSalir_Click); }
void DocumentBrowser::btnMostrar_KeyPress(EventArgs& e) { pressOnEnter(e, &DocumentBrowser::btnMostrar_Click); }
void DocumentBrowser::btnAnular_KeyPress(EventArgs& e) { pressOnEnter(e, &DocumentBrowser::btnAnular_Click); }
void DocumentBrowser::btnImprimir_KeyPress(EventArgs& e) { pressOnEnter(e, &DocumentBrowser::btnImprimir_Click); }
void DocumentBrowser::btnContinuar_KeyPress(EventArgs& e) { pressOnEnter(e, &DocumentBrowser::btnContinuar_Click); }
void DocumentBrowser::btnFecha_KeyPress(EventArgs& e) { pressOnEnter(e, &DocumentBrowser::btnFecha_Click); }

void DocumentBrowser::btnDatosCliente_KeyPress(EventArgs& e) {
    // Does not go through pressOnEnter(), which would close the form on Esc.
    if (e.key == kKeyEnter) btnDatosCliente_Click();
}

void DocumentBrowser::noKey_KeyPress(EventArgs&) {}

void DocumentBrowser::nothing() {}

}  // namespace forms::documents
