/*
 * Runs the menu of additional cash desk options: it switches buttons on or off at the opening,
 * then turns each click into a form to open or the cash drawer. What a button may do depends on
 * the logged-in user's record, the desk's record and where the menu was opened from. A guarded
 * click goes through up to three steps in a fixed order: the stopped-station check, the
 * supervisor's authorization, then the form. Choices meant for the next form, such as the kind of
 * cut or of query, travel in shared items and are therefore set before it opens.
 */
#include "forms/closing/frmOpcionesAdicionales.h"

#include "forms/common/authorization.h"
#include "forms/common/printing/cash_drawer.h"
#include "forms/common/record_access.h"
#include "forms/common/reports/closing_lists.h"
#include "forms/common/writing_action.h"
#include "platform/data/data_context.h"
#include "platform/forms/keys.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/paths/diagnostics.h"
#include "platform/text/fit.h"
#include "records/cajas.h"
#include "records/impresoras.h"
#include "records/items/authorization.h"
#include "records/items/closing.h"
#include "records/items/order_context.h"
#include "records/items/order_entry.h"
#include "records/items/printing.h"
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

// These items are shared with other forms, not private state: a value set by a click outlasts the
// menu and stays until something sets it again.
void FrmOpcionesAdicionales::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    regUsrPar_ = registry.bind(items::kRegUsrPar);
    regEmpPar_ = registry.bind(items::kRegEmpPar);
    reg07Par_ = registry.bind(items::kReg07Par);
    origenOpciones_ = registry.bind(items::kOrigenOpciones);
    mesoneroCambiado_ = registry.bind(items::kMesoneroCambiado);
    tipoCierre_ = registry.bind(items::kTipoCierre);
    tipoConsulta_ = registry.bind(items::kTipoConsulta);
    cajaGlobalExternal_ = registry.bind(items::kCajaGlobalExternal);
    impresoraParaCortesXZ_ = registry.bind(items::kImpresoraParaCortesXZ);
    origenReporteVDocumentos_ = registry.bind(items::kOrigenReporteVDocumentos);
    origenReporteVProductos_ = registry.bind(items::kOrigenReporteVProductos);
    fechaSistema_ = registry.bind(items::kFechaSistema);
    mesaLectura_ = registry.bind(items::kMesaLectura);
    cajaLectura_ = registry.bind(items::kCajaLectura);
    usuarioQueAutoriza_ = registry.bind(items::kUsuarioQueAutoriza);
    regAnulacion_ = registry.bind(items::kRegAnulacion);
    pedidoEliminado_ = registry.bind(items::kPedidoEliminado);
}

void FrmOpcionesAdicionales::frmOpcionesAdicionales_Opened() {
    // User and desk are read at each opening, so the buttons follow whoever is logged in at that
    // moment.
    const ConstRecordRef<Usuarios> user(regUsrPar_.view());
    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    fillPrinterList();

    // Opened from the floor plan there is no order to act on.
    const std::string_view origin = origenOpciones_.view();
    const std::string_view fromFloor = items::OrigenOpciones::fromFloor;
    // The origin is compared with its padding allowed for, as the item may hold blanks after the
    // text. The result switches off four buttons below, whatever the user's and the desk's records
    // say.
    const bool onFloor = platform::text::holdsPadded(origin, fromFloor);

    ctl(btnDividirMesa).setEnabled(!onFloor);
    ctl(btnCambiarMesonero).setEnabled(!onFloor);
    // Needs both an order and a 1 in the desk's record; any other digit keeps the discount off.
    ctl(btnDescuento).setEnabled(!onFloor && desk.digit(Cajas::discountButton) == 1);
    ctl(btnProductoMesonero).setEnabled(desk.text(Cajas::singleProduct) != kNoSingleProduct);
    // The user's digits are prohibitions, the reverse of the desk's discount digit: 1 takes the
    // button away, while 0 or any other digit leaves it on. The order voiding and the fiscal-only
    // Z below read the same way.
    ctl(btnCuentasPorCobrar).setEnabled(user.digit(Usuarios::noReceivables) != 1);
    ctl(btnAnularPedido).setEnabled(!onFloor && user.digit(Usuarios::noOrderVoiding) != 1);
    ctl(btnSoloFiscalZ).setEnabled(user.digit(Usuarios::noFiscalOnlyZ) != 1);
    // The kitchen-order test forms exist only on a station started with --kitchen-test.
    using platform::data::StationDiagnostics;
    // The order of the test matters: the service is asked for only once has() has found it, so a
    // station without diagnostics simply hides the button.
    ctl(btnPruebaComandas)
        .setVisible(context().has<StationDiagnostics>() && context().service<StationDiagnostics>().kitchenTest);
    ctl(btnSalir).setFocus();
}

