/*
 * Opening the form runs the shared order job under kPrueba2Profile, again only when the station's
 * kitchen-order digit is 1, and then closes. What sets it apart from the first test form lies in
 * the profile, not in code here.
 */
#include "forms/kitchen/frmImprimirComandaPrueba2.h"

#include "forms/kitchen/order_job.h"
#include "platform/forms/program_list.h"
#include "platform/paths/diagnostics.h"

namespace forms::kitchen {

void FrmImprimirComandaPrueba2::frmImprimirComandaPrueba2_Opened() {
    runWhenTheStationPrints([this] { IMPRIMIRCOMANDA2(); });
}

void FrmImprimirComandaPrueba2::IMPRIMIRCOMANDA2() { runOrderJob(form(), items_, *impresoras_, kPrueba2Profile); }

// Closed and the form's event 0x07000102 do nothing: they are not bound.
const platform::forms::EventTable<FrmImprimirComandaPrueba2> FrmImprimirComandaPrueba2::events = {
    {on::frmImprimirComandaPrueba2_Opened, &FrmImprimirComandaPrueba2::frmImprimirComandaPrueba2_Opened},
};

}  // namespace forms::kitchen

OSTREL_DIAGNOSTIC_FORM_PROGRAM(forms::kitchen::FrmImprimirComandaPrueba2, platform::data::kKitchenTestSetting);
