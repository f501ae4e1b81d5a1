// frmImprimirAnulacion2 (program FRMIMPRIMIRANULACION2): deliberately partial.
// A stand-in until the void ticket of the line in REG-ANULACION on its slot-2 printer is built: it
// logs its name and items with "sustituto: no se hizo nada" and closes,
// doing nothing.
#pragma once

#include "formdefs/bind/frmImprimirAnulacion2.h"
#include "platform/forms/program.h"

namespace forms::kitchen {

class FrmImprimirAnulacion2 : public platform::forms::FormProgram<formdefs::bind::frmImprimirAnulacion2> {
public:
    static const platform::forms::EventTable<FrmImprimirAnulacion2> events;
    void frmImprimirAnulacion2_Opened();
};

}  // namespace forms::kitchen
