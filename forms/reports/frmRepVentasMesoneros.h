// frmRepVentasMesoneros (program FRMREPVENTASMESONEROS): deliberately partial.
// A stand-in until the sales-by-waiter report (REPORTES\\VMESONEROS.TXT, built at once when the station desk's
// switch 289 is on) is built: it logs its name, the switch and its items with "sustituto: no se hizo nada" and
// closes, doing nothing.
#pragma once

#include "formdefs/bind/frmRepVentasMesoneros.h"
#include "platform/forms/program.h"

namespace forms::reports {

class FrmRepVentasMesoneros : public platform::forms::FormProgram<formdefs::bind::frmRepVentasMesoneros> {
public:
    static const platform::forms::EventTable<FrmRepVentasMesoneros> events;
    void frmRepVentasMesoneros_Opened();
};

}  // namespace forms::reports
