// frmAutorizacion: the supervisor dialog of the authorization handshake.
// The asking form has put the operation's name in TIPO-AUTORIZACION and "NO"
// in AUTORIZACION; a supervisor types his access code on the keypad and
// accepts. A code whose user lends the right answers "SI" and the user's name
// in USUARIO-QUE-AUTORIZA; any other answer is a notice and the form closes.
// Salir, Esc and the close box leave every item as it was.
#pragma once

#include "formdefs/bind/frmAutorizacion.h"
#include "forms/access/keypad_box.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::access {

class FrmAutorizacion
    : public KeypadProcedures<FrmAutorizacion, platform::forms::FormProgram<formdefs::bind::frmAutorizacion>> {
public:
    static const platform::forms::EventTable<FrmAutorizacion> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmAutorizacion_Opened();

    // Identifies the typed code, answers and closes the form.
    void AUTORIZACION();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    platform::items::Item tipoAutorizacion_;
    platform::items::Item autorizacion_;
    platform::items::Item usuarioQueAutoriza_;
    platform::items::Item existeUsuario_;
};

}  // namespace forms::access
