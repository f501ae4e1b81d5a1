// frmRepVentasProdMeson (program FRMREPVENTASPRODMESON): deliberately partial.
// A stand-in until the product-per-waiter report (REPORTES\\VPRODMESON.TXT for the desk in CAJA-GLOBAL-EXTERNAL) is
// built: it logs its name and items with "sustituto: no se hizo nada" and closes, doing nothing.
#pragma once

#include "formdefs/bind/frmRepVentasProdMeson.h"
#include "platform/forms/program.h"

namespace forms::closing {

class FrmRepVentasProdMeson : public platform::forms::FormProgram<formdefs::bind::frmRepVentasProdMeson> {
public:
    static const platform::forms::EventTable<FrmRepVentasProdMeson> events;
    void frmRepVentasProdMeson_Opened();
};

}  // namespace forms::closing
