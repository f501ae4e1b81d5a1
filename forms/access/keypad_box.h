// The keypad of the start form and the two authorization dialogs on their
// code box: the keys (control array `btnAcceso`), "Corregir" and "Borrar
// Todo" edit the text of `txtClave` by the keypad rules of
// forms/common/keypad.h and hand the box the focus back.
#pragma once

#include "platform/forms/keys.h"
#include "platform/forms/program.h"

namespace platform::forms {
class Form;
}

namespace forms::access {

// Key `element` (1..10) of `btnAcceso` pressed.
void keypadKeyPressed(platform::forms::Form& form, int element);
// "Corregir": the last character goes.
void keypadCorrect(platform::forms::Form& form);
// "Borrar Todo": the box is emptied.
void keypadClear(platform::forms::Form& form);

// The keypad procedures of a form with that keypad: the keys, "Corregir" and
// "Borrar Todo" edit the code; Enter in the code box and "Aceptar" run the
// form's AUTORIZACION; "Salir" closes the form. Each form binds them in its
// own event table.
template <class KeypadForm, class Base = platform::forms::Program>
class KeypadProcedures : public Base {
public:
    void btnAcceso_Click(platform::forms::EventArgs& e) { keypadKeyPressed(this->form(), e.index); }
    void txtClave_KeyPress(platform::forms::EventArgs& e) {
        if (e.key == platform::forms::kKeyEnter) keypadForm().AUTORIZACION();
    }
    void btnBorrar_Click() { keypadCorrect(this->form()); }
    void btnBorrarTodo_Click() { keypadClear(this->form()); }
    void btnAceptar_Click() { keypadForm().AUTORIZACION(); }
    void btnSalir_Click() { this->closeForm(); }

private:
    KeypadForm& keypadForm() { return static_cast<KeypadForm&>(*this); }
};

}  // namespace forms::access
