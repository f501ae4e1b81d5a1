// frmImprimirDocumentoH: the history document job over HISTORICO-T/R, on the
// shared stored-document job (forms/printing/document_job.h) with the
// history's sizes (20/50/20 lines, 600 values) and values, "NOSEIMPRIME"
// footers written as they render. The refusals added to the job's own (a
// template missing, a file that cannot be read or written, a command that
// cannot run, a table not on file) say so.
#include "forms/printing/frmImprimirDocumentoH.h"

#include "forms/common/shared_files.h"
#include "forms/printing/document_job.h"
#include "forms/printing/history_values.h"
#include "platform/data/data_context.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/historico_r.h"
#include "records/historico_t.h"
#include "records/impresoras.h"
#include "records/items/order_entry.h"

namespace forms::printing {

namespace {

constexpr DocumentJob kHistoryJob{
    records::HistoricoT::file, records::HistoricoR::file, false, {20, 20, 2, 50, 50}, false};

}  // namespace

void FrmImprimirDocumentoH::bindSharedItems(platform::forms::Context& context) {
    items_.bind(context);
    ivaDecreto2602_ = context.service<platform::items::Registry>().bind(records::items::kIvaDecreto2602);
}

void FrmImprimirDocumentoH::bindSharedFiles(platform::forms::Context& context) {
    impresoras_ = &common::bindSharedFile(context, records::Impresoras::file);
}

void FrmImprimirDocumentoH::frmImprimirDocumentoH_Opened() {
    ctl(lbldocumento).setCaption(items_.referencia07.text());
    IMPRIMIRDOCUMENTO(items_.referencia07.view(), items_.tipoFactura.view()[0]);
    closeForm();
}

void FrmImprimirDocumentoH::IMPRIMIRDOCUMENTO(std::string_view reference, char kind) {
    const auto& data = context().service<platform::data::DataContext>();
    printStoredDocument(
        form(), context(), items_, *impresoras_, values_, reference, kind, kHistoryJob,
        [&](const records::Record<records::FacturasT>& document, const records::Record<records::Cajas>& desk) {
            return fillHistoryValues(data,
                                     {reference, document, desk, items_.reg07Par.view(), items_.regEmpPar.view(),
                                      items_.regUsrPar.view(), ivaDecreto2602_.view()},
                                     values_);
        });
}

const platform::forms::EventTable<FrmImprimirDocumentoH> FrmImprimirDocumentoH::events = {
    {on::frmImprimirDocumentoH_Opened, &FrmImprimirDocumentoH::frmImprimirDocumentoH_Opened},
};

}  // namespace forms::printing

OSTREL_FORM_PROGRAM(forms::printing::FrmImprimirDocumentoH);
