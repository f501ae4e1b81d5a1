// frmRepVentasMesoneros (program FRMREPVENTASMESONEROS): the sales by waiter,
// "REPORTES\VMESONEROS.TXT". While the station's desk asks for it at the
// closing (REG-07-PAR byte 289) the form builds the report of the closed desk
// (CAJA-GLOBAL-EXTERNAL; the station's desk when that is blank or "00") with
// the station's waiter settings and the working date, and closes; the closing
// prints the file. Otherwise it is a dialog: desk, dates, percentage, waiter
// range, totals, printer, then Preliminar or Imprimir.
#pragma once

#include "formdefs/bind/frmRepVentasMesoneros.h"
#include "forms/reports/waiters_share_report.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::reports {

class FrmRepVentasMesoneros : public platform::forms::FormProgram<formdefs::bind::frmRepVentasMesoneros> {
public:
    static const platform::forms::EventTable<FrmRepVentasMesoneros> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    void frmRepVentasMesoneros_Opened();
    void btnPreliminar_Click();
    void btnImprimir_Click();
    void btnSalir_Click();
    void btnFechaDesde_Click();
    void btnFechaHasta_Click();
    void txtFechaDesde_KeyPress(platform::forms::EventArgs& e);
    void closeOnEsc_KeyPress(platform::forms::EventArgs& e);

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void CONSTRUYEREPORTE();
    WaitersShareRequest dialogRequest();

    platform::items::Item reg07Par_;
    bool automatic_ = false;
};

}  // namespace forms::reports
