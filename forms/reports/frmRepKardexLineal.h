// frmRepKardexLineal (program FRMREPKARDEXLINEAL): the kardex,
// "REPORTES\OPERACIONES.TXT". Opened by the closing with the tag "CIERRE DE
// CAJA" in ORIGENREPORTEMOVIMIENTOS it builds the report from what its
// controls hold (the working date in both date boxes, the order and status
// the last dialog of the run left) and closes; the closing prints the file.
// Opened otherwise it is a dialog: order, range (with the product and group
// look-ups), status, products without stock, period and printer, then
// Preliminar or Imprimir.
#pragma once

#include "formdefs/bind/frmRepKardexLineal.h"
#include "forms/reports/kardex_report.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::reports {

class FrmRepKardexLineal : public platform::forms::FormProgram<formdefs::bind::frmRepKardexLineal> {
public:
    static const platform::forms::EventTable<FrmRepKardexLineal> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    void frmRepKardexLineal_Opened();
    void btnPreliminar_Click();
    void btnImprimir_Click();
    void btnSalir_Click();
    void btnFechaDesde_Click();
    void btnFechaHasta_Click();
    void btnConsultarDesde_Click();
    void btnConsultarHasta_Click();
    void optOrdenamiento_GotFocus();
    void optStatus_GotFocus();
    void txtDesde_KeyPress(platform::forms::EventArgs& e);
    void txtHasta_KeyPress(platform::forms::EventArgs& e);
    void closeOnEsc_KeyPress(platform::forms::EventArgs& e);

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void CONSTRUYEREPORTE();
    void lookUp(platform::forms::Control& box);

    platform::items::Item origenReporteMovimientos_;
    platform::items::Item productoTraido_;
    platform::items::Item grupoTraido_;
    // Kept for the whole run: no digit (0) until the dialog sets them.
    int ordenReporte_ = 0;   // ORDEN-REPORTE
    int statusReporte_ = 0;  // STATUS-REPORTE
};

}  // namespace forms::reports
