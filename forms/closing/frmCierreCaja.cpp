#include "forms/closing/frmCierreCaja.h"

#include "platform/forms/program_list.h"

namespace forms::closing {

using platform::forms::Ev;

void FrmCierreCaja::btnSalir_Click() { closeForm(); }

const platform::forms::EventTable<FrmCierreCaja> FrmCierreCaja::events = {
    {on::btnSalir_Click, &FrmCierreCaja::btnSalir_Click},
};

}  // namespace forms::closing

OSTREL_FORM_PROGRAM(forms::closing::FrmCierreCaja);
