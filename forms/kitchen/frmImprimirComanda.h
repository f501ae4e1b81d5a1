// frmImprimirComanda (program FRMIMPRIMIRCOMANDA): a print job with no user
// input. Opened with TIPO-FACTURA, CAJA-LECTURA, MESA-LECTURA and
// REFERENCIA-07 set, it sends the lines not yet sent to their kitchen
// printers (slots 1-2 or 3-4, kitchen displays included), marks what it printed and
// closes; every refusal is a message box (see order_job.h).
#pragma once

#include "formdefs/bind/frmImprimirComanda.h"
#include "forms/kitchen/kitchen_job_program.h"

namespace forms::kitchen {

class FrmImprimirComanda : public KitchenJobProgram<formdefs::bind::frmImprimirComanda> {
public:
    static const platform::forms::EventTable<FrmImprimirComanda> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }
    void frmImprimirComanda_Opened();
    void IMPRIMIRCOMANDA();
};

}  // namespace forms::kitchen
