/*
 * Each function fetches the code box from the form it is given, replaces its text and then sets
 * the focus. The text in the box is the whole state of the entry, so nothing is kept here between
 * key presses.
 */
#include "forms/access/keypad_box.h"

#include "formdefs/bind/frmAcceso.h"
#include "formdefs/bind/frmAutorizacion.h"
#include "formdefs/bind/frmAutorizacionMesonero.h"
#include "forms/common/keypad.h"
#include "platform/forms/form.h"
#include "platform/forms/program.h"

namespace forms::access {
namespace {

using platform::forms::control;

// The three forms with the keypad hold the code box and the keys under the
// same names.
using Login = formdefs::bind::frmAcceso;
using Supervisor = formdefs::bind::frmAutorizacion;
using Waiter = formdefs::bind::frmAutorizacionMesonero;
// The functions accept a Form of whichever kind and find its controls by the login form's
// constants. A differing constant in another form would reach the wrong control, so it stops the
// build here.
static_assert(Login::txtClave == Supervisor::txtClave && Login::txtClave == Waiter::txtClave);
static_assert(Login::btnAcceso == Supervisor::btnAcceso && Login::btnAcceso == Waiter::btnAcceso);
constexpr auto kCodeBox = Login::txtClave;
constexpr auto kKeys = Login::btnAcceso;

}  // namespace

void keypadKeyPressed(platform::forms::Form& form, int element) {
    auto& box = control(form, kCodeBox);
    // Both the key's index and its current caption go to the keypad rules, which pick the
    // character.
    const char key = common::keypadKeyCharacter(element, control(form, kKeys, element).caption());
    box.setText(common::keypadAppend(box.text(), key));
    box.setFocus();
}

void keypadCorrect(platform::forms::Form& form) {
    auto& box = control(form, kCodeBox);
    box.setText(common::keypadCorrect(box.text()));
    box.setFocus();
}

void keypadClear(platform::forms::Form& form) {
    auto& box = control(form, kCodeBox);
    box.setText({});
    box.setFocus();
}

}  // namespace forms::access
