// frmContarDinero (program FRMCONTARDINERO): deliberately partial.
// A stand-in until the money count is built: it logs its name and items with
// "sustituto: no se hizo nada" and closes, doing nothing.
#pragma once

#include "formdefs/bind/frmContarDinero.h"
#include "platform/forms/program.h"

namespace forms::closing {

class FrmContarDinero : public platform::forms::FormProgram<formdefs::bind::frmContarDinero> {
public:
    static const platform::forms::EventTable<FrmContarDinero> events;
    void frmContarDinero_Opened();
};

}  // namespace forms::closing
