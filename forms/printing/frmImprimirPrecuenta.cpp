// frmImprimirPrecuenta: deliberately partial (a stand-in).
#include "forms/printing/frmImprimirPrecuenta.h"

#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/table_context.h"

namespace forms::printing {

void FrmImprimirPrecuenta::frmImprimirPrecuenta_Opened() {
    common::logStandIn(context(), program.text(), {records::items::kMesaLectura});
    closeForm();
}

const platform::forms::EventTable<FrmImprimirPrecuenta> FrmImprimirPrecuenta::events = {
    {on::frmImprimirPrecuenta_Opened, &FrmImprimirPrecuenta::frmImprimirPrecuenta_Opened},
};

}  // namespace forms::printing

OSTREL_FORM_PROGRAM(forms::printing::FrmImprimirPrecuenta);
