/*
 * Runs the receivables screen as a chain of events around the customer code box. Leaving that box
 * reads CLIENTES, sets EXISTE-REGISTRO to "1" or "0" and, when the customer is found, lists the
 * movements; the payment button later relies on that flag. Both listings hand showReceivables a
 * walk to run, so the reading stays in the walk and the painting in the list code. Shared items
 * carry the customer to and from the other programs, and the two report buttons build a script in
 * memory, write it and start the viewer.
 */
#include "forms/receivables/frmCuentasPorCobrar.h"

#include <string>

#include "forms/common/campo_picture.h"
#include "forms/common/message_title.h"
#include "forms/common/printing/print_output.h"
#include "forms/common/record_access.h"
#include "forms/common/shown_words.h"
#include "forms/receivables/receivable_walk.h"
#include "forms/receivables/receivables_list.h"
#include "forms/receivables/receivables_scripts.h"
#include "platform/data/data_context.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "records/clientes.h"
#include "records/items/customers.h"
#include "records/items/money_count.h"
#include "records/items/receivables.h"
#include "records/items/startup.h"

namespace forms::receivables {

using platform::forms::EventArgs;
using platform::forms::kKeyEnter;
using platform::forms::kKeyEsc;
using platform::forms::kStyleStop;
using records::Clientes;
namespace items = records::items;

namespace {

// Blanks painted over the name when the check finds nobody, so that the previous customer's name
// does not stay beside the new code.
constexpr std::size_t kNameLength = 50;

}  // namespace

// The handlers use these items without testing them, so the binding has to be done before the
// first event reaches the form.
void FrmCuentasPorCobrar::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    clienteTraido_ = registry.bind(items::kClienteTraido);
    existeRegistro_ = registry.bind(items::kExisteRegistro);
    fechaSistema_ = registry.bind(items::kFechaSistema);
    regEmpPar_ = registry.bind(items::kRegEmpPar);
    nombrePagador_ = registry.bind(items::kNombrePagador);
    campo_ = registry.bind(items::kCampo);
    tamanoCampo_ = registry.bind(items::kTamanoCampo);
}

// "Pagos" waits for this opening's own check: another form's "1" in
// EXISTE-REGISTRO opens nothing.
void FrmCuentasPorCobrar::frmCuentasPorCobrar_Opened() {
    ctl(btnConsultarCliente).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "BUSCAR.BMP"));
    ctl(btnSalir).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "SALIRP.BMP"));
    existeRegistro_.set("0");
    // The focus starts in the code box because leaving it is what runs the check; no other handler
    // of this form sets the flag to "1".
    ctl(txtCodigoCliente).setFocus();
}

void FrmCuentasPorCobrar::txtCodigoCliente_KeyPress(EventArgs& e) {
    // Enter checks nothing itself: moving the focus to the list makes the box lose it, and the
    // LostFocus handler does the work.
    if (e.key == kKeyEnter) ctl(ListViewCxC).setFocus();
    else if (e.key == kKeyEsc) closeForm();
}

// The customer check: the first 12 characters of the box read from CLIENTES,
// whatever the record's status.
void FrmCuentasPorCobrar::txtCodigoCliente_LostFocus() {
    const std::string code = platform::text::fit(ctl(txtCodigoCliente).text(), kCodeLength);
    const auto found = common::findByKey<Clientes>(context().service<platform::data::DataContext>(), code);
    // Set on both outcomes, so a failed check also withdraws the "1" left by a customer found
    // earlier in the same opening.
    existeRegistro_.set(found ? "1" : "0");
    ctl(txtNombreCliente)
        .setText(found ? std::string(found->text(Clientes::customerName)) : std::string(kNameLength, ' '));
    if (found) {
        // A new customer starts with the full movements, whichever listing was chosen through Tipo
        // before.
        MOSTRARMOVIMIENTO();
        return;
    }
    showMessage(platform::text::cp("Cliente no existe ó está desactivado!"), common::kMessageTitle, kStyleStop);
    ctl(ListViewCxC).clearItems();
}

void FrmCuentasPorCobrar::btnConsultarCliente_Click() {
    // CLIENTE-TRAIDO is read straight after this call, so the lookup must have left its choice
    // there by the time openForm returns. Whatever the item holds then goes into the box, even if
    // nothing new was chosen.
    openForm(programs::FRMCONSULTACLIENTES);
    ctl(txtCodigoCliente).setText(clienteTraido_.text());
    // The code brought back is not checked here; with the focus in the box again, it goes through
    // the same check as a typed one when the user leaves it.
    ctl(txtCodigoCliente).setFocus();
}

void FrmCuentasPorCobrar::MOSTRARMOVIMIENTO() {
    const auto& data = context().service<platform::data::DataContext>();
    // The whole text of the box goes to the walk, not the 12 characters used by the check: a
    // nonblank thirteenth character makes the walk hand on no rows.
    const std::string customer = ctl(txtCodigoCliente).text();
    showReceivables({ctl(ListViewCxC), ctl(txtDebitos), ctl(txtCreditos), ctl(txtSaldo)},
                    [&](const RowSink& sink) { return walkMovements(data, customer, sink); });
}

