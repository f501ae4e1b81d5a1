// frmMudarProductoMesa: deliberately partial (a stand-in).
#include "forms/transfers/frmMudarProductoMesa.h"

#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/table_context.h"

namespace forms::transfers {

namespace items = records::items;

void FrmMudarProductoMesa::frmMudarProductoMesa_Opened() {
    common::logStandIn(context(), program.text(), {items::kMesaLectura});
    closeForm();
}

const platform::forms::EventTable<FrmMudarProductoMesa> FrmMudarProductoMesa::events = {
    {on::frmMudarProductoMesa_Opened, &FrmMudarProductoMesa::frmMudarProductoMesa_Opened},
};

}  // namespace forms::transfers

OSTREL_FORM_PROGRAM(forms::transfers::FrmMudarProductoMesa);
