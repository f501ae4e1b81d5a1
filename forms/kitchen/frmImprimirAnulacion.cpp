/*
 * The Opened event passes the job as a callback to the base class, which calls it only when the
 * station's void-ticket digit is 1 and closes the form either way.
 */
#include "forms/kitchen/frmImprimirAnulacion.h"

#include "forms/kitchen/void_job.h"
#include "platform/forms/program_list.h"

namespace forms::kitchen {

void FrmImprimirAnulacion::frmImprimirAnulacion_Opened() {
    runWhenTheStationPrintsVoids([this] { IMPRIMIRANULACION(); });
}

void FrmImprimirAnulacion::IMPRIMIRANULACION() {
    runVoidJob(form(), items_, *impresoras_, {1, "QV - frmImprimirAnulacion"});
}

const platform::forms::EventTable<FrmImprimirAnulacion> FrmImprimirAnulacion::events = {
    {on::frmImprimirAnulacion_Opened, &FrmImprimirAnulacion::frmImprimirAnulacion_Opened},
};

}  // namespace forms::kitchen

OSTREL_FORM_PROGRAM(forms::kitchen::FrmImprimirAnulacion);
