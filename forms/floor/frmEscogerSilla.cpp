/*
 * Paints one button for each seat with something to settle or serve, and passes the choice back
 * through shared items instead of a return value. MUESTRAAMBIENTE runs once, on opening, from the
 * states that seatStates reads for MESA-LECTURA. A click then rewrites MESA-LECTURA itself, so the
 * painting has to come first, while the item still holds the table's own code. Each way out ends
 * in closeForm, and leaving without a choice also raises a flag.
 */
#include "forms/floor/frmEscogerSilla.h"

#include <string>

#include "forms/common/tables/seat_code.h"
#include "forms/floor/seat_states.h"
#include "platform/data/data_context.h"
#include "platform/forms/keys.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/record.h"

namespace forms::floor {

using platform::forms::kKeyEsc;

using platform::forms::EventArgs;
using platform::forms::Ev;

namespace {
// Buttons 1 to 4 are the seats and 5 is the table itself.
constexpr int kSeatButtons = 5;
// Red is the low byte and green the next one, so 0x00FFFF is red plus green and 0x0000FF is red
// alone.
constexpr std::uint32_t kYellow = 0x00FFFF;  // an open order
constexpr std::uint32_t kRed = 0x0000FF;     // an unpaid document
}  // namespace

void FrmEscogerSilla::bindSharedItems(platform::forms::Context& context) {
    auto& items = context.service<platform::items::Registry>();
    regUsrPar_ = items.bind(records::items::kRegUsrPar);
    mesaLectura_ = items.bind(records::items::kMesaLectura);
    sillas_ = items.bind(records::items::kSillas);
    salirEscogerSilla_ = items.bind(records::items::kSalirEscogerSilla);
    items.bind(records::items::kSalirDelPedido);
}

void FrmEscogerSilla::frmEscogerSilla_Opened() { MUESTRAAMBIENTE(); }

void FrmEscogerSilla::MUESTRAAMBIENTE() {
    // All buttons are hidden first, so a seat that has neither an order nor an unpaid document, or
    // that seatStates leaves out, stays hidden.
    for (int k = 1; k <= kSeatButtons; ++k) ctl(btnSilla, k).setVisible(false);
    const bool settleBarred =
        records::ConstRecordRef<records::Usuarios>(regUsrPar_.view()).digit(records::Usuarios::settleTablesBar) == 1;
    for (const SeatState& seat : seatStates(context().service<platform::data::DataContext>(), mesaLectura_.view())) {
        auto& button = ctl(btnSilla, seat.button);
        if (seat.openOrder) {
            button.setVisible(true);
            button.setEnabled(true);
            button.setBackColor(kYellow);
        }
        // An unpaid document wins over an order.
        if (seat.unpaidDocument) {
            button.setVisible(true);
            // This also overrides the enabling done for an order: seat 2 with both an order and an
            // unpaid document ends up red, and a user barred from settling sees it but cannot
            // press it.
            button.setEnabled(!settleBarred);
            button.setBackColor(kRed);
        }
    }
}

void FrmEscogerSilla::btnSilla_Click(EventArgs& e) {
    if (e.index >= 1 && e.index <= records::Mesas::maxSeats) {
        // Adding the index to '0' gives one digit, so button 3 stores "3". Button 5 skips this
        // block and leaves SILLAS as it was.
        sillas_.set(std::string(1, static_cast<char>('0' + e.index)));
        if (const auto code = common::seatCode(mesaLectura_.view(), e.index)) mesaLectura_.set(*code);
    }
    // Element 5, "Mesa Original": the table's own code stays.
    closeForm();
}

void FrmEscogerSilla::btnSilla_KeyPress(EventArgs& e) {
    if (e.key == kKeyEsc) leaveWithoutChoice();
}

void FrmEscogerSilla::btnSalir_Click() { leaveWithoutChoice(); }

void FrmEscogerSilla::btnSalir_KeyPress(EventArgs& e) {
    if (e.key == kKeyEsc) leaveWithoutChoice();
}

// Shared by the Salir button and by Esc on either kind of button. MESA-LECTURA and SILLAS are not
// touched. Nothing in this form clears the flag, so after a seat is chosen it keeps the value it
// had on opening.
void FrmEscogerSilla::leaveWithoutChoice() {
    salirEscogerSilla_.set(records::items::kYes);
    closeForm();
}

const platform::forms::EventTable<FrmEscogerSilla> FrmEscogerSilla::events = {
    {on::frmEscogerSilla_Opened, &FrmEscogerSilla::frmEscogerSilla_Opened},
    {on::btnSilla_Click, &FrmEscogerSilla::btnSilla_Click},
    {on::btnSilla_KeyPress, &FrmEscogerSilla::btnSilla_KeyPress},
    {on::btnSalir_Click, &FrmEscogerSilla::btnSalir_Click},
    {on::btnSalir_KeyPress, &FrmEscogerSilla::btnSalir_KeyPress},
};

}  // namespace forms::floor

OSTREL_FORM_PROGRAM(forms::floor::FrmEscogerSilla);
