// frmCierreCaja (program FRMCIERRECAJA): the cash-desk closing, opened from
// the options menu with TIPO-CIERRE "CORTE X" or "CORTE Z".
//
// Deliberately partial: the form opens and is left through "Salir"; the
// desk list, the comparison with the count, the fiscal X and Z and the move
// to history come with the closing work.
#pragma once

#include "formdefs/bind/frmCierreCaja.h"
#include "platform/forms/program.h"

namespace forms::closing {

class FrmCierreCaja : public platform::forms::FormProgram<formdefs::bind::frmCierreCaja> {
public:
    static const platform::forms::EventTable<FrmCierreCaja> events;

    void btnSalir_Click();
};

}  // namespace forms::closing
