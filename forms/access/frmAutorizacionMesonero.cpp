#include "forms/access/frmAutorizacionMesonero.h"

#include "forms/access/keypad_box.h"
#include "forms/access/waiter_password.h"
#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/items/authorization.h"
#include "records/items/table_context.h"
#include "records/mesoneros.h"
#include "records/record.h"

namespace forms::access {

using platform::forms::kStyleExclamation;

namespace {

using namespace records::items;
using records::Mesoneros;

}  // namespace

void FrmAutorizacionMesonero::bindSharedItems(platform::forms::Context& context) {
    auto& items = context.service<platform::items::Registry>();
    mesoneroLectura_ = items.bind(kMesoneroLectura);
    autorizacionMesonero_ = items.bind(kAutorizacionMesonero);
}

void FrmAutorizacionMesonero::frmAutorizacionMesonero_Opened() {
    found_ = false;
    password_.clear();
    const auto waiter = common::findByKey<Mesoneros>(context().service<platform::data::DataContext>(),
                                                     mesoneroLectura_.view());
    if (waiter) {
        found_ = waiter->digit(Mesoneros::status) != 1;
        password_ = std::string(waiter->text(Mesoneros::password));
    }
    if (found_ && waiterHasNoPassword(password_)) {
        autorizacionMesonero_.set(kYes);
        closeForm();
        return;
    }
    ctl(txtClave).setFocus();
}

void FrmAutorizacionMesonero::AUTORIZACION() {
    if (!found_) showMessage("Mesonero no existe!", common::kMessageTitle, kStyleExclamation);
    else if (waiterPasswordMatches(ctl(txtClave).text(), password_)) autorizacionMesonero_.set(kYes);
    else showMessage("Clave mesonero incorrecta!", common::kMessageTitle, kStyleExclamation);
    closeForm();
}

const platform::forms::EventTable<FrmAutorizacionMesonero> FrmAutorizacionMesonero::events = {
    {on::frmAutorizacionMesonero_Opened, &FrmAutorizacionMesonero::frmAutorizacionMesonero_Opened},
    {on::btnAcceso_Click, &FrmAutorizacionMesonero::btnAcceso_Click},
    {on::txtClave_KeyPress, &FrmAutorizacionMesonero::txtClave_KeyPress},
    {on::btnBorrar_Click, &FrmAutorizacionMesonero::btnBorrar_Click},
    {on::btnBorrarTodo_Click, &FrmAutorizacionMesonero::btnBorrarTodo_Click},
    {on::btnAceptar_Click, &FrmAutorizacionMesonero::btnAceptar_Click},
    {on::btnSalir_Click, &FrmAutorizacionMesonero::btnSalir_Click},
};

}  // namespace forms::access

OSTREL_FORM_PROGRAM(forms::access::FrmAutorizacionMesonero);
