// frmImprimirAnulacion: deliberately partial (a stand-in).
#include "forms/kitchen/frmImprimirAnulacion.h"

#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/authorization.h"
#include "records/items/line_operations.h"
#include "records/items/order_entry.h"
#include "records/items/table_context.h"

namespace forms::kitchen {

namespace items = records::items;

void FrmImprimirAnulacion::frmImprimirAnulacion_Opened() {
    common::logStandIn(context(), program.text(),
                       {items::kRegAnulacion, items::kMesaLectura, items::kCajaLectura, items::kUsuarioQueAutoriza});
    closeForm();
}

const platform::forms::EventTable<FrmImprimirAnulacion> FrmImprimirAnulacion::events = {
    {on::frmImprimirAnulacion_Opened, &FrmImprimirAnulacion::frmImprimirAnulacion_Opened},
};

}  // namespace forms::kitchen

OSTREL_FORM_PROGRAM(forms::kitchen::FrmImprimirAnulacion);
