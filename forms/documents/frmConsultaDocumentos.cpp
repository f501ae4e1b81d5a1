// frmConsultaDocumentos: deliberately partial (a stand-in).
#include "forms/documents/frmConsultaDocumentos.h"

#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/closing.h"

namespace forms::documents {

namespace items = records::items;

void FrmConsultaDocumentos::frmConsultaDocumentos_Opened() {
    common::logStandIn(context(), program.text(), {items::kTipoConsulta});
    closeForm();
}

const platform::forms::EventTable<FrmConsultaDocumentos> FrmConsultaDocumentos::events = {
    {on::frmConsultaDocumentos_Opened, &FrmConsultaDocumentos::frmConsultaDocumentos_Opened},
};

}  // namespace forms::documents

OSTREL_FORM_PROGRAM(forms::documents::FrmConsultaDocumentos);
