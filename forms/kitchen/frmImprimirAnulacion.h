// frmImprimirAnulacion (program FRMIMPRIMIRANULACION): a print job with no
// user input. Opened with REG-ANULACION, MESA-LECTURA, CAJA-LECTURA and
// USUARIO-QUE-AUTORIZA set, it prints the void ticket of the removed line on
// the printer of its slot 1 (see void_job.h) and closes.
#pragma once

#include "formdefs/bind/frmImprimirAnulacion.h"
#include "forms/kitchen/kitchen_job_program.h"

namespace forms::kitchen {

class FrmImprimirAnulacion : public KitchenJobProgram<formdefs::bind::frmImprimirAnulacion> {
public:
    static const platform::forms::EventTable<FrmImprimirAnulacion> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }
    void frmImprimirAnulacion_Opened();
    void IMPRIMIRANULACION();
};

}  // namespace forms::kitchen
