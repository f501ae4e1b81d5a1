// frmPedidos (program FRMPEDIDOS): the order screen of the table in
// MESA-LECTURA.
//
// The screen opens its table under the table's lock, shows the order's lines
// and totals (the recomputation lives apart, in order_display.h), the button
// grid and the next document number, keeps the active table of
// ESTADO-SISTEMA, adds products, works on lines through its dialogs
// (frmPedidos_lines.cpp), invoices, and leaves through the kitchen-order
// step. The runtime raises neither form event
// 0x07000103 nor text-box event 0x08001001, so their (empty) procedures have
// no row.
#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formdefs/bind/frmPedidos.h"
#include "forms/common/order/order_items.h"
#include "forms/common/sales/decree2602.h"
#include "forms/common/tables/table_hold.h"
#include "forms/order/group_page.h"
#include "forms/order/invoice_issue.h"
#include "forms/order/product_entry.h"
#include "forms/order/product_page.h"
#include "forms/order/product_pricing.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::order {

struct OrderDisplay;

class FrmPedidos : public platform::forms::FormProgram<formdefs::bind::frmPedidos> {
public:
    static const platform::forms::EventTable<FrmPedidos> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }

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
    void MOSTRARPEDIDO();   // shows the order again: lines, totals, header
    void SALIR();           // leaving, with the right or a supervisor's word
    void AGRUPARRENGLONES();
    void MOSTRARGRUPOS();       // the groups page of the button grid
    void BUSCACONSECUTIVO();    // the desk's next document number
    void REVISAEXISTEPEDIDO();  // the header's total again, and the printing label
    IssueOutcome FACTURAR();    // the table's order issued as a document of the desk
    bool REVISADONDEIMPRIME();  // the desk's printer into the printers' area; false: lookup failed
    void IMPRIMIRFACTURA();     // REFERENCIA-07 printed by the form of the printer's model
    void SELECCIONARMESA();     // the fixed table taken up again: its unpaid document to payment
    void BORRARPRONTO(std::string_view documentId, char kind);  // a stored document printed
    void MOSTRARPRODUCTOS(int index);                           // the products of the group behind button `index`
    void MOSTRARCONTORNOS(std::string_view productGroup);       // the side dishes of a product group
    void AGREGARENTRADA(int index);                             // the entry of button `index` to the order
    void SELECCIONARPRODUCTO();  // one product to the order, and its follow-on or components
    // Every taxed line re-taxed in one unit; false: nothing was, the refusal
    // told once, and the action goes no further.
    bool DECRETO2602();          // every taxed line to the rate ACTIVA-2602 asks
    bool DECRETO2602MOSTRAR();   // every taxed line toggled: general rate or decree rate

    // The working values new lines are numbered from (after MOSTRARPEDIDO).
    int lineCounter() const { return lineCounter_; }
    int lastLineNumber() const { return lastLineNumber_; }
    int lastFlag0LineNumber() const { return lastFlag0LineNumber_; }

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    void bindSharedFiles(platform::forms::Context& context) override;
    void prepareFileBlocks(platform::forms::Context& context) override;

