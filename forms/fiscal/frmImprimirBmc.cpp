// frmImprimirBmc: deliberately partial, a stand-in until its work is built: it
// prints nothing and writes no fiscal number; see forms/common/stand_in.h.

#include "formdefs/bind/frmImprimirBmc.h"
#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/invoicing.h"
#include "records/items/order_entry.h"

namespace forms::fiscal {

namespace {

namespace items = records::items;

class FrmImprimirBmc : public platform::forms::FormProgram<formdefs::bind::frmImprimirBmc> {
public:
    static const platform::forms::EventTable<FrmImprimirBmc> events;

    void frmImprimirBmc_Opened() {
        common::logStandIn(context(), program.text(), {items::kTipoFiscal, items::kReferencia07});
        closeForm();
    }
};

const platform::forms::EventTable<FrmImprimirBmc> FrmImprimirBmc::events = {
    {on::frmImprimirBmc_Opened, &FrmImprimirBmc::frmImprimirBmc_Opened},
};

}  // namespace

}  // namespace forms::fiscal

OSTREL_FORM_PROGRAM(forms::fiscal::FrmImprimirBmc);
