#include "forms/closing/frmOpcionesAdicionales.h"

#include "forms/common/authorization.h"
#include "platform/forms/keys.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/fit.h"
#include "records/cajas.h"
#include "records/items/closing.h"
#include "records/items/order_context.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::closing {

using platform::forms::kKeyEsc;

using platform::forms::EventArgs;
using platform::forms::Ev;
using records::Cajas;
using records::ConstRecordRef;
using records::Usuarios;
namespace items = records::items;

namespace {

// The desk's single product for the per-waiter report when it has none.
constexpr std::string_view kNoSingleProduct = "000  ";

}  // namespace

void FrmOpcionesAdicionales::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    regUsrPar_ = registry.bind(items::kRegUsrPar);
    reg07Par_ = registry.bind(items::kReg07Par);
    origenOpciones_ = registry.bind(items::kOrigenOpciones);
    mesoneroCambiado_ = registry.bind(items::kMesoneroCambiado);
    tipoCierre_ = registry.bind(items::kTipoCierre);
}

void FrmOpcionesAdicionales::frmOpcionesAdicionales_Opened() {
    const ConstRecordRef<Usuarios> user(regUsrPar_.view());
    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    // Opened from the floor plan there is no order to act on.
    const std::string_view origin = origenOpciones_.view();
    const std::string_view fromFloor = items::OrigenOpciones::fromFloor;
    const bool onFloor = platform::text::holdsPadded(origin, fromFloor);

    ctl(btnDividirMesa).setEnabled(!onFloor);
    ctl(btnCambiarMesonero).setEnabled(!onFloor);
    ctl(btnDescuento).setEnabled(!onFloor && desk.digit(Cajas::discountButton) == 1);
    ctl(btnProductoMesonero).setEnabled(desk.text(Cajas::waiterReportField) != kNoSingleProduct);
    ctl(btnCuentasPorCobrar).setEnabled(user.digit(Usuarios::noReceivables) != 1);
    ctl(btnAnularPedido).setEnabled(!onFloor && user.digit(Usuarios::noOrderVoiding) != 1);
    ctl(btnSoloFiscalZ).setEnabled(user.digit(Usuarios::noFiscalOnlyZ) != 1);
    ctl(btnSalir).setFocus();
}

void FrmOpcionesAdicionales::btnCorteParcial_Click() { cut(items::TipoCierre::partialCut); }
void FrmOpcionesAdicionales::btnCorteTotal_Click() { cut(items::TipoCierre::totalCut); }

// The kind of cut is written before the guard, so it stays also after a refusal.
void FrmOpcionesAdicionales::cut(std::string_view kind) {
    tipoCierre_.set(kind);
    if (common::authorize(form(), "CIERRE FISCAL")) openForm(programs::FRMCIERRECAJA);
}

// No authorization here: the order screen's "OPCIONES" guard was the gate.
// MESONERO-CAMBIADO says the change form was opened, whatever came of it.
void FrmOpcionesAdicionales::btnCambiarMesonero_Click() {
    mesoneroCambiado_.set(items::kYes);
    openForm(programs::FRMCAMBIARMESONERO);
    closeForm();
}

void FrmOpcionesAdicionales::btnSalir_Click() { closeForm(); }

// The order screen reads DESCUENTO-APLICADO once the menu has closed.
void FrmOpcionesAdicionales::btnDescuento_Click() {
    openForm(programs::FRMDESCUENTOTOTAL);
    closeForm();
}

void FrmOpcionesAdicionales::anyButton_KeyPress(EventArgs& e) {
    if (e.key == kKeyEsc) closeForm();
}

using F = FrmOpcionesAdicionales;
const platform::forms::EventTable<F> F::events = {
    {on::frmOpcionesAdicionales_Opened, &F::frmOpcionesAdicionales_Opened},
    {on::btnCorteParcial_Click, &F::btnCorteParcial_Click},
    {on::btnCorteTotal_Click, &F::btnCorteTotal_Click},
    {on::btnCambiarMesonero_Click, &F::btnCambiarMesonero_Click},
    {on::btnSalir_Click, &F::btnSalir_Click},
    {on::btnDescuento_Click, &F::btnDescuento_Click},
    {on::btnCorteParcial_KeyPress, &F::anyButton_KeyPress},
    {on::btnCorteTotal_KeyPress, &F::anyButton_KeyPress},
    {on::btnVentasGrupos_KeyPress, &F::anyButton_KeyPress},
    {on::btnContarDinero_KeyPress, &F::anyButton_KeyPress},
    {on::btnVentasDocumentos_KeyPress, &F::anyButton_KeyPress},
    {on::btnSalir_KeyPress, &F::anyButton_KeyPress},
    {on::btnAnularDocumento_KeyPress, &F::anyButton_KeyPress},
    {on::btnImprimirDocumento_KeyPress, &F::anyButton_KeyPress},
    {on::btnAnularPedido_KeyPress, &F::anyButton_KeyPress},
    {on::btnProductoMesonero_KeyPress, &F::anyButton_KeyPress},
    {on::btnGastos_KeyPress, &F::anyButton_KeyPress},
    {on::btnCuentasPorCobrar_KeyPress, &F::anyButton_KeyPress},
};

}  // namespace forms::closing

OSTREL_FORM_PROGRAM(forms::closing::FrmOpcionesAdicionales);
