// frmConsultaDocumentosH (program FRMCONSULTADOCUMENTOSH): the document browser over
// the documents of closed desks (HISTORICO-T and HISTORICO-R), reached
// from the options menu's "Anular Documento Histórico". Every procedure is the
// browser's (document_browser.h); this class names the file pair and routes
// the form's events.
#pragma once

#include "formdefs/bind/frmConsultaDocumentosH.h"
#include "forms/documents/document_browser.h"

namespace forms::documents {

class FrmConsultaDocumentosH : public DocumentBrowser, public formdefs::bind::frmConsultaDocumentosH {
public:
    FrmConsultaDocumentosH();
    static const platform::forms::EventTable<FrmConsultaDocumentosH> events;
    void frmConsultaDocumentosH_Opened() { opened(); }
};

}  // namespace forms::documents
