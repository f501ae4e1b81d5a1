// frmStatusFiscal: deliberately partial, a stand-in until its work is built: it
// asks the printer nothing and answers RESPUESTA-FISCAL "0" (not ready); see forms/common/stand_in.h.

#include "formdefs/bind/frmStatusFiscal.h"
#include "forms/common/stand_in.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/items/invoicing.h"

namespace forms::fiscal {

namespace {

namespace items = records::items;

class FrmStatusFiscal : public platform::forms::FormProgram<formdefs::bind::frmStatusFiscal> {
public:
    static const platform::forms::EventTable<FrmStatusFiscal> events;

    void frmStatusFiscal_Opened() {
        context().service<platform::items::Registry>().bind(items::kRespuestaFiscal).set("0");
        common::logStandIn(context(), program.text(), {});
        closeForm();
    }
};

const platform::forms::EventTable<FrmStatusFiscal> FrmStatusFiscal::events = {
    {on::frmStatusFiscal_Opened, &FrmStatusFiscal::frmStatusFiscal_Opened},
};

}  // namespace

}  // namespace forms::fiscal

OSTREL_FORM_PROGRAM(forms::fiscal::FrmStatusFiscal);
