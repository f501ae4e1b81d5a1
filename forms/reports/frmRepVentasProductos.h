// frmRepVentasProductos (program FRMREPVENTASPRODUCTOS): the sales-by-product
// report "REPORTES\VPRODUCTOS.TXT".
//
// Opened with the tag "CIERRE DE CAJA" (the closing and the options menu), it
// builds the report of the desk in CAJA-GLOBAL-EXTERNAL at once, by group,
// over the open desk and every product, and closes; its caller prints the
// file. With any other tag it is a dialog: the desk, the origin (open desk,
// history by closings, history by dates and hours), the order and its
// bounds, and the printer; Preliminar and Imprimir build the file again from
// what the dialog holds and start the viewer or the printer on it.
#pragma once

#include <optional>

#include "formdefs/bind/frmRepVentasProductos.h"
#include "forms/reports/product_sales_report.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::reports {

class FrmRepVentasProductos : public platform::forms::FormProgram<formdefs::bind::frmRepVentasProductos> {
public:
    static const platform::forms::EventTable<FrmRepVentasProductos> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    // Opening, output and exit.
    void frmRepVentasProductos_Opened();
    void btnPreliminar_Click();
    void btnImprimir_Click();
    void btnSalir_Click();

    // The dialog: origin, order, bounds, closings, dates and keys.
    void optOrigenReporte_Click(platform::forms::EventArgs& e);
    void optOrigenReporte_GotFocus();
    void optOrdenamiento_Click();
    void optOrdenamiento_GotFocus();
    void cmbCaja_LostFocus();
    void btnConsultarDesde_Click();
    void btnConsultarHasta_Click();
    void btnConsultarCierreDesde_Click();
    void btnConsultarCierreHasta_Click();
    void btnFechaDesde_Click();
    void btnFechaHasta_Click();
    // Enter moves on from these boxes; Esc closes the form.
    void cmbCaja_KeyPress(platform::forms::EventArgs& e);
    void txtCierreDesde_KeyPress(platform::forms::EventArgs& e);
    void txtFechaDesde_KeyPress(platform::forms::EventArgs& e);
    void txtDesde_KeyPress(platform::forms::EventArgs& e);
    void txtHasta_KeyPress(platform::forms::EventArgs& e);
    // Esc closes the form from the other handled controls.
    void anyControl_KeyPress(platform::forms::EventArgs& e);

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    // Builds the file for `request`; false when it was abandoned.
    bool CONSTRUYEREPORTE(const ProductSalesRequest& request);
    // The dialog's request; nullopt after "Seleccione la caja para el reporte
    // por cierre!" when closings of every desk are asked for.
    std::optional<ProductSalesRequest> dialogRequest();
    ProductSalesSettings settings() const;
    // The product or group look-up of the order into `bound`.
    void lookUpBound(platform::forms::ControlName bound);
    void moveOnEnter(platform::forms::EventArgs& e, platform::forms::ControlName next);

    // ORDEN-REPORTE and ORIGEN-REPORTE: the selected elements as of the last
    // time each option group received the focus.
    ProductOrder order_ = ProductOrder::Code;
    SalesOrigin origin_ = SalesOrigin::OpenDesk;

    platform::items::Item origenReporte_;
    platform::items::Item cajaGlobalExternal_;
    platform::items::Item regEmpPar_;
    platform::items::Item regUsrPar_;
    platform::items::Item reg07Par_;
    platform::items::Item productoTraido_;
    platform::items::Item grupoTraido_;
};

}  // namespace forms::reports