// Every active printer in code order; the desk's closing-report printer is
// chosen, else the first entry.
void FrmOpcionesAdicionales::fillPrinterList() {
    // The list must be filled before the choice, which searches its entries for the desk's printer
    // code.
    auto& list = ctl(cmbImpresoraCierre);
    (void)common::fillPrinterList(list, context().service<platform::data::DataContext>());  // missing: an empty list
    common::chooseEntryByCode(list, ConstRecordRef<Cajas>(reg07Par_.view()).bytesOf(Cajas::closingReportPrinter));
}

// CAJA-GLOBAL-EXTERNAL: the logged-in user's default desk.
void FrmOpcionesAdicionales::setDeskForForms() {
    // The money count works with the same item, so this is set right before the form that needs it
    // and not once at the opening, when another form could still change it.
    cajaGlobalExternal_.set(ConstRecordRef<Usuarios>(regUsrPar_.view()).bytesOf(Usuarios::defaultDesk));
}

// Both cuts share one path; the kind passed here also decides whether the stopped-station check
// applies.
void FrmOpcionesAdicionales::btnCorteParcial_Click() { cut(items::TipoCierre::partialCut); }
void FrmOpcionesAdicionales::btnCorteTotal_Click() { cut(items::TipoCierre::totalCut); }

// The kind of cut is written before the guard, so it stays also after a refusal.
void FrmOpcionesAdicionales::cut(std::string_view kind) {
    tipoCierre_.set(kind);
    // A Z writes: a stopped station refuses it before the supervisor's code.
    if (kind == items::TipoCierre::totalCut) common::refuseIfStopped();
    // Both kinds ask for the same authorization. A partial cut arrives here without the
    // stopped-station check, so it can still be asked for on a stopped station.
    if (common::authorize(form(), "CIERRE FISCAL")) openForm(programs::FRMCIERRECAJA);
}

// The count, the expense and the voids write: a stopped station refuses
// each before the supervisor's code or its form.
void FrmOpcionesAdicionales::btnContarDinero_Click() {
    // Nothing is tested after the call, so a refusal has to end the click by itself. Moved below
    // authorize, it would let a supervisor enter a code for a form that then refuses to open.
    common::refuseIfStopped();
    if (common::authorize(form(), "CONTAR DINERO")) openForm(programs::FRMCONTARDINERO);
    // Reached whether the supervisor agreed or not, so the focus ends on "Salir" in both cases.
    ctl(btnSalir).setFocus();
}

// The expense form also declares that it writes, and so refuses a stopped station on its own;
// checking here as well brings the refusal forward, ahead of the authorization.
void FrmOpcionesAdicionales::btnGastos_Click() {
    common::refuseIfStopped();
    if (common::authorize(form(), "GASTOS")) openForm(programs::FRMGASTOS);
}

// The desk is set before the authorization, so it stays changed even when the supervisor refuses.
// There is no stopped-station check on this path.
void FrmOpcionesAdicionales::btnCuentasPorCobrar_Click() {
    setDeskForForms();
    if (common::authorize(form(), "CUENTAS POR COBRAR")) openForm(programs::FRMCUENTASPORCOBRAR);
}

void FrmOpcionesAdicionales::btnAnularDocumento_Click() {
    common::refuseIfStopped();
    // Set before the authorization and left as it is after a refusal. This does no harm to
    // reprinting, which opens the same form but sets its own kind first.
    tipoConsulta_.set(items::TipoConsulta::voidDocument);
    if (common::authorize(form(), "ANULAR DOCUMENTO")) openForm(programs::FRMCONSULTADOCUMENTOS);
}

