// The screen side shared by the waiter picker and the waiter change: the
// items both bind, the grid of 49 waiter buttons filled from MESONEROS (each
// form with its own caption rule), the user's bar on typed codes and on the
// look-up, the code box's keys, the waiter look-up's answer put into the code
// box as a number, and the check of a chosen waiter.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "forms/floor/waiter_code.h"
#include "forms/floor/waiter_file.h"
#include "platform/data/data_context.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace platform::forms {
class Context;
class Form;
}  // namespace platform::forms

namespace forms::floor {

using WaiterCaptionRule = std::string (*)(std::string_view code, std::string_view name, bool showCode);
using WaiterButtonCodes = std::array<std::string, kWaiterButtons>;

// The shared items both waiter forms work with (AUTORIZACIONMESONERO, which
// the waiter dialog answers, is bound too).
struct WaiterFormItems {
    platform::items::Item regEmpPar, regUsrPar, campo, tamanoCampo, mesoneroLectura, mesoneroTraido;
    void bind(platform::forms::Context& context);
};

// The opening both forms share: the look-up button's picture, the grid with
// the form's caption rule, the user's bar on typed codes and the focus on the
// code box. Answers the codes on the grid.
WaiterButtonCodes openWaiterGrid(platform::forms::Form& form, const platform::data::DataContext& data,
                                 WaiterFormItems& items, WaiterCaptionRule rule);

// Hides every element of `mesonero`, then shows one per active waiter in code
// order with the caption `rule` gives. Entry i of the answer is the code on
// element i + 1, "000" where the element stays hidden.
WaiterButtonCodes fillWaiterGrid(platform::forms::Form& form, const platform::data::DataContext& data, bool showCode,
                                 WaiterCaptionRule rule);

// A barred user gets the look-up button disabled and a code box that
// refuses typing; otherwise both are free.
void barTypedCodes(platform::forms::Form& form, bool barred);

// Opens the waiter look-up, puts its answer (MESONERO-TRAIDO, blanks read 0)
// into the code box as a number and gives the box the focus. Nothing is
// chosen until the user confirms the box with Enter.
void lookUpWaiterIntoBox(platform::forms::Form& form, const platform::items::Item& mesoneroTraido);

// A key in the code box: Esc closes the form; Enter chooses the waiter whose
// code the box holds as a number (an empty box tries waiter 000, a locked box
// too): `choose` gets the code as three digits, then the box is emptied and
// takes the focus. Other keys are left to the box.
void waiterBoxKey(platform::forms::Form& form, int key, const std::function<void(std::string code)>& choose);

enum class WaiterChoice {
    Refused,       // not on file or deactivated: "Mesonero no existe o está desactivado!" was shown
    NotConfirmed,  // the waiter dialog did not confirm the password
    Confirmed,
};

// A chosen waiter as read from MESONEROS: refused when not on file or
// deactivated; otherwise confirmed by his password when he has one and the
// user's waiter-password switch (REG-USR-PAR) is not 0.
WaiterChoice checkChosenWaiter(platform::forms::Form& form, const WaiterOnFile& waiter,
                               const platform::items::Item& regUsrPar);

// The procedures both waiter forms share on the grid, the code box, the
// look-up and Salir. A choice, by button or typed, goes to the form's
// takeCandidate(code) (by default: MESONERO-LECTURA := code) and then to its
// SELECCIONARMESONERO. Each form binds them in its own event table and fills
// the grid when it opens (openGrid).
template <class WaiterForm, class Base = platform::forms::Program>
class WaiterGridProcedures : public Base {
public:
    void mesonero_Click(platform::forms::EventArgs& e) {
        if (e.index < 1 || e.index > static_cast<int>(kWaiterButtons)) return;
        choose(plainWaiterCode(buttonCodes_[static_cast<std::size_t>(e.index) - 1]));
    }
    void txtMesonero_KeyPress(platform::forms::EventArgs& e) {
        waiterBoxKey(this->form(), e.key, [this](const std::string& code) { choose(code); });
    }
    void btnConsultar_Click() { lookUpWaiterIntoBox(this->form(), items_.mesoneroTraido); }
    void btnSalir_Click() { this->closeForm(); }

protected:
    void bindSharedItems(platform::forms::Context& context) override { items_.bind(context); }
    void openGrid(WaiterCaptionRule rule) {
        const auto& data = this->context().template service<platform::data::DataContext>();
        buttonCodes_ = openWaiterGrid(this->form(), data, items_, rule);
    }
    void takeCandidate(const std::string& code) { items_.mesoneroLectura.set(code); }

    WaiterFormItems items_;

private:
    void choose(const std::string& code) {
        auto& self = static_cast<WaiterForm&>(*this);
        self.takeCandidate(code);
        self.SELECCIONARMESONERO();
    }

    // ARREGLO-MESONEROS: entry i is the code on button i + 1, "000" for a hidden button.
    WaiterButtonCodes buttonCodes_;
};

}  // namespace forms::floor
