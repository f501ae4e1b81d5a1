// frmRepKardexLineal (program FRMREPKARDEXLINEAL): deliberately partial.
// A stand-in until the inventory-movements report (REPORTES\\OPERACIONES.TXT with the tag "CIERRE DE CAJA") is
// built: it logs its name and items with "sustituto: no se hizo nada" and closes, doing nothing.
#pragma once

#include "formdefs/bind/frmRepKardexLineal.h"
#include "platform/forms/program.h"

namespace forms::reports {

class FrmRepKardexLineal : public platform::forms::FormProgram<formdefs::bind::frmRepKardexLineal> {
public:
    static const platform::forms::EventTable<FrmRepKardexLineal> events;
    void frmRepKardexLineal_Opened();
};

}  // namespace forms::reports
