// frmImprimirComanda: deliberately partial (a stand-in).
#include "forms/kitchen/frmImprimirComanda.h"

#include "forms/kitchen/kitchen_standin.h"
#include "platform/forms/program_list.h"

namespace forms::kitchen {

void FrmImprimirComanda::frmImprimirComanda_Opened() {
    logKitchenStandIn(context(), program.text());
    closeForm();
}

const platform::forms::EventTable<FrmImprimirComanda> FrmImprimirComanda::events = {
    {on::frmImprimirComanda_Opened, &FrmImprimirComanda::frmImprimirComanda_Opened},
};

}  // namespace forms::kitchen

OSTREL_FORM_PROGRAM(forms::kitchen::FrmImprimirComanda);
