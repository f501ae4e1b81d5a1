/*
 * Opening the form runs the shared order job under kComanda2Profile if the station prints kitchen
 * orders, then closes it. Unlike frmImprimirComanda, it passes no display callback of its own.
 */
#include "forms/kitchen/frmImprimirComanda2.h"

#include "forms/kitchen/order_job.h"
#include "platform/forms/program_list.h"

namespace forms::kitchen {

void FrmImprimirComanda2::frmImprimirComanda2_Opened() {
    runWhenTheStationPrints([this] { IMPRIMIRCOMANDA2(); });
}

void FrmImprimirComanda2::IMPRIMIRCOMANDA2() { runOrderJob(form(), items_, *impresoras_, kComanda2Profile); }

const platform::forms::EventTable<FrmImprimirComanda2> FrmImprimirComanda2::events = {
    {on::frmImprimirComanda2_Opened, &FrmImprimirComanda2::frmImprimirComanda2_Opened},
};

}  // namespace forms::kitchen

OSTREL_FORM_PROGRAM(forms::kitchen::FrmImprimirComanda2);
