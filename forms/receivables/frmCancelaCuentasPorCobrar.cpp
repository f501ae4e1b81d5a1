/*
 * Lets the user pick one of a customer's open receivables and hands it to the payment form through
 * the shared ARREGLO-PAGO table. Opening empties that table first and then walks the customer's
 * balances into the list view. Choosing a row writes its reference, description and balance to the
 * table, and only then opens the payment form, which takes the document and the amount due from
 * there. Leaving by btnSalir empties the table again.
 */
#include "forms/receivables/frmCancelaCuentasPorCobrar.h"

#include <string>

#include "forms/common/campo_picture.h"
#include "forms/common/message_title.h"
#include "forms/receivables/receivable_walk.h"
#include "forms/receivables/receivables_list.h"
#include "forms/receivables/receivables_scripts.h"
#include "platform/data/data_context.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/cp1252.h"
#include "records/items/customers.h"
#include "records/items/receivables.h"
#include "records/items/startup.h"
#include "records/record.h"

namespace forms::receivables {

using platform::forms::EventArgs;
using platform::values::Decimal;
using records::items::ArregloPago;
namespace items = records::items;

namespace {

constexpr int kReferenceDigits = 8;
// MONTO-PAGO holds 11 integer digits.
const Decimal kLargestPayable = platform::values::pow10(11);

// Gives a reference as exactly eight digits: the sign and decimals are dropped, short numbers get
// leading zeros and long ones keep their last eight digits. So 1234 gives 00001234 and 123456789
// gives 23456789.
std::string referenceText(Decimal reference) {
    std::string digits = std::to_string(platform::values::wholePart(platform::values::abs(reference)));
    if (digits.size() > kReferenceDigits) digits = digits.substr(digits.size() - kReferenceDigits);
    // The subtraction is unsigned; the cut above keeps the size at eight or less, without which it
    // would wrap to a huge count.
    return std::string(kReferenceDigits - digits.size(), '0') + digits;
}

}  // namespace

void FrmCancelaCuentasPorCobrar::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    clienteTraido_ = registry.bind(items::kClienteTraido);
    nombrePagador_ = registry.bind(items::kNombrePagador);
    arregloPago_ = registry.bind(items::kArregloPago);
    campo_ = registry.bind(items::kCampo);
    tamanoCampo_ = registry.bind(items::kTamanoCampo);
}

void FrmCancelaCuentasPorCobrar::frmCancelaCuentasPorCobrar_Opened() {
    ctl(txtCuotaModificada).setEnabled(false);
    ctl(btnAceptar).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "VISTOBUE.BMP"));
    ctl(btnSalir).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "SALIRP.BMP"));
    ctl(lblPagador).setCaption(nombrePagador_.text());
    // Clears what an earlier choice left and sets the counter back, so that the next choice lands
    // in entry 1, the one whose amount the payment form reads.
    LIMPIAARREGLO();
    MOSTRARDEUDA();
    ctl(ListViewCxC).setFocus();
}

void FrmCancelaCuentasPorCobrar::MOSTRARDEUDA() {
    const auto& data = context().service<platform::data::DataContext>();
    const std::string customer = clienteTraido_.text();
    // The lambda holds data and customer by reference, so it may be used only while this method
    // runs.
    showReceivables({ctl(ListViewCxC), ctl(txtDebitos), ctl(txtCreditos), ctl(txtSaldo)},
                    [&](const RowSink& sink) { return walkBalances(data, customer, "", sink); });
}

void FrmCancelaCuentasPorCobrar::LIMPIAARREGLO() {
    records::RecordRef<ArregloPago> table(arregloPago_.bytes());
    // Entries count from 1. An empty one has eight zeros as its reference, a zero amount and a
    // blank description.
    for (int i = 1; i <= ArregloPago::entries; ++i) {
        table.setCode(ArregloPago::reference(i), "00000000");
        table.move(ArregloPago::amount(i), Decimal{});
        table.setText(ArregloPago::description(i), "");
    }
    contadorReferencias_ = 0;
}

void FrmCancelaCuentasPorCobrar::ListViewCxC_ItemChosen() { AGREGAREFERENCIA(); }

