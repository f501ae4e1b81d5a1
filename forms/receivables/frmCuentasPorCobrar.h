// frmCuentasPorCobrar (program FRMCUENTASPORCOBRAR): deliberately partial.
// A stand-in until the accounts receivable of the desk in CAJA-GLOBAL-EXTERNAL are built: it logs its name and items
// with "sustituto: no se hizo nada" and closes, doing nothing.
#pragma once

#include "formdefs/bind/frmCuentasPorCobrar.h"
#include "platform/forms/program.h"

namespace forms::receivables {

class FrmCuentasPorCobrar : public platform::forms::FormProgram<formdefs::bind::frmCuentasPorCobrar> {
public:
    static const platform::forms::EventTable<FrmCuentasPorCobrar> events;
    void frmCuentasPorCobrar_Opened();
};

}  // namespace forms::receivables
