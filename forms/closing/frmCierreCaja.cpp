#include "forms/closing/frmCierreCaja.h"

#include "platform/forms/program_list.h"

namespace forms::closing {

using platform::forms::Ev;

void FrmCierreCaja::btnSalir_Click() { closeForm(); }

const platform::forms::EventTable<FrmCierreCaja> FrmCierreCaja::events = {
    {"btnSalir", Ev::Click, &FrmCierreCaja::btnSalir_Click},
};

}  // namespace forms::closing

OSTREL_PROGRAM(forms::closing::FrmCierreCaja, "FRMCIERRECAJA");
