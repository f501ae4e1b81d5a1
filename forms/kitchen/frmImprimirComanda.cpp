/*
 * Opening the form runs the kitchen order job under kComandaProfile, provided the station prints
 * kitchen orders, and then closes the form.
 */
#include "forms/kitchen/frmImprimirComanda.h"

#include "forms/kitchen/bump_bar.h"
#include "forms/kitchen/order_job.h"
#include "platform/forms/program_list.h"
#include "records/impresoras.h"

namespace forms::kitchen {

void FrmImprimirComanda::frmImprimirComanda_Opened() {
    runWhenTheStationPrints([this] { IMPRIMIRCOMANDA(); });
}

void FrmImprimirComanda::IMPRIMIRCOMANDA() {
    // The callback lets the job hand a display ticket back to this form, where BUMPBAR gets the
    // form and its items besides the printer, code and slot.
    runOrderJob(form(), items_, *impresoras_, kComandaProfile,
                [this](const records::ConstRecordRef<records::Impresoras>& printer, int code, int slot) {
                    return BUMPBAR(form(), items_, printer, code, slot);
                });
}

const platform::forms::EventTable<FrmImprimirComanda> FrmImprimirComanda::events = {
    {on::frmImprimirComanda_Opened, &FrmImprimirComanda::frmImprimirComanda_Opened},
};

}  // namespace forms::kitchen

OSTREL_FORM_PROGRAM(forms::kitchen::FrmImprimirComanda);
