// frmImprimirComanda2 (program FRMIMPRIMIRCOMANDA2): a print job with no user
// input. Opened with TIPO-FACTURA, CAJA-LECTURA, MESA-LECTURA and
// REFERENCIA-07 set, it sends the lines not yet sent to their kitchen
// printers (slot 2 only), marks what it printed and
// closes; every refusal is a message box (see order_job.h).
#pragma once

#include "formdefs/bind/frmImprimirComanda2.h"
#include "forms/kitchen/kitchen_job_program.h"

namespace forms::kitchen {

class FrmImprimirComanda2 : public KitchenJobProgram<formdefs::bind::frmImprimirComanda2> {
public:
    static const platform::forms::EventTable<FrmImprimirComanda2> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }
    void frmImprimirComanda2_Opened();
    void IMPRIMIRCOMANDA2();
};

}  // namespace forms::kitchen
