/*
 * Hands the chosen seat count to the split form and then tells the order screen to close, all
 * through shared items. The order matters: SILLAS is written before the split form opens, and
 * SALIR-DEL-PEDIDO only after it returns.
 */
#include "forms/floor/frmSillas.h"

#include <string>

#include "platform/forms/keys.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/items/table_context.h"

namespace forms::floor {

using platform::forms::kKeyEsc;

using platform::forms::EventArgs;
using platform::forms::Ev;

void FrmSillas::bindSharedItems(platform::forms::Context& context) {
    auto& items = context.service<platform::items::Registry>();
    sillas_ = items.bind(records::items::kSillas);
    salirDelPedido_ = items.bind(records::items::kSalirDelPedido);
}

void FrmSillas::btnSilla_Click(EventArgs& e) {
    // An index outside the range is ignored and the dialog stays open; the check also keeps the
    // conversion below to a single digit, so 4 becomes "4".
    if (e.index < 1 || e.index > records::Mesas::maxSeats) return;
    sillas_.set(std::string(1, static_cast<char>('0' + e.index)));
    openForm(programs::FRMDIVIDIRMESA);
    // Salir and Esc never reach this line, so cancelling leaves the order screen's flag unchanged.
    salirDelPedido_.set(records::items::kYes);
    closeForm();
}

void FrmSillas::btnSalir_Click() { closeForm(); }

void FrmSillas::btnSalir_KeyPress(EventArgs& e) {
    if (e.key == kKeyEsc) closeForm();
}

const platform::forms::EventTable<FrmSillas> FrmSillas::events = {
    {on::btnSilla_Click, &FrmSillas::btnSilla_Click},
    {on::btnSalir_Click, &FrmSillas::btnSalir_Click},
    {on::btnSalir_KeyPress, &FrmSillas::btnSalir_KeyPress},
};

}  // namespace forms::floor

OSTREL_FORM_PROGRAM(forms::floor::FrmSillas);
