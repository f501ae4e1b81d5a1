// frmGenerarFactura: deliberately partial, a stand-in until its work is built: it
// makes no copy; see forms/common/stand_in.h.

#include "formdefs/bind/frmGenerarFactura.h"
#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "records/items/order_entry.h"

namespace forms::payment {

namespace {

namespace items = records::items;

class FrmGenerarFactura : public platform::forms::FormProgram<formdefs::bind::frmGenerarFactura> {
public:
    static const platform::forms::EventTable<FrmGenerarFactura> events;

    void frmGenerarFactura_Opened() {
        common::logStandIn(context(), program.text(), {items::kReferencia07});
        closeForm();
    }
};

const platform::forms::EventTable<FrmGenerarFactura> FrmGenerarFactura::events = {
    {on::frmGenerarFactura_Opened, &FrmGenerarFactura::frmGenerarFactura_Opened},
};

}  // namespace

}  // namespace forms::payment

OSTREL_FORM_PROGRAM(forms::payment::FrmGenerarFactura);
