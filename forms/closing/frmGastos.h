// frmGastos (program FRMGASTOS): deliberately partial.
// A stand-in until the expenses of the desk are built: it logs its name and items with
// "sustituto: no se hizo nada" and closes, doing nothing.
#pragma once

#include "formdefs/bind/frmGastos.h"
#include "platform/forms/program.h"

namespace forms::closing {

class FrmGastos : public platform::forms::FormProgram<formdefs::bind::frmGastos> {
public:
    static const platform::forms::EventTable<FrmGastos> events;
    void frmGastos_Opened();
};

}  // namespace forms::closing
