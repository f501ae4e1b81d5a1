#include "forms/access/keypad_box.h"

#include "forms/common/keypad.h"
#include "platform/forms/form.h"

namespace forms::access {
namespace {

constexpr std::string_view kCodeBox = "txtClave";
constexpr std::string_view kKeys = "btnAcceso";

}  // namespace

void keypadKeyPressed(platform::forms::Form& form, int element) {
    auto& box = form.control(kCodeBox);
    const char key = common::keypadKeyCharacter(element, form.control(kKeys, element).caption());
    box.setText(common::keypadAppend(box.text(), key));
    box.setFocus();
}

void keypadCorrect(platform::forms::Form& form) {
    auto& box = form.control(kCodeBox);
    box.setText(common::keypadCorrect(box.text()));
    box.setFocus();
}

void keypadClear(platform::forms::Form& form) {
    auto& box = form.control(kCodeBox);
    box.setText({});
    box.setFocus();
}

}  // namespace forms::access
