// frmImprimirAnulacion2 (program FRMIMPRIMIRANULACION2): a print job with no
// user input. Opened with REG-ANULACION, MESA-LECTURA, CAJA-LECTURA and
// USUARIO-QUE-AUTORIZA set, it prints the void ticket of the removed line on
// the printer of its slot 2 (see void_job.h) and closes.
#pragma once

#include "formdefs/bind/frmImprimirAnulacion2.h"
#include "forms/kitchen/kitchen_job_program.h"

namespace forms::kitchen {

class FrmImprimirAnulacion2 : public KitchenJobProgram<formdefs::bind::frmImprimirAnulacion2> {
public:
    static const platform::forms::EventTable<FrmImprimirAnulacion2> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }
    void frmImprimirAnulacion2_Opened();
    void IMPRIMIRANULACION2();
};

}  // namespace forms::kitchen
