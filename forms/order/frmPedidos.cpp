// frmPedidos: the order screen. The table is held from the opening until the
// screen has closed (its Closed event closes BLOQUEO); the Closing event does
// not release it, so kitchen orders sent on closing still run under the lock.
#include "forms/order/frmPedidos.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "forms/common/authorization.h"
#include "forms/common/record_access.h"
#include "platform/data/data_context.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/ascii.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "platform/values/clock.h"
#include "platform/values/date.h"
#include "platform/values/decimal.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/items/order_context.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/mesas.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::order {

using platform::forms::kKeyEsc;
using platform::forms::kStyleStop;
using platform::forms::kStyleQuestionNo;
using platform::forms::kAnswerYes;

namespace {

using platform::data::OpenMode;
using platform::forms::EventArgs;
using platform::forms::Ev;
using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;
using records::Mesas;
using records::PedidosT;
using records::Usuarios;
namespace items = records::items;


constexpr std::string_view kTitle = "QV";

// The quantity column shows whole quantities unless the desk asks for decimals.
constexpr int kQuantityColumn = 2;
constexpr std::string_view kWholeQuantityMask = "ZZZ.ZZZ";
// The idle period when the company gives none.
constexpr int kDefaultIdleMilliseconds = 60000;

// A code of digits shown as a number: "007" shows 7, "000" shows 0.
std::string asNumber(std::string_view digits) {
    const auto first = digits.find_first_not_of("0 ");
    if (first == std::string_view::npos) return "0";
    return std::string(platform::text::trimRight(digits.substr(first)));
}

bool reads(const platform::items::Item& item, std::string_view value) {
    return platform::text::holdsPadded(item.view(), value);
}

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
    mesaLectura_ = registry.bind(items::kMesaLectura);
    mesoneroLectura_ = registry.bind(items::kMesoneroLectura);
    ambienteTrabajo_ = registry.bind(items::kAmbienteTrabajo);
    ambienteSeleccionado_ = registry.bind(items::kAmbienteSeleccionado);
    mesoneroCambiado_ = registry.bind(items::kMesoneroCambiado);
    origenOpciones_ = registry.bind(items::kOrigenOpciones);
    salirDelPedido_ = registry.bind(items::kSalirDelPedido);
    pedidoEliminado_ = registry.bind(items::kPedidoEliminado);
    descuentoAplicado_ = registry.bind(items::kDescuentoAplicado);
}

void FrmPedidos::prepareFileBlocks(platform::forms::Context& context) {
    hold_ = std::make_unique<common::TableHold>(context.service<platform::data::DataContext>());
}

// --- The form -----------------------------------------------------------

void FrmPedidos::frmPedidos_Event7000103() {}

void FrmPedidos::frmPedidos_Closing(EventArgs&) {
    // Re-reading the header and the automatic kitchen orders come with the
    // order lines; a screen that met its table held elsewhere sends none.
}

void FrmPedidos::frmPedidos_Opened() {
    APERTURAPEDIDO();
    const std::int32_t area = ambienteTrabajo_.int32();
    ambienteSeleccionado_.set(std::string(1, static_cast<char>('0' + std::abs(area % 10))));
}

void FrmPedidos::frmPedidos_Closed() { hold_->release(); }

void FrmPedidos::frmPedidos_Click() {}

// --- The product-code box ------------------------------------------------

void FrmPedidos::txtProducto_EntryCompleted() {}

void FrmPedidos::txtProducto_Click() {}

// The idle timer runs only while the code box has the focus: a dialog opened
// from the screen takes the focus away and so stops it.
void FrmPedidos::txtProducto_LostFocus() { ctl(Timer).setTimerEnabled(false); }

void FrmPedidos::txtProducto_GotFocus() {
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    ctl(Timer).setTimerEnabled(idleSeconds() > 0 && company.digit(Empresas::orderIdleTimer) != 1);
}

void FrmPedidos::txtProducto_Event8001001() {}

void FrmPedidos::txtProducto_KeyPress(EventArgs& e) {
    // Enter (adding the typed product) comes with the order lines.
    if (e.key == kKeyEsc) SALIR();
}

// --- Buttons --------------------------------------------------------------

void FrmPedidos::btnConsultar_Click() {}
void FrmPedidos::BtnMudarMesa_Click() {}
void FrmPedidos::btnMudarProducto_Click() {}
void FrmPedidos::btnRepetirRenglon_Click() {}
void FrmPedidos::btnReducirRenglon_Click() {}

void FrmPedidos::btnOpciones_Click() {
    pedidoEliminado_.set(items::kOrderKept);
    origenOpciones_.set(items::OrigenOpciones::fromOrder);
    mesoneroCambiado_.set(items::kNo);
    descuentoAplicado_.set(items::kNo);
    if (common::authorize(form(), "OPCIONES")) openForm(programs::FRMOPCIONESADICIONALES);

    // Each answer of the menu is looked at in turn, whatever the one before did.
    if (reads(pedidoEliminado_, items::kOrderKept)) {
        focusProduct();
    } else if (ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::fixedTableSwitch) == 1) {
        APERTURAPEDIDO();
        focusProduct();
    } else {
        closeForm();
    }
    if (reads(salirDelPedido_, items::kYes)) closeForm();
    if (reads(mesoneroCambiado_, items::kYes)) {
        ctl(lblMesonero).setCaption(asNumber(mesoneroLectura_.view()));
        MOSTRARPEDIDO();
    }
    if (reads(descuentoAplicado_, items::kYes)) MOSTRARPEDIDO();
}

