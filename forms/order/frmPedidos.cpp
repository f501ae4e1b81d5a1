// frmPedidos: the order screen. The table is held from the opening until the
// screen has closed (its Closed event closes BLOQUEO); the Closing event does
// not release it, so kitchen orders sent on closing still run under the lock.
// The opening is in frmPedidos_opening.cpp, the order shown in
// frmPedidos_order.cpp, the leaving roads in frmPedidos_leaving.cpp.
#include "forms/order/frmPedidos.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "forms/common/authorization.h"
#include "forms/common/shared_files.h"
#include "forms/common/tables/lost_table.h"
#include "forms/common/writing_action.h"
#include "forms/order/frmPedidos_parts.h"
#include "platform/data/data_context.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/cajas.h"
#include "records/clientes.h"
#include "records/empresas.h"
#include "records/estado_sistema.h"
#include "records/impresoras.h"
#include "records/items/authorization.h"
#include "records/items/customers.h"
#include "records/items/invoicing.h"
#include "records/items/line_operations.h"
#include "records/items/order_context.h"
#include "records/items/order_entry.h"
#include "records/items/payment.h"
#include "records/items/printing.h"
#include "records/items/product_entry.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/record.h"

namespace forms::order {

using platform::forms::kKeyEsc;

namespace {

using platform::forms::EventArgs;
using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;
namespace items = records::items;

}  // namespace

FrmPedidos::FrmPedidos() = default;
FrmPedidos::~FrmPedidos() = default;

void FrmPedidos::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    fechaSistema_ = registry.bind(items::kFechaSistema);
    regEmpPar_ = registry.bind(items::kRegEmpPar);
    regUsrPar_ = registry.bind(items::kRegUsrPar);
    reg07Par_ = registry.bind(items::kReg07Par);
    reg08Par_ = registry.bind(items::kReg08Par);
    tamanoComando_ = registry.bind(items::kTamanoComando);
    regIvaPar_ = registry.bind(items::kRegIvaPar);
    configuracionLocal_ = registry.bind(items::kConfiguracionLocal);
    campo_ = registry.bind(items::kCampo);
    tamanoCampo_ = registry.bind(items::kTamanoCampo);
    mesaLectura_ = registry.bind(items::kMesaLectura);
    mesoneroLectura_ = registry.bind(items::kMesoneroLectura);
    ambienteTrabajo_ = registry.bind(items::kAmbienteTrabajo);
    ambienteSeleccionado_ = registry.bind(items::kAmbienteSeleccionado);
    mesoneroCambiado_ = registry.bind(items::kMesoneroCambiado);
    origenOpciones_ = registry.bind(items::kOrigenOpciones);
    salirDelPedido_ = registry.bind(items::kSalirDelPedido);
    pedidoEliminado_ = registry.bind(items::kPedidoEliminado);
    descuentoAplicado_ = registry.bind(items::kDescuentoAplicado);
    cantidadDefecto_ = registry.bind(items::kCantidadDefecto);
    nroPrecioDefecto_ = registry.bind(items::kNroPrecioDefecto);
    quitarPorcentaje_ = registry.bind(items::kQuitarPorcentaje);
    ivaDecreto2602_ = registry.bind(items::kIvaDecreto2602);
    activa2602_ = registry.bind(items::kActiva2602);
    formaPago2602_ = registry.bind(items::kFormaPago2602);
    descuento_ = registry.bind(items::kDescuento);
    recargo_ = registry.bind(items::kRecargo);
    montoVueltoLec_ = registry.bind(items::kMontoVueltoLec);
    tipoFactura_ = registry.bind(items::kTipoFactura);
    cajaLectura_ = registry.bind(items::kCajaLectura);
    referencia07_ = registry.bind(items::kReferencia07);
    tipoFiscal_ = registry.bind(items::kTipoFiscal);
    respuestaFiscal_ = registry.bind(items::kRespuestaFiscal);
    orderItems_.bind(registry);
    documentoPagado_ = registry.bind(items::kDocumentoPagado);
    origenCancelacion_ = registry.bind(items::kOrigenCancelacion);
    documentoACancelar_ = registry.bind(items::kDocumentoACancelar);
    actualizacionCliente_ = registry.bind(items::kActualizacionCliente);
    usuarioQueAutoriza_ = registry.bind(items::kUsuarioQueAutoriza);
    renglonRepetir_ = registry.bind(items::kRenglonRepetir);
    entry_.bind(context);
}

