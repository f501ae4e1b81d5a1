// Count entry: the current box the keypad serves, the keypad and the two
// erase buttons, the row buttons, Enter down the rows and Esc.
//
// Focus is wired by meaning: a quantity or additional box that gets the
// focus becomes the current box, and one that loses it totals again; an
// amount box that gets the focus hands it to its row's quantity box.
#include <string>

#include "forms/closing/frmContarDinero.h"
#include "forms/common/keypad_dialog.h"
#include "platform/forms/keys.h"
#include "platform/values/field.h"

namespace forms::closing {

using platform::forms::EventArgs;
using platform::forms::kKeyEnter;
using platform::forms::kKeyEsc;

namespace {

constexpr std::string_view kQuantityBox = "TEXTO";
constexpr std::string_view kAdditionalBox = "ADICIONAL";

// INDICE-TEXTO and INDICE-ADICIONAL: a row number of two digits.
void setRow(platform::items::Item& item, int row) {
    platform::values::moveNumeric(platform::values::Decimal{row, 0}, item.bytes(), {});
}

int rowOf(const platform::items::Item& item) {
    return static_cast<int>(platform::values::wholePart(platform::values::readNumeric(item.view(), {})));
}

}  // namespace

// txtCantidad(INDICE-TEXTO) or txtAdicional(INDICE-ADICIONAL) by the kind.
platform::forms::Control* FrmContarDinero::currentBox() {
    if (boxKind_ == kQuantityBox) {
        const int i = rowOf(indiceTexto_);
        return i >= 1 && i <= txtCantidad.size ? &ctl(txtCantidad, i) : nullptr;
    }
    if (boxKind_ == kAdditionalBox) {
        const int j = rowOf(indiceAdicional_);
        return j >= 1 && j <= txtAdicional.size ? &ctl(txtAdicional, j) : nullptr;
    }
    return nullptr;
}

// A key types the first character of its caption at the position after the
// box's non-blank characters, within its first 12.
void FrmContarDinero::btnNumero_Click(EventArgs& e) {
    auto* box = currentBox();
    if (!box) return;
    const std::string caption = ctl(btnNumero, e.index).caption();
    common::keypadKey(*box, common::kKeypadWindow, caption.empty() ? ' ' : caption.front());
}

void FrmContarDinero::btnBorrar_Click() {
    if (auto* box = currentBox()) common::keypadCorrect(*box, common::kKeypadWindow);
}

void FrmContarDinero::btnBorrarTodo_Click() {
    if (auto* box = currentBox()) common::keypadClearAll(*box);
}

void FrmContarDinero::txtCantidad_GotFocus(EventArgs& e) {
    boxKind_ = kQuantityBox;
    setRow(indiceTexto_, e.index);
    ctl(txtCantidad, e.index).setFocus();
}

void FrmContarDinero::txtAdicional_GotFocus(EventArgs& e) {
    boxKind_ = kAdditionalBox;
    setRow(indiceAdicional_, e.index);
    ctl(txtAdicional, e.index).setFocus();
}

void FrmContarDinero::txtMonto_GotFocus(EventArgs& e) {
    setRow(indiceTexto_, e.index);
    ctl(txtCantidad, e.index).setFocus();
}

void FrmContarDinero::btnDenominacion_Click(EventArgs& e) {
    setRow(indiceTexto_, e.index);
    ctl(txtCantidad, e.index).setFocus();
}

void FrmContarDinero::btnAdicional_Click(EventArgs& e) {
    setRow(indiceAdicional_, e.index);
    ctl(txtAdicional, e.index).setFocus();
}

void FrmContarDinero::box_LostFocus() { TOTALIZARCONTEODINERO(); }

// Enter runs down the loaded quantity boxes, then the additional ones, then
// to "Aceptar"; Esc leaves without saving. Every other key reaches the box.
void FrmContarDinero::txtCantidad_KeyPress(EventArgs& e) {
    if (e.key == kKeyEnter) {
        if (e.index < denominations_) ctl(txtCantidad, e.index + 1).setFocus();
        else ctl(txtAdicional, 1).setFocus();
    } else if (e.key == kKeyEsc) {
        closeForm();
    }
}

void FrmContarDinero::txtAdicional_KeyPress(EventArgs& e) {
    if (e.key == kKeyEnter) {
        if (e.index < txtAdicional.size) ctl(txtAdicional, e.index + 1).setFocus();
        else ctl(btnAceptar).setFocus();
    } else if (e.key == kKeyEsc) {
        closeForm();
    }
}

}  // namespace forms::closing
