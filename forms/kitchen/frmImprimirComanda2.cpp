// frmImprimirComanda2: deliberately partial (a stand-in).
#include "forms/kitchen/frmImprimirComanda2.h"

#include "forms/kitchen/kitchen_standin.h"
#include "platform/forms/program_list.h"

namespace forms::kitchen {

void FrmImprimirComanda2::frmImprimirComanda2_Opened() {
    logKitchenStandIn(context(), program.text());
    closeForm();
}

const platform::forms::EventTable<FrmImprimirComanda2> FrmImprimirComanda2::events = {
    {on::frmImprimirComanda2_Opened, &FrmImprimirComanda2::frmImprimirComanda2_Opened},
};

}  // namespace forms::kitchen

OSTREL_FORM_PROGRAM(forms::kitchen::FrmImprimirComanda2);