void FrmPedidos::bindSharedFiles(platform::forms::Context& context) {
    printers_ = &common::bindSharedFile(context, records::Impresoras::file);
    customers_ = &common::bindSharedFile(context, records::Clientes::file);
    systemState_ = &common::bindSharedFile(context, records::EstadoSistema::file);
}

void FrmPedidos::prepareFileBlocks(platform::forms::Context& context) {
    hold_ = std::make_unique<common::TableHold>(context.service<platform::data::DataContext>());
    hold_->whenLost([this] { common::closeDownTo(runtime(), form()); });
}

const platform::data::DataContext& FrmPedidos::data() { return context().service<platform::data::DataContext>(); }

void FrmPedidos::tellIfTableLost() { common::stopIfTableLost(data()); }

void FrmPedidos::proveTableHeld() { common::stopIfTableLostNow(data()); }

// --- The form -----------------------------------------------------------

void FrmPedidos::frmPedidos_Event7000103() {}

void FrmPedidos::frmPedidos_Opened() {
    APERTURAPEDIDO();
    const std::int32_t area = ambienteTrabajo_.int32();
    ambienteSeleccionado_.set(std::string(1, static_cast<char>('0' + std::abs(area % 10))));
}

void FrmPedidos::frmPedidos_Click() {}

// --- The product-code box ------------------------------------------------

void FrmPedidos::txtProducto_EntryCompleted() {}

// The idle timer runs only while the code box has the focus: a dialog opened
// from the screen takes the focus away and so stops it.
void FrmPedidos::txtProducto_LostFocus() {
    ctl(Timer).setTimerEnabled(false);
    if (!searchFromEnter_) entry_.vieneConEnter.set(records::items::kEnterNo);
}

void FrmPedidos::txtProducto_GotFocus() {
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    ctl(Timer).setTimerEnabled(idleSeconds() > 0 && company.digit(Empresas::orderIdleTimer) != 1);
}

void FrmPedidos::txtProducto_Event8001001() {}

// Esc: on a desk that works on a fixed table the guarded exit, else the
// screen closes at once (its Closing still sends the kitchen orders).
void FrmPedidos::txtProducto_KeyPress(EventArgs& e) {
    if (e.key == platform::forms::kKeyEnter) {
        productEntered();
        return;
    }
    if (e.key != kKeyEsc) return;
    if (ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::fixedTableSwitch) != 0) SALIR();
    else closeForm();
}

void FrmPedidos::btnOpciones_Click() {
    tellIfTableLost();
    pedidoEliminado_.set(items::kOrderKept);
    origenOpciones_.set(items::OrigenOpciones::fromOrder);
    mesoneroCambiado_.set(items::kNo);
    descuentoAplicado_.set(items::kNo);
    // The menu's void goes by what it left: one that stopped at a failure
    // (told) closes the screen all the same, to the floor.
    if (common::authorize(form(), "OPCIONES")) openForm(programs::FRMOPCIONESADICIONALES);

    // Each answer of the menu is looked at in turn, whatever the one before did.
    if (itemReads(pedidoEliminado_, items::kOrderKept)) {
        focusProduct();
    } else if (ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::fixedTableSwitch) == 1) {
        SELECCIONARMESA();
        APERTURAPEDIDO();
        focusProduct();
    } else {
        // A void that stopped at a failure it told leaves the table unsent:
        // what it left due prints at the table's next send, once.
        leavingUnsent_ = itemReads(pedidoEliminado_, items::kOrderVoidStopped);
        closeForm();
    }
    if (itemReads(salirDelPedido_, items::kYes)) closeForm();
    if (itemReads(mesoneroCambiado_, items::kYes)) {
        ctl(lblMesonero).setCaption(codeAsNumber(mesoneroLectura_.view()));
        MOSTRARPEDIDO();
    }
    if (itemReads(descuentoAplicado_, items::kYes)) MOSTRARPEDIDO();
}

// The split-table button: it opens no cash drawer, whatever its tooltip says.
void FrmPedidos::btnAbrirGaveta_Click() {
    if (!common::authorize(form(), "DIVIDIR MESA")) {
        focusProduct();
        return;
    }
    openForm(programs::FRMSILLAS);
    closeForm();
}

void FrmPedidos::ListViewPedido_Click() { focusProduct(); }
void FrmPedidos::ListViewPedido_ItemChosen(EventArgs&) {}

void FrmPedidos::lblTelefono_Click() {}

void FrmPedidos::btnPrecios_Click() {
    openForm(programs::FRMCONSULTAPRECIOS);
    focusProduct();
}

// The reference value and exchange factors sit behind the options right.
void FrmPedidos::btnVr_Click() {
    // The values are written: a stopped station refuses before the supervisor's code.
    common::refuseIfStopped();
    if (common::authorize(form(), "OPCIONES")) openForm(programs::FRMVR);
    MOSTRARPEDIDO();
    focusProduct();
}