private:
    // The kitchen-order forms for the unsent lines, when the table sends them.
    void sendPendingKitchenOrders();
    // The two kitchen-order forms, told what to print by TIPO-FACTURA.
    void openKitchenForms(std::string_view kind);
    // Invoicing: the click's two roads and what follows an issue.
    void invoiceDineIn();
    void invoiceTakeAway();
    bool orderHasCustomer();
    bool fiscalPrinterReady();
    void sendDocumentKitchenOrders(const IssueOutcome& issued);
    // The leaving buttons: equal lines merged first where the desk asks.
    // False when the send failed, told: the leaving stops there.
    bool leaveWithKitchenOrders();
    bool tableSendsKitchenOrders() const;
    void focusProduct();
    // Set-up: pictures, captions, heading, next document, enabling rules.
    void setUpScreen();
    void showHeading();
    void enableByRights();
    // Defaults of a new opening, then the order.
    void openingDefaults();
    void showPrintingSwitch(int value);
    // The pole display's idle text, when the station has a display.
    void showPoleIdleText();
    void showOrderTotals(const OrderDisplay& shown);
    // MOSTRARPEDIDO's two halves: the order worked out and written, then shown.
    OrderDisplay recomputeOrder();
    void presentOrder(const OrderDisplay& shown);
    // The seconds the screen may stay idle (company record), 0 for none.
    int idleSeconds() const;
    const platform::data::DataContext& data();
    // The table's lock found lost (another station may have taken, voided
    // or paid the table since): told once, the procedure stops and the
    // screen goes back to the floor, before any refusal of the action's own.
    void tellIfTableLost();
    // The same, proved with the server (one round trip): asked where the
    // screen finds gone what it expected (the order, a line), before it
    // says so, since a lock that died without a sound passes the look.
    void proveTableHeld();

    // The repeat buttons' run from line `start` (frmPedidos_lines.cpp).
    void repeatRun(int start, bool fromDialog);

    // The product entry (frmPedidos_product.cpp, frmPedidos_productbox.cpp).
    enum class LineWrite { Refused, Written, Failed };
    LineWrite addProduct();
    bool readProduct();
    bool admitProduct();
    void readGroup(std::string_view groupCode);
    bool typePrice(Decimal rate);
    bool askWhatTheProductNeeds();
    std::optional<std::string> tableStartTime();
    bool buildLine(bool typed, bool token);
    bool checkLine();
    void completeLine();
    void setPrinters(records::RecordRef<records::PedidosR> line,
                     records::ConstRecordRef<records::Productos> product) const;
    bool writeLine(records::Record<records::PedidosR>& record);
    LineWrite writeLinesAndOrder(const std::vector<records::Record<records::PedidosR>*>& records,
                                 std::string_view message);
    void expandCombo();
    DecreeState newLineDecree() const;
    Decimal lineRate(int category) const;
    Decimal withDecree(Decimal rate) const;
    std::string clockTime();
    void refuse(std::string_view utf8Message);
    void placeProductCode(std::string_view text);
    void productEntered();
    // The grid (frmPedidos_grid.cpp).
    EntryFacts entryFacts() const;
    void showEntries(const std::vector<GridEntry>& entries);
    void showPage();
    void backToGroups();
    void openProductSearch();
    common::DecreeFacts decreeFacts() const;
    bool retax(common::DecreeWalk walk);

    platform::items::Item regIvaPar_;
    platform::items::Item configuracionLocal_;
    platform::items::Item campo_;
    platform::items::Item tamanoCampo_;
    platform::items::Item cantidadDefecto_;
    platform::items::Item nroPrecioDefecto_;
    platform::items::Item quitarPorcentaje_;
    platform::items::Item ivaDecreto2602_;
    platform::items::Item activa2602_;
    platform::items::Item formaPago2602_;
    platform::items::Item descuento_;
    platform::items::Item recargo_;
    platform::items::Item montoVueltoLec_;
    platform::items::Item tipoFactura_;
    platform::items::Item cajaLectura_;
    platform::items::Item referencia07_;
    platform::items::Item tipoFiscal_;
    platform::items::Item respuestaFiscal_;
    common::OrderItems orderItems_;  // what the order's figures are read from
    platform::items::Item documentoPagado_;
    platform::items::Item origenCancelacion_;
    platform::items::Item documentoACancelar_;
    platform::items::Item actualizacionCliente_;
    platform::items::Item tamanoComando_;
    platform::items::Item usuarioQueAutoriza_;
    platform::items::Item renglonRepetir_;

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

    // The run's shared files; the screen's procedures open them where they
    // need them.
    platform::data::IndexedFile* printers_ = nullptr;
    platform::data::IndexedFile* customers_ = nullptr;
    platform::data::IndexedFile* systemState_ = nullptr;

    // The table lock, held from the opening until the screen has closed.
    std::unique_ptr<common::TableHold> hold_;
    // The opening stopped at the table lock: the screen only closes.
    bool openingStopped_ = false;
    // The opening's update of the active table ran to its end (the desk
    // records it, and the update did not stop the opening): closing clears it.
    bool activeTableAsked_ = false;
    // The whole-order void stopped at a failure it told: closing sends nothing.
    bool leavingUnsent_ = false;
    // The header's total as last re-read on closing.
    bool orderHasTotal_ = false;

    // The order header as the last MOSTRARPEDIDO left it.
    records::Record<records::PedidosT> orderHeader_;

    ProductEntry entry_;
    // The first product of the last SELECCIONARPRODUCTO got its line.
    bool productWritten_ = false;
    // The grid's entry list, its pages and the side dishes still to choose.
    std::vector<GridEntry> entries_;
    int totalPages_ = 1;
    int currentPage_ = 1;
    int sideDishLimit_ = 0;
    int sideDishesChosen_ = 0;
    // The search opened by Enter keeps VIENE-CON-ENTER "1" through the focus
    // change its opening raises.
    bool searchFromEnter_ = false;
    // The pause between two asks of the scale.
    std::chrono::milliseconds scalePause_{500};

    int lineCounter_ = 0;
    int lastLineNumber_ = 0;
    int lastFlag0LineNumber_ = 0;

    // The desk's next document as the last look-up of this run read it (8
    // digits; empty before the first): kept across openings of the screen,
    // shown again when a look-up finds no counter.
    std::string lastPreviewed_;

    // The button grid: what it shows, and what follows a product's choice.
    std::string gridMode_;
    std::string groupAction_;
    std::array<std::string, kGridButtons> buttonGroup_;
    std::array<int, kGridButtons> buttonStay_{};
};

}  // namespace forms::order
