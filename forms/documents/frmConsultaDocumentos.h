// frmConsultaDocumentos (program FRMCONSULTADOCUMENTOS): deliberately partial.
// A stand-in until the browser of the open desk's documents (TIPO-CONSULTA: void or reprint) is built: it logs its name
// and items with "sustituto: no se hizo nada" and closes, doing nothing.
#pragma once

#include "formdefs/bind/frmConsultaDocumentos.h"
#include "platform/forms/program.h"

namespace forms::documents {

class FrmConsultaDocumentos : public platform::forms::FormProgram<formdefs::bind::frmConsultaDocumentos> {
public:
    static const platform::forms::EventTable<FrmConsultaDocumentos> events;
    void frmConsultaDocumentos_Opened();
};

}  // namespace forms::documents