// Same kind of query and same authorization as the void above; only the program opened differs.
void FrmOpcionesAdicionales::btnAnularDocumentoHistorico_Click() {
    common::refuseIfStopped();
    tipoConsulta_.set(items::TipoConsulta::voidDocument);
    if (common::authorize(form(), "ANULAR DOCUMENTO")) openForm(programs::FRMCONSULTADOCUMENTOSH);
}

// Asks for no authorization and makes no stopped-station check. The kind must be set here, because
// an earlier click may have left the item at voiding, and the form would then open for that.
void FrmOpcionesAdicionales::btnImprimirDocumento_Click() {
    tipoConsulta_.set(items::TipoConsulta::reprintDocument);
    openForm(programs::FRMCONSULTADOCUMENTOS);
}

// No authorization here: the order screen's "OPCIONES" guard was the gate.
// MESONERO-CAMBIADO says the change form was opened, whatever came of it.
void FrmOpcionesAdicionales::btnCambiarMesonero_Click() {
    // Written before the form opens and not taken back if the user leaves it without a change.
    mesoneroCambiado_.set(items::kYes);
    openForm(programs::FRMCAMBIARMESONERO);
    closeForm();
}

// The order screen reads DESCUENTO-APLICADO once the menu has closed.
void FrmOpcionesAdicionales::btnDescuento_Click() {
    // No authorization is asked here; the limit is the one set at the opening, where the button
    // needs an order and the desk's permission.
    openForm(programs::FRMDESCUENTOTOTAL);
    closeForm();
}

// The cash drawer ("Abrir Gaveta").
void FrmOpcionesAdicionales::btnDividirMesa_Click() {
    // A refusal returns before the drawer is touched. The desk's record goes along as it stands at
    // the click.
    if (!common::authorize(form(), "ABRIR CAJA")) return;
    common::openCashDrawer(form(), ConstRecordRef<Cajas>(reg07Par_.view()));
}

// The supervisor's check of kitchen printing; the menu's own "OPCIONES" guard was the gate.
void FrmOpcionesAdicionales::btnPruebaComandas_Click() { openForm(programs::FRMPRUEBACOMANDAS); }

void FrmOpcionesAdicionales::btnSalir_Click() { closeForm(); }

// Esc does what "Salir" does; other keys are left alone.
void FrmOpcionesAdicionales::anyButton_KeyPress(EventArgs& e) {
    if (e.key == kKeyEsc) closeForm();
}

using F = FrmOpcionesAdicionales;
// A Click and a KeyPress are tied separately, so a new button needs its own KeyPress entry here
// before Esc on it reaches anyButton_KeyPress.
const platform::forms::EventTable<F> F::events = {
    {on::frmOpcionesAdicionales_Opened, &F::frmOpcionesAdicionales_Opened},
    {on::btnCorteParcial_Click, &F::btnCorteParcial_Click},
    {on::btnCorteTotal_Click, &F::btnCorteTotal_Click},
    {on::btnContarDinero_Click, &F::btnContarDinero_Click},
    {on::btnGastos_Click, &F::btnGastos_Click},
    {on::btnCuentasPorCobrar_Click, &F::btnCuentasPorCobrar_Click},
    {on::btnAnularDocumento_Click, &F::btnAnularDocumento_Click},
    {on::btnAnularDocumentoHistorico_Click, &F::btnAnularDocumentoHistorico_Click},
    {on::btnImprimirDocumento_Click, &F::btnImprimirDocumento_Click},
    {on::btnCambiarMesonero_Click, &F::btnCambiarMesonero_Click},
    {on::btnDescuento_Click, &F::btnDescuento_Click},
    {on::btnDividirMesa_Click, &F::btnDividirMesa_Click},
    {on::btnSoloFiscalZ_Click, &F::btnSoloFiscalZ_Click},
    {on::btnAnularPedido_Click, &F::btnAnularPedido_Click},
    {on::btnProductoMesonero_Click, &F::btnProductoMesonero_Click},
    {on::btnVentasDocumentos_Click, &F::btnVentasDocumentos_Click},
    {on::btnVentasGrupos_Click, &F::btnVentasGrupos_Click},
    {on::btnPruebaComandas_Click, &F::btnPruebaComandas_Click},
    {on::btnSalir_Click, &F::btnSalir_Click},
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
