// frmOpcionesAdicionales (program FRMOPCIONESADICIONALES): the options menu,
// opened from the floor plan ("DESDE MESAS") and from the order screen
// ("DESDE PEDIDOS") after their own "OPCIONES" guard.
//
// The opening fills the closing-report printer list and enables the buttons
// by origin, desk and user. Each guarded button writes its hand-off item
// first (it stays written after a refusal), then asks for its right and opens
// its form; the waiter change and the discount close the menu. The whole
// order of the table is voided here (frmOpcionesAdicionales_void.cpp), the
// three reports are printed on the chosen printer
// (frmOpcionesAdicionales_reports.cpp), and the drawer is opened through the
// one cash-drawer command. A station started with --kitchen-test shows
// "Prueba de Comandas", the supervisor's kitchen-printing check.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formdefs/bind/frmOpcionesAdicionales.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::common {
class VoidTickets;
struct VoidTicketFacts;
}

namespace forms::closing {

class FrmOpcionesAdicionales : public platform::forms::FormProgram<formdefs::bind::frmOpcionesAdicionales> {
public:
    static const platform::forms::EventTable<FrmOpcionesAdicionales> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::InActions; }
    // The order screen goes where the menu's answers say, however it was
    // left: a void a failure stopped leaves PEDIDO-ELIMINADO for it.
    platform::forms::AfterFailure leavesOpener() const override { return platform::forms::AfterFailure::GoesOn; }

    void frmOpcionesAdicionales_Opened();
    void btnCorteParcial_Click();
    void btnCorteTotal_Click();
    void btnContarDinero_Click();
    void btnGastos_Click();
    void btnCuentasPorCobrar_Click();
    void btnAnularDocumento_Click();
    void btnAnularDocumentoHistorico_Click();
    void btnImprimirDocumento_Click();
    void btnCambiarMesonero_Click();
    void btnDescuento_Click();
    void btnDividirMesa_Click();
    void btnSoloFiscalZ_Click();
    void btnAnularPedido_Click();
    void btnProductoMesonero_Click();
    void btnVentasDocumentos_Click();
    void btnVentasGrupos_Click();
    void btnPruebaComandas_Click();
    void btnSalir_Click();
    // Esc on the twelve buttons that take a key closes the menu.
    void anyButton_KeyPress(platform::forms::EventArgs& e);

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    // The desk's single product for the per-waiter report when it has none.
    static constexpr std::string_view kNoSingleProduct = "000  ";

    void cut(std::string_view kind);
    void fillPrinterList();
    void setDeskForForms();
    // The void's steps (frmOpcionesAdicionales_void.cpp).
    void voidOrder(const std::string& table);
    bool voidLines(platform::data::IndexedFile& file, std::vector<records::Record<records::PedidosR>>& lines,
                   platform::data::IndexedFile* headers, const records::Record<records::PedidosT>* header);
    bool headerAfterTickets(const common::VoidTickets& voids, platform::data::IndexedFile& headers,
                            const records::Record<records::PedidosT>& header);
    bool removeHeaderAlone(platform::data::IndexedFile& headers, const records::Record<records::PedidosT>& header);
    void voidHeaderAlone(platform::data::IndexedFile& headers, const records::Record<records::PedidosT>& header);
    bool removeHeader(platform::data::IndexedFile& headers, const records::Record<records::PedidosT>& header);
    common::VoidTicketFacts voidTicketFacts();
    // Prints a report the form just wrote on the chosen printer.
    void printReport(std::string_view reportFile);
    bool removeReport(std::string_view reportFile);

    platform::items::Item regUsrPar_;
    platform::items::Item regEmpPar_;
    platform::items::Item reg07Par_;
    platform::items::Item origenOpciones_;
    platform::items::Item mesoneroCambiado_;
    platform::items::Item tipoCierre_;
    platform::items::Item tipoConsulta_;
    platform::items::Item cajaGlobalExternal_;
    platform::items::Item impresoraParaCortesXZ_;
    platform::items::Item origenReporteVDocumentos_;
    platform::items::Item origenReporteVProductos_;
    platform::items::Item fechaSistema_;
    platform::items::Item mesaLectura_;
    platform::items::Item cajaLectura_;
    platform::items::Item usuarioQueAutoriza_;
    platform::items::Item regAnulacion_;
    platform::items::Item pedidoEliminado_;
    // Kind-2 audit records built by this station, 000 to 999 and round again;
    // the program lives for the whole run, so closing the menu keeps it.
    int orderVoidCount_ = 0;
};

}  // namespace forms::closing