// Leaves the order: at once, or on a desk that works on a fixed table only
// with the user's right (or a supervisor's) and a Yes.
void FrmPedidos::btnSalir_Click() {
    sendPendingKitchenOrders();
    if (ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::fixedTableSwitch) == 1)
        SALIR();
    else
        closeForm();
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

void FrmPedidos::BtnMesas_Click() {
    sendPendingKitchenOrders();
    closeForm();
}

void FrmPedidos::BtnGrupos_Click() {}
void FrmPedidos::btnEliminarRenglon_Click() {}
void FrmPedidos::btnAgruparPedido_Click() {}
void FrmPedidos::btnCantidad_Click() {}
void FrmPedidos::btnFacturar_Click() {}
void FrmPedidos::BtnRepetirProducto_Click() {}
void FrmPedidos::btnEnviarComandas_Click() {}
void FrmPedidos::BtnDatosCliente_Click() {}

void FrmPedidos::ListViewPedido_Click() { focusProduct(); }
void FrmPedidos::ListViewPedido_ItemChosen(EventArgs&) {}
void FrmPedidos::Pedido_Click(EventArgs&) {}
void FrmPedidos::btnPantallaProducto_Click(EventArgs&) {}

// The idle screen closes itself.
void FrmPedidos::Timer_Tick() {
    sendPendingKitchenOrders();
    closeForm();
}

void FrmPedidos::BtnPrecuenta_Click() {}
void FrmPedidos::lblTelefono_Click() {}

void FrmPedidos::btnPrecios_Click() {
    openForm(programs::FRMCONSULTAPRECIOS);
    focusProduct();
}

void FrmPedidos::btnIva_Click() {}

// The reference value and exchange factors sit behind the options right.
void FrmPedidos::btnVr_Click() {
    if (common::authorize(form(), "OPCIONES")) openForm(programs::FRMVR);
    MOSTRARPEDIDO();
    focusProduct();
}

void FrmPedidos::btnNroPrecio_Click() {}
void FrmPedidos::btnImpresionActiva_Click() {}
void FrmPedidos::btnDescuento_Click() {}

// --- Named procedures -----------------------------------------------------

void FrmPedidos::APERTURAPEDIDO() {
    salirDelPedido_.set(items::kNo);
    platform::values::refreshWorkingDate(context().service<platform::values::Clock>(), fechaSistema_.bytes());

    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    if (desk.digit(Cajas::quantityDecimals) != 1)
        ctl(ListViewPedido).setColumnFormat(kQuantityColumn, kWholeQuantityMask);

    // The opening never starts the timer; the code box's focus does.
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    auto& timer = ctl(Timer);
    timer.setTimerInterval(idleSeconds() > 0 ? idleSeconds() * 1000 : kDefaultIdleMilliseconds);
    if (company.digit(Empresas::orderIdleTimer) == 1) timer.setTimerEnabled(false);

    const auto outcome = hold_->take(mesaLectura_.view());
    const std::string_view message = common::tableHoldMessage(outcome);
    if (!message.empty()) {
        showMessage(message, kTitle, kStyleStop);
        closeForm();
    }

    showHeading();
    // A screen that could not hold its table only closes: it writes nothing
    // into an order that another station may be working on.
    if (!form().closeRequested()) MOSTRARPEDIDO();
}

// Shows the order again. Of the recomputation only the header's waiter is
// kept yet: the current waiter goes into the table's header, which is how a
// waiter change reaches the order. A table without a header gets one when
// its first line is added.
void FrmPedidos::MOSTRARPEDIDO() {
    common::OpenFile headers(context().service<platform::data::DataContext>(), PedidosT::file, OpenMode::Update);
    if (!headers.ok() || !common::findByKey<PedidosT>(headers.file(), mesaLectura_.view())) return;
    records::RecordRef<PedidosT>(headers->area()).setCode(PedidosT::waiterCode, mesoneroLectura_.view());
    if (!headers->rewrite().ok()) {
        headers.close();
        showMessage("Problemas al actualizar Pedidos Titulos!", kTitle, kStyleStop);
    }
}

void FrmPedidos::SALIR() {
    const ConstRecordRef<Usuarios> user(regUsrPar_.view());
    if (user.digit(Usuarios::rightLeaveOrder) == 0) {
        if (common::authorize(form(), "SALIR PEDIDO"))
            closeForm();
        else
            focusProduct();
        return;
    }
    if (showMessage("Desea Salir del Sistema?", kTitle, kStyleQuestionNo) == kAnswerYes) closeForm();
    focusProduct();
}

void FrmPedidos::AGRUPARRENGLONES() {}

