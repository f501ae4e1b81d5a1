// frmRepVentasDocumentos: deliberately partial (a stand-in).
#include "forms/reports/frmRepVentasDocumentos.h"

#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/closing.h"

namespace forms::reports {

namespace items = records::items;

void FrmRepVentasDocumentos::frmRepVentasDocumentos_Opened() {
    common::logStandIn(context(), program.text(), {items::kOrigenReporteVDocumentos});
    closeForm();
}

const platform::forms::EventTable<FrmRepVentasDocumentos> FrmRepVentasDocumentos::events = {
    {on::frmRepVentasDocumentos_Opened, &FrmRepVentasDocumentos::frmRepVentasDocumentos_Opened},
};

}  // namespace forms::reports

OSTREL_FORM_PROGRAM(forms::reports::FrmRepVentasDocumentos);
