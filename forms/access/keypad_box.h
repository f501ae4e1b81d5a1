// The keypad of the start form and the two authorization dialogs on their
// code box: the keys (control array `btnAcceso`), "Corregir" and "Borrar
// Todo" edit the text of `txtClave` by the keypad rules of
// forms/common/keypad.h and hand the box the focus back.
#pragma once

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

}  // namespace forms::access
