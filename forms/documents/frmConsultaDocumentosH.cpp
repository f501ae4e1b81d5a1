// frmConsultaDocumentosH: deliberately partial (a stand-in).
#include "forms/documents/frmConsultaDocumentosH.h"

#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/closing.h"

namespace forms::documents {

namespace items = records::items;

void FrmConsultaDocumentosH::frmConsultaDocumentosH_Opened() {
    common::logStandIn(context(), program.text(), {items::kTipoConsulta});
    closeForm();
}

const platform::forms::EventTable<FrmConsultaDocumentosH> FrmConsultaDocumentosH::events = {
    {on::frmConsultaDocumentosH_Opened, &FrmConsultaDocumentosH::frmConsultaDocumentosH_Opened},
};

}  // namespace forms::documents

OSTREL_FORM_PROGRAM(forms::documents::FrmConsultaDocumentosH);
