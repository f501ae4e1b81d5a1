/*
 * Asks for a line number on the keypad and answers it through a shared item. The keypad handlers
 * edit one text box, which is read when the line is accepted. Both ways out by button write the
 * item before closing the form, so an earlier answer does not survive either of them.
 */
#include "forms/orderdialogs/frmRepetirRenglon.h"

#include "forms/common/keypad.h"
#include "forms/common/keypad_dialog.h"
#include "forms/orderdialogs/line_number.h"
#include "platform/forms/keys.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/items/line_operations.h"

namespace forms::orderdialogs {

namespace items = records::items;

void FrmRepetirRenglon::bindSharedItems(platform::forms::Context& context) {
    renglonRepetir_ = context.service<platform::items::Registry>().bind(items::kRenglonRepetir);
}

void FrmRepetirRenglon::frmRepetirRenglon_Opened() { ctl(txtRenglon).setFocus(); }

void FrmRepetirRenglon::btnAcceso_Click(platform::forms::EventArgs& e) {
    // Uses the same window as the correction key below, so both work on the same stretch of the
    // box.
    common::keypadKey(ctl(txtRenglon), common::kKeypadWindow,
                      common::keypadKeyCharacter(e.index, ctl(btnAcceso, e.index).caption()));
}

void FrmRepetirRenglon::btnBorrar_Click() { common::keypadCorrect(ctl(txtRenglon), common::kKeypadWindow); }
void FrmRepetirRenglon::btnBorrarTodo_Click() { common::keypadClearAll(ctl(txtRenglon)); }

void FrmRepetirRenglon::txtRenglon_KeyPress(platform::forms::EventArgs& e) {
    // Enter hands the focus to the accept button; the item is not written yet.
    if (e.key == platform::forms::kKeyEnter) ctl(btnAceptar).setFocus();
}

void FrmRepetirRenglon::btnAceptar_Click() {
    // The typed text goes through a number and back to digits, so the item receives the form
    // lineDigits gives and not the raw text of the box. No file is opened here, so the line is not
    // checked against the order.
    renglonRepetir_.set(lineDigits(typedLine(ctl(txtRenglon))));
    closeForm();
}

void FrmRepetirRenglon::btnSalir_Click() {
    // Leaving must write the "no line" value; an untouched item could still hold the number of an
    // earlier repeat.
    renglonRepetir_.set(items::kNoLine);
    closeForm();
}

const platform::forms::EventTable<FrmRepetirRenglon> FrmRepetirRenglon::events = {
    {on::frmRepetirRenglon_Opened, &FrmRepetirRenglon::frmRepetirRenglon_Opened},
    {on::btnAcceso_Click, &FrmRepetirRenglon::btnAcceso_Click},
    {on::btnBorrar_Click, &FrmRepetirRenglon::btnBorrar_Click},
    {on::btnBorrarTodo_Click, &FrmRepetirRenglon::btnBorrarTodo_Click},
    {on::txtRenglon_KeyPress, &FrmRepetirRenglon::txtRenglon_KeyPress},
    {on::btnAceptar_Click, &FrmRepetirRenglon::btnAceptar_Click},
    {on::btnSalir_Click, &FrmRepetirRenglon::btnSalir_Click},
};

}  // namespace forms::orderdialogs

OSTREL_FORM_PROGRAM(forms::orderdialogs::FrmRepetirRenglon);
