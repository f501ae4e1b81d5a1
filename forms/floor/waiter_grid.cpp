/*
 * Runs the grid of waiter buttons, the code box and the check of a choice for two forms. Opening
 * reads the company and user records, fills the buttons and returns the codes that the form keeps
 * for later clicks. A typed code goes from the box through waiterCodeOf to the form's own
 * callback, and a look-up answer only lands in the box. checkChosenWaiter then judges a waiter the
 * form has already read.
 */
#include "forms/floor/waiter_grid.h"

#include "formdefs/bind/frmCambiarMesonero.h"
#include "formdefs/bind/frmEscogerMesonero.h"
#include "forms/common/authorization.h"
#include "forms/common/campo_picture.h"
#include "forms/common/message_title.h"
#include "forms/floor/waiter_code.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"
#include "platform/items/registry.h"
#include "platform/text/cp1252.h"
#include "records/empresas.h"
#include "records/items/authorization.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::floor {
namespace {

using platform::forms::control;

// Both waiter forms hold the grid, the look-up button and the code box under
// the same names.
using Picker = formdefs::bind::frmEscogerMesonero;
using Changer = formdefs::bind::frmCambiarMesonero;
// The functions below reach the controls through Picker even when the open form is the Changer, so
// these three identifiers have to stay equal in both.
static_assert(Picker::mesonero == Changer::mesonero && Picker::btnConsultar == Changer::btnConsultar &&
              Picker::txtMesonero == Changer::txtMesonero);
// The codes array and the button loop both run over kWaiterButtons, so a form with another number
// of buttons must stop the build.
static_assert(static_cast<std::size_t>(Picker::mesonero.size) == kWaiterButtons);

}  // namespace

void WaiterFormItems::bind(platform::forms::Context& context) {
    auto& items = context.service<platform::items::Registry>();
    namespace it = records::items;
    regEmpPar = items.bind(it::kRegEmpPar);
    regUsrPar = items.bind(it::kRegUsrPar);
    campo = items.bind(it::kCampo);
    tamanoCampo = items.bind(it::kTamanoCampo);
    mesoneroLectura = items.bind(it::kMesoneroLectura);
    mesoneroTraido = items.bind(it::kMesoneroTraido);
    items.bind(it::kAutorizacionMesonero);
}

WaiterButtonCodes openWaiterGrid(platform::forms::Form& form, const platform::data::DataContext& data,
                                 WaiterFormItems& items, WaiterCaptionRule rule) {
    using records::Empresas;
    using records::Usuarios;
    // Both records are views on the shared items, so WaiterFormItems::bind has to run before the
    // grid is opened.
    const records::ConstRecordRef<Empresas> company(items.regEmpPar.view());
    const records::ConstRecordRef<Usuarios> user(items.regUsrPar.view());
    const auto picture = common::pictureInCampo(items.campo, items.tamanoCampo, "BUSCAR.BMP");
    control(form, Picker::btnConsultar).setPictureFile(picture);
    const WaiterButtonCodes codes = fillWaiterGrid(form, data, company.digit(Empresas::waiterCaptions) == 1, rule);
    // A user barred from typed codes chooses by button only.
    barTypedCodes(form, user.digit(Usuarios::noTypedCodes) == 1);
    // The focus goes to the box even when it is read-only, because Esc and Enter are handled
    // there.
    control(form, Picker::txtMesonero).setFocus();
    return codes;
}

WaiterButtonCodes fillWaiterGrid(platform::forms::Form& form, const platform::data::DataContext& data, bool showCode,
                                 WaiterCaptionRule rule) {
    WaiterButtonCodes codes;
    // Every button is reset before the file is read. If an earlier fill showed 12 waiters and this
    // one finds 10, buttons 11 and 12 end up hidden with the no-waiter code instead of keeping old
    // entries.
    for (std::size_t i = 0; i < kWaiterButtons; ++i) {
        codes[i] = std::string(records::items::kNoWaiter);
        control(form, Picker::mesonero, static_cast<int>(i) + 1).setVisible(false);
    }
    // The default limit equals the size of codes, which keeps codes[i] in range below; a larger
    // limit would write past the array.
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
    // Going through a number drops the blanks, and waiterCodeOf puts zeros back on Enter: an
    // answer of two blanks and "7" enters as 7 and is chosen as "007".
    box.setNumber(platform::values::Decimal{lookupAnswerValue(mesoneroTraido.view()), 0});
    box.setFocus();
}

void waiterBoxKey(platform::forms::Form& form, int key, const std::function<void(std::string code)>& choose) {
    if (key == platform::forms::kKeyEsc) {
        form.close();
        return;
    }
    if (key != platform::forms::kKeyEnter) return;
    auto& box = control(form, Picker::txtMesonero);
    // The number is read before the box is emptied below, and the callback finishes first, so the
    // box is cleared whether or not the choice was accepted.
    choose(waiterCodeOf(box.number()));
    box.setText("");
    box.setFocus();
}

WaiterChoice checkChosenWaiter(platform::forms::Form& form, const WaiterOnFile& waiter,
                               const platform::items::Item& regUsrPar) {
    // Tested before the password, so the waiter dialog never opens for a code that is going to be
    // refused.
    if (!waiter.found || waiter.deactivated) {
        form.showMessage(platform::text::cp(kWaiterNotAvailable), common::kMessageTitle,
                         platform::forms::kStyleExclamation);
        return WaiterChoice::Refused;
    }
    const int passwordSwitch =
        records::ConstRecordRef<records::Usuarios>(regUsrPar.view()).digit(records::Usuarios::waiterPassword);
    // Both conditions must hold. A waiter without a password is confirmed with no dialog even when
    // the user's switch is on.
    const bool ask = waiter.hasPassword &&
                     common::waiterPasswordAsked(passwordSwitch, common::WaiterPasswordRule::DigitNotZero);
    if (ask && !common::askWaiterPassword(form)) return WaiterChoice::NotConfirmed;
    return WaiterChoice::Confirmed;
}

}  // namespace forms::floor
