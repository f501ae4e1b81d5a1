// frmImprimirDocumento: deliberately partial, a stand-in until its work is built: it
// prints nothing; see forms/common/stand_in.h.

#include "formdefs/bind/frmImprimirDocumento.h"
#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/order_entry.h"

namespace forms::printing {

namespace {

namespace items = records::items;

class FrmImprimirDocumento : public platform::forms::FormProgram<formdefs::bind::frmImprimirDocumento> {
public:
    static const platform::forms::EventTable<FrmImprimirDocumento> events;

    void frmImprimirDocumento_Opened() {
        common::logStandIn(context(), program.text(), {items::kTipoFactura, items::kReferencia07});
        closeForm();
    }
};

const platform::forms::EventTable<FrmImprimirDocumento> FrmImprimirDocumento::events = {
    {on::frmImprimirDocumento_Opened, &FrmImprimirDocumento::frmImprimirDocumento_Opened},
};

}  // namespace

}  // namespace forms::printing

OSTREL_FORM_PROGRAM(forms::printing::FrmImprimirDocumento);
