#include "forms/floor/waiter_grid.h"

#include "forms/floor/waiter_code.h"
#include "platform/forms/form.h"
#include "platform/items/item.h"
#include "records/items/table_context.h"

namespace forms::floor {

WaiterButtonCodes fillWaiterGrid(platform::forms::Form& form, const platform::data::DataContext& data,
                                 bool showCode, WaiterCaptionRule rule) {
    WaiterButtonCodes codes;
    for (std::size_t i = 0; i < kWaiterButtons; ++i) {
        codes[i] = std::string(records::items::kNoWaiter);
        form.control("mesonero", static_cast<int>(i) + 1).setVisible(false);
    }
    const auto waiters = gridWaiters(data);
    for (std::size_t i = 0; i < waiters.size(); ++i) {
        codes[i] = waiters[i].code;
        auto& button = form.control("mesonero", static_cast<int>(i) + 1);
        button.setCaption(rule(waiters[i].code, waiters[i].name, showCode));
        button.setVisible(true);
    }
    return codes;
}

void barTypedCodes(platform::forms::Form& form, bool barred) {
    form.control("btnConsultar").setEnabled(!barred);
    form.control("txtMesonero").setReadOnly(barred);
}

void lookUpWaiterIntoBox(platform::forms::Form& form, const platform::items::Item& mesoneroTraido) {
    form.openForm("FRMCONSULTAMESONEROS");
    auto& box = form.control("txtMesonero");
    box.setNumber(platform::values::Decimal{lookupAnswerValue(mesoneroTraido.view()), 0});
    box.setFocus();
}

}  // namespace forms::floor
