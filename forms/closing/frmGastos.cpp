// frmGastos: deliberately partial (a stand-in).
#include "forms/closing/frmGastos.h"

#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/startup.h"

namespace forms::closing {

namespace items = records::items;

void FrmGastos::frmGastos_Opened() {
    common::logStandIn(context(), program.text(), {items::kReg07Par});
    closeForm();
}

const platform::forms::EventTable<FrmGastos> FrmGastos::events = {
    {on::frmGastos_Opened, &FrmGastos::frmGastos_Opened},
};

}  // namespace forms::closing

OSTREL_FORM_PROGRAM(forms::closing::FrmGastos);
