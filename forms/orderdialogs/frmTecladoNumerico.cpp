/*
 * Lets the operator key a code into one text box and hands it back through a shared item bound
 * before the form is used. The key buttons and the two delete buttons edit the box through the
 * common keypad helpers, and nothing reaches the shared item until the dialog is left. Accepting
 * and leaving both write the item first and then close the form.
 */
#include "forms/orderdialogs/frmTecladoNumerico.h"

#include "forms/common/keypad.h"
#include "forms/common/keypad_dialog.h"
#include "platform/forms/keys.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/fit.h"
#include "records/items/product_entry.h"

namespace forms::orderdialogs {

namespace items = records::items;

void FrmTecladoNumerico::bindSharedItems(platform::forms::Context& context) {
    codigoDefecto_ = context.service<platform::items::Registry>().bind(items::kCodigoDefecto);
}

void FrmTecladoNumerico::frmTecladoNumerico_Opened() { ctl(txtCodigo).setFocus(); }

// One handler serves the whole key array: the event's index picks the button, and its caption
// helps decide the character. The window passed here must match the one btnBorrar_Click uses,
// since both edit the same box.
void FrmTecladoNumerico::btnAcceso_Click(platform::forms::EventArgs& e) {
    common::keypadKey(ctl(txtCodigo), common::kWideKeypadWindow,
                      common::keypadKeyCharacter(e.index, ctl(btnAcceso, e.index).caption()));
}

void FrmTecladoNumerico::btnBorrar_Click() { common::keypadCorrect(ctl(txtCodigo), common::kWideKeypadWindow); }
void FrmTecladoNumerico::btnBorrarTodo_Click() { common::keypadClearAll(ctl(txtCodigo)); }

void FrmTecladoNumerico::txtCodigo_KeyPress(platform::forms::EventArgs& e) {
    // Enter only moves the focus to the accept button; the code is stored when that button is
    // clicked.
    if (e.key == platform::forms::kKeyEnter) ctl(btnAceptar).setFocus();
}

void FrmTecladoNumerico::btnAceptar_Click() { ASIGNARCODIGO(); }

void FrmTecladoNumerico::ASIGNARCODIGO() {
    // The text is fitted to the item's declared length, so the stored code has the item's width
    // whatever was typed.
    codigoDefecto_.set(platform::text::fit(ctl(txtCodigo).text(), items::kCodigoDefecto.length));
    closeForm();
}

void FrmTecladoNumerico::btnSalir_Click() {
    // Leaving overwrites the item too, so a code from an earlier run cannot pass for this one's
    // answer.
    codigoDefecto_.set("");
    closeForm();
}

const platform::forms::EventTable<FrmTecladoNumerico> FrmTecladoNumerico::events = {
    {on::frmTecladoNumerico_Opened, &FrmTecladoNumerico::frmTecladoNumerico_Opened},
    {on::btnAcceso_Click, &FrmTecladoNumerico::btnAcceso_Click},
    {on::btnBorrar_Click, &FrmTecladoNumerico::btnBorrar_Click},
    {on::btnBorrarTodo_Click, &FrmTecladoNumerico::btnBorrarTodo_Click},
    {on::txtCodigo_KeyPress, &FrmTecladoNumerico::txtCodigo_KeyPress},
    {on::btnAceptar_Click, &FrmTecladoNumerico::btnAceptar_Click},
    {on::btnSalir_Click, &FrmTecladoNumerico::btnSalir_Click},
};

}  // namespace forms::orderdialogs

OSTREL_FORM_PROGRAM(forms::orderdialogs::FrmTecladoNumerico);
