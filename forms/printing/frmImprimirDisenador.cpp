// frmImprimirDisenador: deliberately partial, a stand-in until its work is built: it
// prints nothing; see forms/common/stand_in.h.

#include "formdefs/bind/frmImprimirDisenador.h"
#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/order_entry.h"

namespace forms::printing {

namespace {

namespace items = records::items;

class FrmImprimirDisenador : public platform::forms::FormProgram<formdefs::bind::frmImprimirDisenador> {
public:
    static const platform::forms::EventTable<FrmImprimirDisenador> events;

    void frmImprimirDisenador_Opened() {
        common::logStandIn(context(), program.text(), {items::kTipoFactura, items::kReferencia07});
        closeForm();
    }
};

const platform::forms::EventTable<FrmImprimirDisenador> FrmImprimirDisenador::events = {
    {on::frmImprimirDisenador_Opened, &FrmImprimirDisenador::frmImprimirDisenador_Opened},
};

}  // namespace

}  // namespace forms::printing

OSTREL_FORM_PROGRAM(forms::printing::FrmImprimirDisenador);
