// frmRepVentasProductos: deliberately partial (a stand-in).
#include "forms/reports/frmRepVentasProductos.h"

#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/closing.h"

namespace forms::reports {

namespace items = records::items;

void FrmRepVentasProductos::frmRepVentasProductos_Opened() {
    common::logStandIn(context(), program.text(), {items::kOrigenReporteVProductos, items::kCajaGlobalExternal});
    closeForm();
}

const platform::forms::EventTable<FrmRepVentasProductos> FrmRepVentasProductos::events = {
    {on::frmRepVentasProductos_Opened, &FrmRepVentasProductos::frmRepVentasProductos_Opened},
};

}  // namespace forms::reports

OSTREL_FORM_PROGRAM(forms::reports::FrmRepVentasProductos);
