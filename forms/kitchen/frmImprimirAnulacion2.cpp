/*
 * Slot 2 counterpart of the void ticket form: the base class checks the station's void-ticket
 * digit, calls the job back if it is 1, and closes the form whether or not it ran.
 */
#include "forms/kitchen/frmImprimirAnulacion2.h"

#include "forms/kitchen/void_job.h"
#include "platform/forms/program_list.h"

namespace forms::kitchen {

void FrmImprimirAnulacion2::frmImprimirAnulacion2_Opened() {
    runWhenTheStationPrintsVoids([this] { IMPRIMIRANULACION2(); });
}

void FrmImprimirAnulacion2::IMPRIMIRANULACION2() {
    runVoidJob(form(), items_, *impresoras_, {2, "QV - frmImprimirAnulacion2"});
}

const platform::forms::EventTable<FrmImprimirAnulacion2> FrmImprimirAnulacion2::events = {
    {on::frmImprimirAnulacion2_Opened, &FrmImprimirAnulacion2::frmImprimirAnulacion2_Opened},
};

}  // namespace forms::kitchen

OSTREL_FORM_PROGRAM(forms::kitchen::FrmImprimirAnulacion2);
