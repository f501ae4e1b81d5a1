#include "forms/floor/frmCambiarMesonero.h"

#include "forms/common/authorization.h"
#include "forms/common/campo_picture.h"
#include "forms/floor/waiter_change_caption.h"
#include "forms/floor/waiter_code.h"
#include "forms/floor/waiter_grid.h"
#include "platform/data/data_context.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/cp1252.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/record.h"

namespace forms::floor {

using platform::forms::kKeyEnter;
using platform::forms::kKeyEsc;
using platform::forms::kStyleExclamation;

using platform::forms::EventArgs;
using platform::forms::Ev;
using records::ConstRecordRef;
using records::Empresas;
using records::Usuarios;

void FrmCambiarMesonero::bindSharedItems(platform::forms::Context& context) {
    auto& items = context.service<platform::items::Registry>();
    namespace it = records::items;
    regEmpPar_ = items.bind(it::kRegEmpPar);
    regUsrPar_ = items.bind(it::kRegUsrPar);
    campo_ = items.bind(it::kCampo);
    tamanoCampo_ = items.bind(it::kTamanoCampo);
    mesoneroLectura_ = items.bind(it::kMesoneroLectura);
    mesoneroTraido_ = items.bind(it::kMesoneroTraido);
    items.bind(it::kAutorizacionMesonero);
}

void FrmCambiarMesonero::frmCambiarMesonero_Opened() {
    ctl(btnConsultar).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "BUSCAR.BMP"));

    const bool showCode = ConstRecordRef<Empresas>(regEmpPar_.view()).digit(Empresas::waiterCaptions) == 1;
    arregloMesoneros_ = fillWaiterGrid(form(), context().service<platform::data::DataContext>(), showCode,
                                       waiterChangeCaption);
    barTypedCodes(form(), ConstRecordRef<Usuarios>(regUsrPar_.view()).digit(Usuarios::noTypedCodes) == 1);
    ctl(txtMesonero).setFocus();
}

void FrmCambiarMesonero::mesonero_Click(EventArgs& e) {
    if (e.index < 1 || e.index > static_cast<int>(kWaiterButtons)) return;
    mesoneroAnterior_ = mesoneroLectura_.text();
    mesoneroLectura_.set(plainWaiterCode(arregloMesoneros_[static_cast<std::size_t>(e.index) - 1]));
    SELECCIONARMESONERO();
}

void FrmCambiarMesonero::txtMesonero_KeyPress(EventArgs& e) {
    if (e.key == kKeyEsc) {
        closeForm();
        return;
    }
    if (e.key != kKeyEnter) return;
    auto& box = ctl(txtMesonero);
    mesoneroAnterior_ = mesoneroLectura_.text();
    mesoneroLectura_.set(waiterCodeOf(box.number()));
    SELECCIONARMESONERO();
    box.setText("");
    box.setFocus();
}

void FrmCambiarMesonero::btnConsultar_Click() {
    lookUpWaiterIntoBox(form(), mesoneroTraido_);
}

void FrmCambiarMesonero::btnSalir_Click() { closeForm(); }

void FrmCambiarMesonero::SELECCIONARMESONERO() {
    const auto waiter = readWaiter(context().service<platform::data::DataContext>(), mesoneroLectura_.view());
    if (!waiter.found || waiter.deactivated) {
        showMessage(platform::text::cp(kWaiterNotAvailable), "QV", kStyleExclamation);
        mesoneroLectura_.set(mesoneroAnterior_);
        return;
    }
    const int passwordSwitch = ConstRecordRef<Usuarios>(regUsrPar_.view()).digit(Usuarios::waiterPassword);
    if (waiter.hasPassword && common::waiterPasswordAsked(passwordSwitch, common::WaiterPasswordRule::DigitNotZero) &&
        !common::askWaiterPassword(form()))
        mesoneroLectura_.set(mesoneroAnterior_);
    closeForm();
}

const platform::forms::EventTable<FrmCambiarMesonero> FrmCambiarMesonero::events = {
    {on::frmCambiarMesonero_Opened, &FrmCambiarMesonero::frmCambiarMesonero_Opened},
    {on::mesonero_Click, &FrmCambiarMesonero::mesonero_Click},
    {on::txtMesonero_KeyPress, &FrmCambiarMesonero::txtMesonero_KeyPress},
    {on::btnConsultar_Click, &FrmCambiarMesonero::btnConsultar_Click},
    {on::btnSalir_Click, &FrmCambiarMesonero::btnSalir_Click},
};

}  // namespace forms::floor

OSTREL_FORM_PROGRAM(forms::floor::FrmCambiarMesonero);
