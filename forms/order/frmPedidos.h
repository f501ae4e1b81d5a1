// frmPedidos (program FRMPEDIDOS): the order screen of the table in
// MESA-LECTURA.
//
// Deliberately partial: the screen stands on its whole event table with every
// procedure present, but only the floor's road through it works yet — the
// table held through BLOQUEO while the screen is open, leaving by btnSalir,
// BtnMesas and Esc, "DIVIDIR MESA" to the seat-count dialog, the options menu
// (whose waiter change reaches the order header), the price check and the
// reference-value dialog. The order lines, the button grid, totals, kitchen
// orders, pre-bill, invoicing and the line dialogs are empty procedures that
// later work fills. The runtime raises neither form event 0x07000103 nor
// text-box event 0x08001001, so their (empty) procedures have no row.
#pragma once

#include <memory>

#include "formdefs/bind/frmPedidos.h"
#include "forms/common/table_hold.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::order {

class FrmPedidos : public platform::forms::FormProgram<formdefs::bind::frmPedidos> {
public:
    static const platform::forms::EventTable<FrmPedidos> events;

    FrmPedidos();
    ~FrmPedidos() override;

    // The form.
    void frmPedidos_Event7000103();
    void frmPedidos_Closing(platform::forms::EventArgs& e);
    void frmPedidos_Opened();
    void frmPedidos_Closed();
    void frmPedidos_Click();

    // The product-code box.
    void txtProducto_EntryCompleted();
    void txtProducto_Click();
    void txtProducto_LostFocus();
    void txtProducto_GotFocus();
    void txtProducto_Event8001001();
    void txtProducto_KeyPress(platform::forms::EventArgs& e);

    // The buttons, in the order of their object ids.
    void btnConsultar_Click();
    void BtnMudarMesa_Click();
    void btnMudarProducto_Click();
    void btnRepetirRenglon_Click();
    void btnReducirRenglon_Click();
    void btnOpciones_Click();
    void btnSalir_Click();
    void btnAbrirGaveta_Click();
    void BtnMesas_Click();
    void BtnGrupos_Click();
    void btnEliminarRenglon_Click();
    void btnAgruparPedido_Click();
    void btnCantidad_Click();
    void btnFacturar_Click();
    void BtnRepetirProducto_Click();
    void btnEnviarComandas_Click();
    void BtnDatosCliente_Click();
    void ListViewPedido_Click();
    void ListViewPedido_ItemChosen(platform::forms::EventArgs& e);
    void Pedido_Click(platform::forms::EventArgs& e);
    void btnPantallaProducto_Click(platform::forms::EventArgs& e);
    void Timer_Tick();
    void BtnPrecuenta_Click();
    void lblTelefono_Click();
    void btnPrecios_Click();
    void btnIva_Click();
    void btnVr_Click();
    void btnNroPrecio_Click();
    void btnImpresionActiva_Click();
    void btnDescuento_Click();

    // Named procedures.
    void APERTURAPEDIDO();  // opens the table's order: lock, screen, order
    void MOSTRARPEDIDO();   // shows the order again; keeps the header's waiter
    void SALIR();           // leaving, with the right or a supervisor's word
    void AGRUPARRENGLONES();

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    void prepareFileBlocks(platform::forms::Context& context) override;

private:
    // Before the screen closes by BtnMesas, btnSalir or the timer.
    void sendPendingKitchenOrders();
    void focusProduct();
    // Controls set from the table, the waiter, the date and the user's rights.
    void showHeading();
    // The seconds the screen may stay idle (company record), 0 for none.
    int idleSeconds() const;

    platform::items::Item fechaSistema_;
    platform::items::Item regEmpPar_;
    platform::items::Item regUsrPar_;
    platform::items::Item reg07Par_;
    platform::items::Item reg08Par_;
    platform::items::Item mesaLectura_;
    platform::items::Item mesoneroLectura_;
    platform::items::Item ambienteTrabajo_;
    platform::items::Item ambienteSeleccionado_;
    platform::items::Item mesoneroCambiado_;
    platform::items::Item origenOpciones_;
    platform::items::Item salirDelPedido_;
    platform::items::Item pedidoEliminado_;
    platform::items::Item descuentoAplicado_;

    // The table lock, held from the opening until the screen has closed.
    std::unique_ptr<common::TableHold> hold_;
};

}  // namespace forms::order