// --- Helpers ----------------------------------------------------------------

// Equal lines are merged first where the desk asks for it; the kitchen-order
// forms that print the unsent lines are not part of the system yet.
void FrmPedidos::sendPendingKitchenOrders() {
    if (ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::groupBeforeSending) == 1) AGRUPARRENGLONES();
}

void FrmPedidos::focusProduct() { ctl(txtProducto).setFocus(); }

void FrmPedidos::showHeading() {
    ctl(lblMesa).setCaption(mesaLectura_.view());
    ctl(lblMesonero).setCaption(asNumber(mesoneroLectura_.view()));
    ctl(lblFecha).setCaption(platform::values::dateToDisplay(fechaSistema_.view()));

    const ConstRecordRef<Usuarios> user(regUsrPar_.view());
    ctl(btnOpciones).setEnabled(user.digit(Usuarios::noOptions) != 1);
    const bool grouping = user.digit(Usuarios::noGrouping) != 1;
    ctl(btnAgruparPedido).setEnabled(grouping);
    ctl(btnCantidad).setEnabled(grouping);
}

int FrmPedidos::idleSeconds() const {
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    return static_cast<int>(platform::values::wholePart(company.number(Empresas::orderIdlePeriod)));
}

const platform::forms::EventTable<FrmPedidos> FrmPedidos::events = {
    {on::frmPedidos_Closing, &FrmPedidos::frmPedidos_Closing},
    {on::frmPedidos_Opened, &FrmPedidos::frmPedidos_Opened},
    {on::frmPedidos_Closed, &FrmPedidos::frmPedidos_Closed},
    {on::frmPedidos_Click, &FrmPedidos::frmPedidos_Click},
    {on::txtProducto_EntryCompleted, &FrmPedidos::txtProducto_EntryCompleted},
    {on::txtProducto_Click, &FrmPedidos::txtProducto_Click},
    {on::txtProducto_LostFocus, &FrmPedidos::txtProducto_LostFocus},
    {on::txtProducto_GotFocus, &FrmPedidos::txtProducto_GotFocus},
    {on::txtProducto_KeyPress, &FrmPedidos::txtProducto_KeyPress},
    {on::btnConsultar_Click, &FrmPedidos::btnConsultar_Click},
    {on::BtnMudarMesa_Click, &FrmPedidos::BtnMudarMesa_Click},
    {on::btnMudarProducto_Click, &FrmPedidos::btnMudarProducto_Click},
    {on::btnRepetirRenglon_Click, &FrmPedidos::btnRepetirRenglon_Click},
    {on::btnReducirRenglon_Click, &FrmPedidos::btnReducirRenglon_Click},
    {on::btnOpciones_Click, &FrmPedidos::btnOpciones_Click},
    {on::btnSalir_Click, &FrmPedidos::btnSalir_Click},
    {on::btnAbrirGaveta_Click, &FrmPedidos::btnAbrirGaveta_Click},
    {on::BtnMesas_Click, &FrmPedidos::BtnMesas_Click},
    {on::BtnGrupos_Click, &FrmPedidos::BtnGrupos_Click},
    {on::btnEliminarRenglon_Click, &FrmPedidos::btnEliminarRenglon_Click},
    {on::btnAgruparPedido_Click, &FrmPedidos::btnAgruparPedido_Click},
    {on::btnCantidad_Click, &FrmPedidos::btnCantidad_Click},
    {on::btnFacturar_Click, &FrmPedidos::btnFacturar_Click},
    {on::BtnRepetirProducto_Click, &FrmPedidos::BtnRepetirProducto_Click},
    {on::btnEnviarComandas_Click, &FrmPedidos::btnEnviarComandas_Click},
    {on::BtnDatosCliente_Click, &FrmPedidos::BtnDatosCliente_Click},
    {on::ListViewPedido_Click, &FrmPedidos::ListViewPedido_Click},
    {on::ListViewPedido_ItemChosen, &FrmPedidos::ListViewPedido_ItemChosen},
    {on::Pedido_Click, &FrmPedidos::Pedido_Click},
    {on::btnPantallaProducto_Click, &FrmPedidos::btnPantallaProducto_Click},
    {on::Timer_Tick, &FrmPedidos::Timer_Tick},
    {on::BtnPrecuenta_Click, &FrmPedidos::BtnPrecuenta_Click},
    {on::lblTelefono_Click, &FrmPedidos::lblTelefono_Click},
    {on::btnPrecios_Click, &FrmPedidos::btnPrecios_Click},
    {on::btnIva_Click, &FrmPedidos::btnIva_Click},
    {on::btnVr_Click, &FrmPedidos::btnVr_Click},
    {on::btnNroPrecio_Click, &FrmPedidos::btnNroPrecio_Click},
    {on::btnImpresionActiva_Click, &FrmPedidos::btnImpresionActiva_Click},
    {on::btnDescuento_Click, &FrmPedidos::btnDescuento_Click},
};

}  // namespace forms::order

OSTREL_FORM_PROGRAM(forms::order::FrmPedidos);
