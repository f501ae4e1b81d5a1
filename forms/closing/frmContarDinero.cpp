// frmContarDinero: deliberately partial (a stand-in).
#include "forms/closing/frmContarDinero.h"

#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/startup.h"

namespace forms::closing {

namespace items = records::items;

void FrmContarDinero::frmContarDinero_Opened() {
    common::logStandIn(context(), program.text(), {items::kReg07Par});
    closeForm();
}

const platform::forms::EventTable<FrmContarDinero> FrmContarDinero::events = {
    {on::frmContarDinero_Opened, &FrmContarDinero::frmContarDinero_Opened},
};

}  // namespace forms::closing

OSTREL_FORM_PROGRAM(forms::closing::FrmContarDinero);
