// frmImprimirAnulacion (program FRMIMPRIMIRANULACION): deliberately partial.
// A stand-in until the void ticket of the line in REG-ANULACION on its slot-1 printer is built: it
// logs its name and items with "sustituto: no se hizo nada" and closes,
// doing nothing.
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
