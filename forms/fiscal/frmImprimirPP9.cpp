// frmImprimirPP9: deliberately partial, a stand-in until its work is built: it
// prints nothing and writes no fiscal number; see forms/common/stand_in.h.

#include "formdefs/bind/frmImprimirPP9.h"
#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/invoicing.h"
#include "records/items/order_entry.h"

namespace forms::fiscal {

namespace {

namespace items = records::items;

class FrmImprimirPP9 : public platform::forms::FormProgram<formdefs::bind::frmImprimirPP9> {
public:
    static const platform::forms::EventTable<FrmImprimirPP9> events;

    void frmImprimirPP9_Opened() {
        common::logStandIn(context(), program.text(), {items::kTipoFiscal, items::kReferencia07});
        closeForm();
    }
};

const platform::forms::EventTable<FrmImprimirPP9> FrmImprimirPP9::events = {
    {on::frmImprimirPP9_Opened, &FrmImprimirPP9::frmImprimirPP9_Opened},
};

}  // namespace

}  // namespace forms::fiscal

OSTREL_FORM_PROGRAM(forms::fiscal::FrmImprimirPP9);
