// frmConsultaDocumentosH (program FRMCONSULTADOCUMENTOSH): deliberately partial.
// A stand-in until the browser of the history's documents (TIPO-CONSULTA) is built: it logs its name and items with
// "sustituto: no se hizo nada" and closes, doing nothing.
#pragma once

#include "formdefs/bind/frmConsultaDocumentosH.h"
#include "platform/forms/program.h"

namespace forms::documents {

class FrmConsultaDocumentosH : public platform::forms::FormProgram<formdefs::bind::frmConsultaDocumentosH> {
public:
    static const platform::forms::EventTable<FrmConsultaDocumentosH> events;
    void frmConsultaDocumentosH_Opened();
};

}  // namespace forms::documents
