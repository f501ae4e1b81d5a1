/*
 * Opening the form runs the same order job as the real kitchen forms, under kPruebaProfile, so a
 * test goes through the same checks and messages. It depends on the shared items its caller has
 * set, and closes when the job returns.
 */
#include "forms/kitchen/frmImprimirComandaPrueba.h"

#include "forms/kitchen/order_job.h"
#include "platform/forms/program_list.h"
#include "platform/paths/diagnostics.h"

namespace forms::kitchen {

void FrmImprimirComandaPrueba::frmImprimirComandaPrueba_Opened() {
    runWhenTheStationPrints([this] { IMPRIMIRCOMANDA(); });
}

void FrmImprimirComandaPrueba::IMPRIMIRCOMANDA() { runOrderJob(form(), items_, *impresoras_, kPruebaProfile); }

// Closed and the form's event 0x07000102 do nothing: they are not bound.
const platform::forms::EventTable<FrmImprimirComandaPrueba> FrmImprimirComandaPrueba::events = {
    {on::frmImprimirComandaPrueba_Opened, &FrmImprimirComandaPrueba::frmImprimirComandaPrueba_Opened},
};

}  // namespace forms::kitchen

OSTREL_DIAGNOSTIC_FORM_PROGRAM(forms::kitchen::FrmImprimirComandaPrueba, platform::data::kKitchenTestSetting);
