// frmRepVentasDocumentos (program FRMREPVENTASDOCUMENTOS): the sales by
// document, "REPORTES\VDOCUMENTOS.TXT". Opened with the tag "CIERRE DE CAJA"
// (the closing, the options menu) it builds the paid documents of the open
// desk in CAJA-GLOBAL-EXTERNAL (the station's desk when that is blank or
// "00") and closes; its caller prints the file. Opened otherwise it is a
// dialog: desk, origin (open desk, history by closing or by date), document
// kind and printer, then Preliminar or Imprimir, each rebuilding the file.
#pragma once

#include "formdefs/bind/frmRepVentasDocumentos.h"
#include "forms/reports/documents_report.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::reports {

class FrmRepVentasDocumentos : public platform::forms::FormProgram<formdefs::bind::frmRepVentasDocumentos> {
public:
    static const platform::forms::EventTable<FrmRepVentasDocumentos> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    void frmRepVentasDocumentos_Opened();
    void btnImprimir_Click();
    void btnPreliminar_Click();
    void btnSalir_Click();
    void optTipoDocumento_GotFocus();
    void optOrigenReporte_GotFocus();
    void optOrigenReporte_Click(platform::forms::EventArgs& e);
    void cmbCaja_LostFocus();
    void btnFechaDesde_Click();
    void btnFechaHasta_Click();
    void btnConsultarCierre_Click();
    // Enter moves on from these; Esc closes from every control with a key procedure.
    void cmbCaja_KeyPress(platform::forms::EventArgs& e);
    void txtCierreDesde_KeyPress(platform::forms::EventArgs& e);
    void txtFechaDesde_KeyPress(platform::forms::EventArgs& e);
    void closeOnEsc_KeyPress(platform::forms::EventArgs& e);

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void CONSTRUYEREPORTE();
    DocumentsRequest dialogRequest();
    void showClosingGroup(bool shown);
    void showDateGroup(bool shown);

    platform::items::Item origenReporteVDocumentos_;
    platform::items::Item cajaGlobalExternal_;
    platform::items::Item reg07Par_;
    bool automatic_ = false;
    int origenReporte_ = 0;         // ORIGEN-REPORTE
    int tipoDocumentoReporte_ = 0;  // TIPO-DOCUMENTO-REPORTE
};

}  // namespace forms::reports
