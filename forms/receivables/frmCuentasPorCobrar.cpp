// frmCuentasPorCobrar: deliberately partial (a stand-in).
#include "forms/receivables/frmCuentasPorCobrar.h"

#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/closing.h"

namespace forms::receivables {

namespace items = records::items;

void FrmCuentasPorCobrar::frmCuentasPorCobrar_Opened() {
    common::logStandIn(context(), program.text(), {items::kCajaGlobalExternal});
    closeForm();
}

const platform::forms::EventTable<FrmCuentasPorCobrar> FrmCuentasPorCobrar::events = {
    {on::frmCuentasPorCobrar_Opened, &FrmCuentasPorCobrar::frmCuentasPorCobrar_Opened},
};

}  // namespace forms::receivables

OSTREL_FORM_PROGRAM(forms::receivables::FrmCuentasPorCobrar);