void FrmPedidos::focusProduct() { ctl(txtProducto).setFocus(); }

int FrmPedidos::idleSeconds() const {
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    return static_cast<int>(
        platform::values::wholePart(platform::values::abs(company.number(Empresas::orderIdlePeriod))));
}

// Each handler is grouped under the file that holds it.
const platform::forms::EventTable<FrmPedidos> FrmPedidos::events = {
    // frmPedidos_leaving.cpp
    {on::frmPedidos_Closing, &FrmPedidos::frmPedidos_Closing},
    {on::frmPedidos_Closed, &FrmPedidos::frmPedidos_Closed},
    {on::btnSalir_Click, &FrmPedidos::btnSalir_Click},
    {on::BtnMesas_Click, &FrmPedidos::BtnMesas_Click},
    {on::btnEnviarComandas_Click, &FrmPedidos::btnEnviarComandas_Click},
    {on::Timer_Tick, &FrmPedidos::Timer_Tick},
    // frmPedidos.cpp
    {on::frmPedidos_Opened, &FrmPedidos::frmPedidos_Opened},
    {on::frmPedidos_Click, &FrmPedidos::frmPedidos_Click},
    {on::txtProducto_EntryCompleted, &FrmPedidos::txtProducto_EntryCompleted},
    {on::txtProducto_LostFocus, &FrmPedidos::txtProducto_LostFocus},
    {on::txtProducto_GotFocus, &FrmPedidos::txtProducto_GotFocus},
    {on::txtProducto_KeyPress, &FrmPedidos::txtProducto_KeyPress},
    {on::btnOpciones_Click, &FrmPedidos::btnOpciones_Click},
    {on::btnAbrirGaveta_Click, &FrmPedidos::btnAbrirGaveta_Click},
    {on::ListViewPedido_Click, &FrmPedidos::ListViewPedido_Click},
    {on::ListViewPedido_ItemChosen, &FrmPedidos::ListViewPedido_ItemChosen},
    {on::lblTelefono_Click, &FrmPedidos::lblTelefono_Click},
    {on::btnPrecios_Click, &FrmPedidos::btnPrecios_Click},
    {on::btnVr_Click, &FrmPedidos::btnVr_Click},
    // frmPedidos_productbox.cpp
    {on::txtProducto_Click, &FrmPedidos::txtProducto_Click},
    {on::btnConsultar_Click, &FrmPedidos::btnConsultar_Click},
    {on::btnCantidad_Click, &FrmPedidos::btnCantidad_Click},
    {on::BtnPrecuenta_Click, &FrmPedidos::BtnPrecuenta_Click},
    // frmPedidos_lines.cpp
    {on::BtnMudarMesa_Click, &FrmPedidos::BtnMudarMesa_Click},
    {on::btnMudarProducto_Click, &FrmPedidos::btnMudarProducto_Click},
    {on::btnRepetirRenglon_Click, &FrmPedidos::btnRepetirRenglon_Click},
    {on::btnReducirRenglon_Click, &FrmPedidos::btnReducirRenglon_Click},
    {on::btnEliminarRenglon_Click, &FrmPedidos::btnEliminarRenglon_Click},
    {on::btnAgruparPedido_Click, &FrmPedidos::btnAgruparPedido_Click},
    {on::BtnRepetirProducto_Click, &FrmPedidos::BtnRepetirProducto_Click},
    {on::BtnDatosCliente_Click, &FrmPedidos::BtnDatosCliente_Click},
    {on::btnNroPrecio_Click, &FrmPedidos::btnNroPrecio_Click},
    {on::btnImpresionActiva_Click, &FrmPedidos::btnImpresionActiva_Click},
    {on::btnDescuento_Click, &FrmPedidos::btnDescuento_Click},
    // frmPedidos_opening.cpp
    {on::BtnGrupos_Click, &FrmPedidos::BtnGrupos_Click},
    // frmPedidos_invoice.cpp
    {on::btnFacturar_Click, &FrmPedidos::btnFacturar_Click},
    // frmPedidos_grid.cpp
    {on::Pedido_Click, &FrmPedidos::Pedido_Click},
    {on::btnPantallaProducto_Click, &FrmPedidos::btnPantallaProducto_Click},
    // frmPedidos_decree.cpp
    {on::btnIva_Click, &FrmPedidos::btnIva_Click},
};

}  // namespace forms::order

OSTREL_FORM_PROGRAM(forms::order::FrmPedidos);
