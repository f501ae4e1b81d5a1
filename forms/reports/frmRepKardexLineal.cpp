// frmRepKardexLineal: deliberately partial (a stand-in).
#include "forms/reports/frmRepKardexLineal.h"

#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/closing.h"

namespace forms::reports {

namespace items = records::items;

void FrmRepKardexLineal::frmRepKardexLineal_Opened() {
    common::logStandIn(context(), program.text(), {items::kOrigenReporteMovimientos, items::kCajaGlobalExternal});
    closeForm();
}

const platform::forms::EventTable<FrmRepKardexLineal> FrmRepKardexLineal::events = {
    {on::frmRepKardexLineal_Opened, &FrmRepKardexLineal::frmRepKardexLineal_Opened},
};

}  // namespace forms::reports

OSTREL_FORM_PROGRAM(forms::reports::FrmRepKardexLineal);
