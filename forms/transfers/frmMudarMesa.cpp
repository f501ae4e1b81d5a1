// frmMudarMesa: deliberately partial (a stand-in).
#include "forms/transfers/frmMudarMesa.h"

#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/table_context.h"

namespace forms::transfers {

namespace items = records::items;

void FrmMudarMesa::frmMudarMesa_Opened() {
    common::logStandIn(context(), program.text(), {items::kMesaLectura});
    closeForm();
}

const platform::forms::EventTable<FrmMudarMesa> FrmMudarMesa::events = {
    {on::frmMudarMesa_Opened, &FrmMudarMesa::frmMudarMesa_Opened},
};

}  // namespace forms::transfers

OSTREL_FORM_PROGRAM(forms::transfers::FrmMudarMesa);
