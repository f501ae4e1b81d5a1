/*
 * Takes a price from the screen keypad or the keyboard and writes it as a number into a shared
 * record. The keypad handlers all edit the same text box through the shared keypad functions, with
 * the same wide window. Nothing reaches the shared item until the accept button normalizes the
 * text, converts it and closes the form.
 */
#include "forms/orderdialogs/frmPrecio.h"

#include <algorithm>
#include <string>

#include "forms/common/keypad.h"
#include "forms/common/keypad_dialog.h"
#include "platform/forms/keys.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/items/product_entry.h"
#include "records/record.h"

namespace forms::orderdialogs {

namespace items = records::items;

void FrmPrecio::bindSharedItems(platform::forms::Context& context) {
    precioLectura_ = context.service<platform::items::Registry>().bind(items::kPrecioLectura);
}

void FrmPrecio::frmPrecio_Opened() { ctl(txtPrecio).setFocus(); }

void FrmPrecio::btnPrecio_Click(platform::forms::EventArgs& e) {
    // The button's index and caption together decide which character is added to the box.
    common::keypadKey(ctl(txtPrecio), common::kWideKeypadWindow,
                      common::keypadKeyCharacter(e.index, ctl(btnPrecio, e.index).caption()));
}

void FrmPrecio::btnBorrar_Click() { common::keypadCorrect(ctl(txtPrecio), common::kWideKeypadWindow); }
void FrmPrecio::btnBorrarTodo_Click() { common::keypadClearAll(ctl(txtPrecio)); }

void FrmPrecio::txtPrecio_KeyPress(platform::forms::EventArgs& e) {
    // Enter moves the focus to the accept button and stores nothing itself.
    if (e.key == platform::forms::kKeyEnter) ctl(btnAceptar).setFocus();
}

void FrmPrecio::btnAceptar_Click() {
    // Typed text is cut to the keypad's window, then its points become commas: "12.50" turns into
    // "12,50".
    std::string text = ctl(txtPrecio).text().substr(0, common::kWideKeypadWindow);
    std::replace(text.begin(), text.end(), '.', ',');
    // Put back in the box before the conversion, because number() reads the control and not this
    // local text.
    ctl(txtPrecio).setText(text);
    records::RecordRef<items::PrecioLectura> price(precioLectura_.bytes());
    // The sign is dropped, so "-3,50" is stored as 3,50. The move goes into the shared item's own
    // bytes and comes before the close.
    price.move(items::PrecioLectura::price, platform::values::abs(ctl(txtPrecio).number()));
    closeForm();
}

void FrmPrecio::btnSalir_Click() { closeForm(); }

const platform::forms::EventTable<FrmPrecio> FrmPrecio::events = {
    {on::frmPrecio_Opened, &FrmPrecio::frmPrecio_Opened},
    {on::btnPrecio_Click, &FrmPrecio::btnPrecio_Click},
    {on::btnBorrar_Click, &FrmPrecio::btnBorrar_Click},
    {on::btnBorrarTodo_Click, &FrmPrecio::btnBorrarTodo_Click},
    {on::txtPrecio_KeyPress, &FrmPrecio::txtPrecio_KeyPress},
    {on::btnAceptar_Click, &FrmPrecio::btnAceptar_Click},
    {on::btnSalir_Click, &FrmPrecio::btnSalir_Click},
};

}  // namespace forms::orderdialogs

OSTREL_FORM_PROGRAM(forms::orderdialogs::FrmPrecio);
