// frmImprimirBematech: deliberately partial, a stand-in until its work is built: it
// prints nothing and writes no fiscal number; see forms/common/stand_in.h.

#include "formdefs/bind/frmImprimirBematech.h"
#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/invoicing.h"
#include "records/items/order_entry.h"

namespace forms::fiscal {

namespace {

namespace items = records::items;

class FrmImprimirBematech : public platform::forms::FormProgram<formdefs::bind::frmImprimirBematech> {
public:
    static const platform::forms::EventTable<FrmImprimirBematech> events;

    void frmImprimirBematech_Opened() {
        common::logStandIn(context(), program.text(), {items::kTipoFiscal, items::kReferencia07});
        closeForm();
    }
};

const platform::forms::EventTable<FrmImprimirBematech> FrmImprimirBematech::events = {
    {on::frmImprimirBematech_Opened, &FrmImprimirBematech::frmImprimirBematech_Opened},
};

}  // namespace

}  // namespace forms::fiscal

OSTREL_FORM_PROGRAM(forms::fiscal::FrmImprimirBematech);
