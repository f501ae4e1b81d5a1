// frmImprimirComandaPrueba (program FRMIMPRIMIRCOMANDAPRUEBA): the
// supervisor's check of kitchen printing on slot 1, a print job with no user
// input. Opened with TIPO-FACTURA, CAJA-LECTURA, MESA-LECTURA and
// REFERENCIA-07 set (by frmPruebaComandas), it prints and marks the lines of
// slot 1 not yet sent, as the kitchen send would, and closes (see
// order_job.h, kPruebaProfile). Only a station started with --kitchen-test
// has this program.
#pragma once

#include "formdefs/bind/frmImprimirComandaPrueba.h"
#include "forms/kitchen/kitchen_job_program.h"

namespace forms::kitchen {

class FrmImprimirComandaPrueba : public KitchenJobProgram<formdefs::bind::frmImprimirComandaPrueba> {
public:
    static const platform::forms::EventTable<FrmImprimirComandaPrueba> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }
    void frmImprimirComandaPrueba_Opened();
    void IMPRIMIRCOMANDA();
};

}  // namespace forms::kitchen
