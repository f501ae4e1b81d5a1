// frmImprimirDocumento: the document print job over FACTURAS-T/R, on the
// shared stored-document job (forms/printing/document_job.h) with the live
// document's sizes (20/200/20 lines, 1200 values) and its values. The
// refusals added to the job's own (a template missing, a file that cannot be
// read or written, a command that cannot run) say so and leave no file
// behind.
#include "forms/printing/frmImprimirDocumento.h"

#include "forms/common/shared_files.h"
#include "forms/printing/document_job.h"
#include "forms/printing/document_values.h"
#include "platform/data/data_context.h"
#include "platform/forms/program_list.h"
#include "records/facturas_r.h"
#include "records/impresoras.h"

namespace forms::printing {

namespace {

constexpr DocumentJob kOpenDeskJob{
    records::FacturasT::file, records::FacturasR::file, true, {20, 20, 2, 99, 200}, true};

}  // namespace

void FrmImprimirDocumento::bindSharedItems(platform::forms::Context& context) { items_.bind(context); }

void FrmImprimirDocumento::bindSharedFiles(platform::forms::Context& context) {
    impresoras_ = &common::bindSharedFile(context, records::Impresoras::file);
}

void FrmImprimirDocumento::frmImprimirDocumento_Opened() {
    ctl(lbldocumento).setCaption(items_.referencia07.text());
    IMPRIMIRDOCUMENTO(items_.referencia07.view(), items_.tipoFactura.view()[0]);
    closeForm();
}

void FrmImprimirDocumento::IMPRIMIRDOCUMENTO(std::string_view reference, char kind) {
    const auto& data = context().service<platform::data::DataContext>();
    printStoredDocument(
        form(), context(), items_, *impresoras_, values_, reference, kind, kOpenDeskJob,
        [&](const records::Record<records::FacturasT>& document, const records::Record<records::Cajas>& desk) {
            const DocumentFacts facts{
                reference, document, desk, items_.reg07Par.view(), items_.regEmpPar.view(), items_.regUsrPar.view()};
            return LLENARVALORES(data, facts, kind == 'N', values_);
        });
}

const platform::forms::EventTable<FrmImprimirDocumento> FrmImprimirDocumento::events = {
    {on::frmImprimirDocumento_Opened, &FrmImprimirDocumento::frmImprimirDocumento_Opened},
};

}  // namespace forms::printing

OSTREL_FORM_PROGRAM(forms::printing::FrmImprimirDocumento);