// Only a row that owes something is handed on, for its whole balance; the
// form closes once the payment form has closed.
void FrmCancelaCuentasPorCobrar::AGREGAREFERENCIA() {
    auto& list = ctl(ListViewCxC);
    const int row = list.selectedRow();
    if (row <= 0) return;
    // Cut before it is judged, so a balance of 0.009 becomes 0.00 and counts as nothing owed.
    const Decimal balance = platform::values::truncate(list.cellNumber(row, 6), 2);
    if (balance <= Decimal{}) return;
    // The limit is the first amount with twelve integer digits: 99999999999.99 still passes,
    // 100000000000.00 is refused. The test comes before the list and the table are touched, so a
    // refusal leaves both as they were.
    if (balance >= kLargestPayable) {
        showMessage("Monto demasiado grande!", common::kMessageTitle, platform::forms::kStyleStop);
        return;
    }
    const std::string reference = referenceText(list.cellNumber(row, 1));
    std::string description = list.cell(row, 5).substr(0, ArregloPago::descriptionShown);
    // Pads a short description with blanks, so that the list line and the table entry both get the
    // full shown width.
    description.resize(ArregloPago::descriptionShown, ' ');

    ctl(ListReferencias).addEntry(reference + " " + amountBlankWhenZero(balance) + " " + description);
    // Raised before use because entries count from 1: after LIMPIAARREGLO the first choice takes
    // it from 0 to 1.
    ++contadorReferencias_;
    records::RecordRef<ArregloPago> table(arregloPago_.bytes());
    table.setCode(ArregloPago::reference(contadorReferencias_), reference);
    table.setText(ArregloPago::description(contadorReferencias_), description);
    table.move(ArregloPago::amount(contadorReferencias_), balance);

    // The payment form reads the reference and the amount from the table, so the three writes
    // above must be done before it opens.
    openForm(programs::FRMCANCELACIONCUENTASPORCOBRAR);
    closeForm();
}

void FrmCancelaCuentasPorCobrar::ListViewCxC_ColumnClick(EventArgs& e) { ctl(ListViewCxC).setSortColumn(e.column); }

void FrmCancelaCuentasPorCobrar::btnSalir_Click() {
    // Without this a reference and amount already handed over would still stand in the shared
    // table after the user has backed out.
    LIMPIAARREGLO();
    closeForm();
}

void FrmCancelaCuentasPorCobrar::btnAceptar_Click() {
    if (showMessage("Desea procesar los pagos?", common::kMessageTitle, platform::forms::kStyleQuestionYes) ==
        platform::forms::kAnswerYes)
        closeForm();
}

// The index counts from 1, so 0 means that no entry is selected and nothing is removed. The focus
// goes back to the receivables either way.
void FrmCancelaCuentasPorCobrar::ListReferencias_DblClick() {
    auto& chosen = ctl(ListReferencias);
    if (chosen.selectedIndex() > 0) chosen.removeEntry(chosen.selectedIndex());
    ctl(ListViewCxC).setFocus();
}

const platform::forms::EventTable<FrmCancelaCuentasPorCobrar> FrmCancelaCuentasPorCobrar::events = {
    {on::frmCancelaCuentasPorCobrar_Opened, &FrmCancelaCuentasPorCobrar::frmCancelaCuentasPorCobrar_Opened},
    {on::ListViewCxC_ItemChosen, &FrmCancelaCuentasPorCobrar::ListViewCxC_ItemChosen},
    {on::ListViewCxC_ColumnClick, &FrmCancelaCuentasPorCobrar::ListViewCxC_ColumnClick},
    {on::btnSalir_Click, &FrmCancelaCuentasPorCobrar::btnSalir_Click},
    {on::btnAceptar_Click, &FrmCancelaCuentasPorCobrar::btnAceptar_Click},
    {on::ListReferencias_DblClick, &FrmCancelaCuentasPorCobrar::ListReferencias_DblClick},
};

}  // namespace forms::receivables

OSTREL_FORM_PROGRAM(forms::receivables::FrmCancelaCuentasPorCobrar);
