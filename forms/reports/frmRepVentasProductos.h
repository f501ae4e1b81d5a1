// frmRepVentasProductos (program FRMREPVENTASPRODUCTOS): deliberately partial.
// A stand-in until the sales-by-product report (REPORTES\\VPRODUCTOS.TXT for the desk in CAJA-GLOBAL-EXTERNAL) is
// built: it logs its name and items with "sustituto: no se hizo nada" and closes, doing nothing.
#pragma once

#include "formdefs/bind/frmRepVentasProductos.h"
#include "platform/forms/program.h"

namespace forms::reports {

class FrmRepVentasProductos : public platform::forms::FormProgram<formdefs::bind::frmRepVentasProductos> {
public:
    static const platform::forms::EventTable<FrmRepVentasProductos> events;
    void frmRepVentasProductos_Opened();
};

}  // namespace forms::reports
