// frmRepVentasProdMeson: deliberately partial (a stand-in).
#include "forms/closing/frmRepVentasProdMeson.h"

#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/closing.h"

namespace forms::closing {

namespace items = records::items;

void FrmRepVentasProdMeson::frmRepVentasProdMeson_Opened() {
    common::logStandIn(context(), program.text(), {items::kCajaGlobalExternal});
    closeForm();
}

const platform::forms::EventTable<FrmRepVentasProdMeson> FrmRepVentasProdMeson::events = {
    {on::frmRepVentasProdMeson_Opened, &FrmRepVentasProdMeson::frmRepVentasProdMeson_Opened},
};

}  // namespace forms::closing

OSTREL_FORM_PROGRAM(forms::closing::FrmRepVentasProdMeson);
