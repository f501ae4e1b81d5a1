// frmImprimirDT230: deliberately partial, a stand-in until its work is built: it
// prints nothing and writes no fiscal number; see forms/common/stand_in.h.

#include "formdefs/bind/frmImprimirDT230.h"
#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/invoicing.h"
#include "records/items/order_entry.h"

namespace forms::fiscal {

namespace {

namespace items = records::items;

class FrmImprimirDT230 : public platform::forms::FormProgram<formdefs::bind::frmImprimirDT230> {
public:
    static const platform::forms::EventTable<FrmImprimirDT230> events;

    void frmImprimirDT230_Opened() {
        common::logStandIn(context(), program.text(), {items::kTipoFiscal, items::kReferencia07});
        closeForm();
    }
};

const platform::forms::EventTable<FrmImprimirDT230> FrmImprimirDT230::events = {
    {on::frmImprimirDT230_Opened, &FrmImprimirDT230::frmImprimirDT230_Opened},
};

}  // namespace

}  // namespace forms::fiscal

OSTREL_FORM_PROGRAM(forms::fiscal::FrmImprimirDT230);
