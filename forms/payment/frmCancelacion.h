// frmCancelacion (program FRMCANCELACION): the payment form. It settles the
// bill of the table in MESA-LECTURA: the issued document DOCUMENTO-A-CANCELAR
// (FACTURAS-T) when neither the desk (byte 46) nor the table (byte 54) takes
// payment on the order, the table's open order (PEDIDOS-T) otherwise.
//
// Opened from the floor plan (ORIGEN-CANCELACION "ESCOGER MESA") it holds the
// table through BLOQUEO until it has closed; from the order screen the caller
// holds it. The bill header lives in the form's record area: the loading reads
// it, the payment forms fill its rows and buttons, and every change of an
// amount ends in TOTALIZARRECIBIDO (forms/payment/payment_totals.h).
// "Aceptar" totals, gates on the shortfall and stores only the payment's own
// fields on the header re-read under lock; DOCUMENTO-PAGADO becomes "SI" only
// once the header is stored.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "formdefs/bind/frmCancelacion.h"
#include "forms/common/tables/table_hold.h"
#include "forms/payment/payment_totals.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"
#include "records/facturas_t.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::payment {

class FrmCancelacion : public platform::forms::FormProgram<formdefs::bind::frmCancelacion> {
public:
    static const platform::forms::EventTable<FrmCancelacion> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }

    FrmCancelacion();
    ~FrmCancelacion() override;

    void frmCancelacion_Opened();
    void frmCancelacion_Closed();
    void btnNumero_Click(platform::forms::EventArgs& e);
    void btnBorrar_Click();
    void btnBorrarTodo_Click();
    void btnAceptar_Click();
    void btnSalir_Click();
    void btnFormaPago_Click(platform::forms::EventArgs& e);
    void txtMonto_KeyPress(platform::forms::EventArgs& e);
    void txtMonto_GotFocus(platform::forms::EventArgs& e);
    void txtMonto_LostFocus(platform::forms::EventArgs& e);
    void btnCuentasPorCobrar_Click();
    void btnDatosCliente_Click();
    void btnEnter_Click();

    void ACTUALIZADATOSCANCELACION();
    void LIMPIARTODO();
    void TOTALIZARRECIBIDO();
    void IMPRIMIRFACTURA();

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    void bindSharedFiles(platform::forms::Context& context) override;
    void prepareFileBlocks(platform::forms::Context& context) override;

private:
    // Opening and the kind of bill.
    bool fromFloor() const;
    bool isDocument() const;

    // Loading (frmCancelacion_load.cpp).
    bool readHeader();
    void showHeader();
    void showCustomer(std::string_view code);
    void loadPaymentForms();
    void clearRows();
    void showNothingLoaded();

    // The header's payment side as the totalling sees it.
    BillFacts billFacts() const;
    void putBillFacts(const BillFacts& bill);
    std::span<char> rowBytes(int n);
    int rowType(int n) const;

    // Amount entry (frmCancelacion_entry.cpp).
    platform::forms::Control& box(int n);
    int currentBox() const;
    Decimal readBox(int n);
    void focusCurrentBox();
    void showAmount(platform::forms::ControlName label, Decimal value);

    // The table's lock found lost (another station may have taken and paid
    // the table since): told once, the procedure stops and the screens go
    // back to the floor, before any refusal of the payment's own. Nothing
    // for a bill whose table no screen holds (the documents browser).
    void tellIfTableLost();
    // The same, proved with the server (one round trip): asked before the
    // form tells a refusal of the bill's store (no longer pending, gone),
    // since a lock that died without a sound passes the look.
    void proveTableHeld();

    // Acceptance (frmCancelacion_accept.cpp).
    bool storePayment();
    void afterDocumentPaid();
    void openDrawer();
    void openFiscalDeskInvoice();
    void openNonFiscalCopy();

    platform::items::Item origenCancelacion_, mesaLectura_, documentoACancelar_;
    platform::items::Item indiceTexto_, cantidad_, coma_, literal_;
    std::array<platform::items::Item, kTypes + 1> totals_;
    platform::items::Item montoVuelto_;
    platform::items::Item regEmpPar_, reg07Par_, reg08Par_, regUsrPar_;
    platform::items::Item referencia07_, configuracionLocal_, autorizacion_, tipoAutorizacion_;
    platform::items::Item tipoFactura_, tipoFiscal_, actualizacionCliente_, documentoFiscal_, documentoPagado_;
    platform::items::Item divisas1Manual_, divisas2Manual_, indiceDivisa1_, indiceDivisa2_;

    platform::data::IndexedFile* customers_ = nullptr;  // the station's shared CLIENTES
    platform::data::IndexedFile* printers_ = nullptr;   // the station's shared IMPRESORAS
    std::unique_ptr<common::TableHold> hold_;

    // Working data of the form, kept from one opening to the next.
    int formasPago_ = 0;            // CANTIDAD-FORMAS-PAGO
    bool enterAplicado_ = false;    // ENTER-APLICADO "SI"
    bool tecladoPantalla_ = false;  // TECLADO-PANTALLA "SI"
    bool loaded_ = false;           // a header was read at the last loading
    records::Record<records::FacturasT> document_;
    records::Record<records::PedidosT> order_;
    std::array<std::string, kBoxes> lastTotalled_{};  // the box texts the last totalling left
};

}  // namespace forms::payment
