#include "forms/floor/waiter_grid.h"

#include "formdefs/bind/frmCambiarMesonero.h"
#include "formdefs/bind/frmEscogerMesonero.h"
#include "forms/floor/waiter_code.h"
#include "platform/forms/form.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"
#include "records/items/table_context.h"

namespace forms::floor {
namespace {

using platform::forms::control;

// Both waiter forms hold the grid, the look-up button and the code box under
// the same names.
using Picker = formdefs::bind::frmEscogerMesonero;
using Changer = formdefs::bind::frmCambiarMesonero;
static_assert(Picker::mesonero == Changer::mesonero && Picker::btnConsultar == Changer::btnConsultar &&
              Picker::txtMesonero == Changer::txtMesonero);
static_assert(static_cast<std::size_t>(Picker::mesonero.size) == kWaiterButtons);

}  // namespace

WaiterButtonCodes fillWaiterGrid(platform::forms::Form& form, const platform::data::DataContext& data,
                                 bool showCode, WaiterCaptionRule rule) {
    WaiterButtonCodes codes;
    for (std::size_t i = 0; i < kWaiterButtons; ++i) {
        codes[i] = std::string(records::items::kNoWaiter);
        control(form, Picker::mesonero, static_cast<int>(i) + 1).setVisible(false);
    }
    const auto waiters = gridWaiters(data);
    for (std::size_t i = 0; i < waiters.size(); ++i) {
        codes[i] = waiters[i].code;
        auto& button = control(form, Picker::mesonero, static_cast<int>(i) + 1);
        button.setCaption(rule(waiters[i].code, waiters[i].name, showCode));
        button.setVisible(true);
    }
    return codes;
}

void barTypedCodes(platform::forms::Form& form, bool barred) {
    control(form, Picker::btnConsultar).setEnabled(!barred);
    control(form, Picker::txtMesonero).setReadOnly(barred);
}

void lookUpWaiterIntoBox(platform::forms::Form& form, const platform::items::Item& mesoneroTraido) {
    platform::forms::openForm(form, formdefs::programs::FRMCONSULTAMESONEROS);
    auto& box = control(form, Picker::txtMesonero);
    box.setNumber(platform::values::Decimal{lookupAnswerValue(mesoneroTraido.view()), 0});
    box.setFocus();
}

}  // namespace forms::floor