void FrmCuentasPorCobrar::MOSTRARDEUDA() {
    const auto& data = context().service<platform::data::DataContext>();
    const std::string customer = ctl(txtCodigoCliente).text();
    // The working date decides just the overdue total and count, which this screen has no control
    // for; the rows and the three totals shown are the same for any date.
    const std::string today = fechaSistema_.text();
    showReceivables({ctl(ListViewCxC), ctl(txtDebitos), ctl(txtCreditos), ctl(txtSaldo)},
                    [&](const RowSink& sink) { return walkBalances(data, customer, today, sink); });
}

void FrmCuentasPorCobrar::Tipo_Click(EventArgs& e) {
    // Index 1 is the choice of all movements; any other index lists the balances.
    if (e.index == 1) MOSTRARMOVIMIENTO();
    else MOSTRARDEUDA();
}

void FrmCuentasPorCobrar::ListViewCxC_ColumnClick(EventArgs& e) { ctl(ListViewCxC).setSortColumn(e.column); }

void FrmCuentasPorCobrar::ListViewCxC_DblClick() {}

void FrmCuentasPorCobrar::btnPagos_Click() {
    // Without a customer confirmed by the last check the button does nothing and gives no message.
    if (existeRegistro_.text() != "1") return;
    // Name and code are both placed in the shared items before the payment program opens, each
    // fitted to its length: the name to the item's own size, the code to the 12 characters of the
    // key.
    nombrePagador_.set(platform::text::fit(ctl(txtNombreCliente).text(), nombrePagador_.size()));
    clienteTraido_.set(platform::text::fit(ctl(txtCodigoCliente).text(), kCodeLength));
    openForm(programs::FRMCANCELACUENTASPORCOBRAR);
    // Read again on return so that a payment just recorded appears. This brings back the full
    // movements even if the balances were on screen before.
    MOSTRARMOVIMIENTO();
}

void FrmCuentasPorCobrar::btnCuentaporCobrar_Click() { writeScriptAndView(true); }

void FrmCuentasPorCobrar::btnEstadodeCuentas_Click() { writeScriptAndView(false); }

// The script written whole, then the viewer started on it; a script that
// could not be built or written starts nothing.
void FrmCuentasPorCobrar::writeScriptAndView(bool debt) {
    const auto& data = context().service<platform::data::DataContext>();
    const std::string customer = ctl(txtCodigoCliente).text();
    const std::string company = regEmpPar_.text();
    const std::string today = fechaSistema_.text();
    // The working date matters to the debt report alone; the statement is built from the company
    // and the customer.
    const ScriptInput input{company, customer, today};
    const ScriptLines script = debt ? CONSTRUYEDEUDA(data, input) : CONSTRUYEESTADOCUENTA(data, input);
    const std::string_view file = debt ? kDebtScript : kStatementScript;
    // A false result ends here with a message naming the problem, so the viewer is not started on
    // a file left from an earlier report.
    if (!common::writeWholeFile(context().service<platform::data::StationPaths>(), file, script.lines)) {
        common::showWords(form(), common::writeFailureMessage(file), common::kMessageTitle, kStyleStop);
        return;
    }
    form().startCommand("COBVIEW " + std::string(file));
}

void FrmCuentasPorCobrar::btnSalir_Click() {
    // Leaving by this button replaces the customer in CLIENTE-TRAIDO with twelve zeros; Esc in the
    // code box closes the form and leaves the item as it was.
    clienteTraido_.set(std::string(kCodeLength, '0'));
    closeForm();
}

// Ties each event of the form to its method; a handler added to the class also needs its entry
// here.
const platform::forms::EventTable<FrmCuentasPorCobrar> FrmCuentasPorCobrar::events = {
    {on::frmCuentasPorCobrar_Opened, &FrmCuentasPorCobrar::frmCuentasPorCobrar_Opened},
    {on::txtCodigoCliente_KeyPress, &FrmCuentasPorCobrar::txtCodigoCliente_KeyPress},
    {on::txtCodigoCliente_LostFocus, &FrmCuentasPorCobrar::txtCodigoCliente_LostFocus},
    {on::btnConsultarCliente_Click, &FrmCuentasPorCobrar::btnConsultarCliente_Click},
    {on::Tipo_Click, &FrmCuentasPorCobrar::Tipo_Click},
    {on::ListViewCxC_ColumnClick, &FrmCuentasPorCobrar::ListViewCxC_ColumnClick},
    {on::ListViewCxC_DblClick, &FrmCuentasPorCobrar::ListViewCxC_DblClick},
    {on::btnPagos_Click, &FrmCuentasPorCobrar::btnPagos_Click},
    {on::btnCuentaporCobrar_Click, &FrmCuentasPorCobrar::btnCuentaporCobrar_Click},
    {on::btnEstadodeCuentas_Click, &FrmCuentasPorCobrar::btnEstadodeCuentas_Click},
    {on::btnSalir_Click, &FrmCuentasPorCobrar::btnSalir_Click},
};

}  // namespace forms::receivables

OSTREL_FORM_PROGRAM(forms::receivables::FrmCuentasPorCobrar);
