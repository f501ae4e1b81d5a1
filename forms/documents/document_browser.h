// The document browsers' one program body: frmConsultaDocumentos over the
// open desks' FACTURAS-T/-R and frmConsultaDocumentosH over the closed
// desks' HISTORICO-T/-R share every procedure here; each form's program is a
// thin class naming its file pair and its event table.
//
// The browser lists the chosen desk's documents (MUESTRADOCUMENTOS), shows a
// chosen one's lines, totals and customer (MOSTRARRENGLONES), voids the
// selected one (btnAnular_Click: checks, supervisor, question, the writes
// together, credit note, messages, relist), reprints the selected one
// (btnImprimir_Click: two rights, status check, the reprint table), hands a
// document to the customer form and to the fiscal desk's invoice, and runs
// the calendar for the date box. The history browser hides the customer and
// hand-off buttons: both forms work on the open desks' documents only.
#pragma once

#include <string>

#include "formdefs/bind/frmConsultaDocumentos.h"
#include "platform/operation/operation.h"
#include "forms/documents/document_void.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"
#include "records/facturas_t.h"
#include "records/record.h"

namespace forms::documents {

class DocumentBrowser : public platform::forms::BoundProgram {
public:
    explicit DocumentBrowser(DocumentFiles files) : files_(files) {}

    // It lists and reprints; its void writes, refused first on a stopped station.
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::InActions; }

    void opened();  // the form's Opened
    void MUESTRADOCUMENTOS();
    void MOSTRARRENGLONES();

    void ListViewDocumentos_ItemChosen();
    void ListViewDocumentos_ColumnClick(platform::forms::EventArgs& e);
    void btnSalir_Click();
    void btnMostrar_Click();
    void btnAnular_Click();
    void btnImprimir_Click();
    void cmbCaja_EntryChosen();
    void btnContinuar_Click();
    void btnFecha_Click();
    void btnDatosCliente_Click();

    // Esc closes the form from the list, the combo, the boxes and the buttons.
    void closeOnEsc_KeyPress(platform::forms::EventArgs& e);
    // Enter walks the filter boxes: date, table, waiter, then btnMostrar.
    void txtFecha_KeyPress(platform::forms::EventArgs& e);
    void txtMesa_KeyPress(platform::forms::EventArgs& e);
    void txtMesonero_KeyPress(platform::forms::EventArgs& e);
    // A button's own key procedure: Enter presses it, Esc closes the form.
    void btnSalir_KeyPress(platform::forms::EventArgs& e);
    void btnMostrar_KeyPress(platform::forms::EventArgs& e);
    void btnAnular_KeyPress(platform::forms::EventArgs& e);
    void btnImprimir_KeyPress(platform::forms::EventArgs& e);
    void btnContinuar_KeyPress(platform::forms::EventArgs& e);
    void btnFecha_KeyPress(platform::forms::EventArgs& e);
    // The customer button and the lines take Esc without closing.
    void btnDatosCliente_KeyPress(platform::forms::EventArgs& e);
    void noKey_KeyPress(platform::forms::EventArgs& e);
    // The pairs routed to nothing.
    void nothing();

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    void bindSharedFiles(platform::forms::Context& context) override;

private:
    using names = formdefs::bind::frmConsultaDocumentos;

    const platform::data::DataContext& data();
    // The selected row's document id, or empty when no row is selected.
    std::string selectedDocument();
    // The chosen desk's printer code ("000" for a desk not on file).
    std::string deskPrinter();
    // The printer's model into the shared printers area ("<NINGUNA>" for a
    // printer not on file).
    std::string REVISADONDEIMPRIME(const std::string& printerCode);
    // frmStatusFiscal for the models that have it, where the station's desk asks.
    bool fiscalPrinterReady(const std::string& model);
    void printCreditNote(const std::string& model, const std::string& documentId);
    void showReversalProblems(const common::Reversal& reversal);
    void voidSelected(const std::string& documentId);
    bool refusedByStatus(VoidResult result);
    // One header's row at the end of the list; the first document met whose
    // currency cells cannot be worked out (a factor 1 of zero) is logged.
    void addDocumentRow(platform::forms::Control& list, const records::ConstRecordRef<records::FacturasT>& header,
                        platform::values::Decimal addend, bool& zeroFactor);
    void notice(const platform::operation::Words& words, int style);
    void pressOnEnter(platform::forms::EventArgs& e, void (DocumentBrowser::*click)());

    DocumentFiles files_;
    std::string chosenDesk_ = "00";
    std::string chosenDocument_ = "0000000000";
    platform::data::IndexedFile* printers_ = nullptr;
    platform::data::IndexedFile* customers_ = nullptr;
    platform::items::Item regUsrPar_, reg07Par_, regEmpPar_, reg08Par_, tipoConsulta_, referencia07_, tipoFactura_,
        tipoFiscal_, respuestaFiscal_, actualizacionCliente_, documentoFiscal_, campo_, tamanoCampo_, productoTraido_;
};

}  // namespace forms::documents
