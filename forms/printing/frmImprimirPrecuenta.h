// frmImprimirPrecuenta (program FRMIMPRIMIRPRECUENTA): deliberately partial,
// a stand-in until the pre-bill print is built: it logs its name, the table
// in MESA-LECTURA and "sustituto: no se hizo nada", prints nothing, reports
// no success and closes.
#pragma once

#include "formdefs/bind/frmImprimirPrecuenta.h"
#include "platform/forms/program.h"

namespace forms::printing {

class FrmImprimirPrecuenta : public platform::forms::FormProgram<formdefs::bind::frmImprimirPrecuenta> {
public:
    static const platform::forms::EventTable<FrmImprimirPrecuenta> events;
    void frmImprimirPrecuenta_Opened();
};

}  // namespace forms::printing
