#include "forms/access/frmAutorizacion.h"

#include "forms/access/keypad_box.h"
#include "forms/access/supervisor_answer.h"
#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/items/authorization.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::access {

using platform::forms::kStyleExclamation;

namespace {

using namespace records::items;

}  // namespace

void FrmAutorizacion::bindSharedItems(platform::forms::Context& context) {
    auto& items = context.service<platform::items::Registry>();
    tipoAutorizacion_ = items.bind(kTipoAutorizacion);
    autorizacion_ = items.bind(kAutorizacion);
    usuarioQueAutoriza_ = items.bind(kUsuarioQueAutoriza);
    existeUsuario_ = items.bind(kExisteUsuario);
}

void FrmAutorizacion::frmAutorizacion_Opened() { ctl(txtClave).setFocus(); }

void FrmAutorizacion::AUTORIZACION() {
    // USUARIOS is open for reading only while the code (and its link) is read.
    common::OpenFile usuarios(context().service<platform::data::DataContext>(), records::Usuarios::file);
    const UserReader read = [&](std::string_view code) -> std::optional<std::string> {
        if (!usuarios.ok()) return std::nullopt;  // missing (a failed open ended the operation)
        const auto user = common::findByKey<records::Usuarios>(usuarios.file(), code);
        if (!user) return std::nullopt;
        return std::string(user->bytes());
    };
    const SupervisorAnswer answer = answerSupervisor(ctl(txtClave).text(), tipoAutorizacion_.view(), read);
    usuarios.close();

    existeUsuario_.set(answer.outcome == SupervisorOutcome::NoSuchUser ? kUserNotFound : kUserFound);
    usuarioQueAutoriza_.set(answer.authorizer);
    switch (answer.outcome) {
        case SupervisorOutcome::Granted: autorizacion_.set(kYes); break;
        case SupervisorOutcome::NotAuthorized:
            showMessage("Usuario no autorizado!", common::kMessageTitle, kStyleExclamation);
            break;
        case SupervisorOutcome::NoSuchUser:
            showMessage("Usuario no existe!", common::kMessageTitle, kStyleExclamation);
            break;
    }
    closeForm();
}

const platform::forms::EventTable<FrmAutorizacion> FrmAutorizacion::events = {
    {on::frmAutorizacion_Opened, &FrmAutorizacion::frmAutorizacion_Opened},
    {on::btnAcceso_Click, &FrmAutorizacion::btnAcceso_Click},
    {on::txtClave_KeyPress, &FrmAutorizacion::txtClave_KeyPress},
    {on::btnBorrar_Click, &FrmAutorizacion::btnBorrar_Click},
    {on::btnBorrarTodo_Click, &FrmAutorizacion::btnBorrarTodo_Click},
    {on::btnAceptar_Click, &FrmAutorizacion::btnAceptar_Click},
    {on::btnSalir_Click, &FrmAutorizacion::btnSalir_Click},
};

}  // namespace forms::access

OSTREL_FORM_PROGRAM(forms::access::FrmAutorizacion);
