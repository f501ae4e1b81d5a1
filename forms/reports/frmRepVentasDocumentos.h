// frmRepVentasDocumentos (program FRMREPVENTASDOCUMENTOS): deliberately partial.
// A stand-in until the sales-by-document report (REPORTES\\VDOCUMENTOS.TXT with the tag "CIERRE DE CAJA") is built: it
// logs its name and items with "sustituto: no se hizo nada" and closes, doing nothing.
#pragma once

#include "formdefs/bind/frmRepVentasDocumentos.h"
#include "platform/forms/program.h"

namespace forms::reports {

class FrmRepVentasDocumentos : public platform::forms::FormProgram<formdefs::bind::frmRepVentasDocumentos> {
public:
    static const platform::forms::EventTable<FrmRepVentasDocumentos> events;
    void frmRepVentasDocumentos_Opened();
};

}  // namespace forms::reports
