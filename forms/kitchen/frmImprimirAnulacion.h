// frmImprimirAnulacion (program FRMIMPRIMIRANULACION): deliberately partial, a stand-in until
// the void ticket of the line in REG-ANULACION (printer slot 1) is built: it logs its name and items with
// "sustituto: no se hizo nada" and closes, doing nothing.
#pragma once

#include "formdefs/bind/frmImprimirAnulacion.h"
#include "platform/forms/program.h"

namespace forms::kitchen {

class FrmImprimirAnulacion : public platform::forms::FormProgram<formdefs::bind::frmImprimirAnulacion> {
public:
    static const platform::forms::EventTable<FrmImprimirAnulacion> events;
    void frmImprimirAnulacion_Opened();
};

}  // namespace forms::kitchen
