// frmConsultaDocumentos (program FRMCONSULTADOCUMENTOS): the document browser over
// the documents of the open desks (FACTURAS-T and FACTURAS-R), reached
// from the options menu's "Anular Documento" and "Consultar ó Reimprimir Documento". Every procedure is the
// browser's (document_browser.h); this class names the file pair and routes
// the form's events.
#pragma once

#include "formdefs/bind/frmConsultaDocumentos.h"
#include "forms/documents/document_browser.h"

namespace forms::documents {

class FrmConsultaDocumentos : public DocumentBrowser, public formdefs::bind::frmConsultaDocumentos {
public:
    FrmConsultaDocumentos();
    static const platform::forms::EventTable<FrmConsultaDocumentos> events;
    void frmConsultaDocumentos_Opened() { opened(); }
};

}  // namespace forms::documents
