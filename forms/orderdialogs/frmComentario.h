// frmComentario (program FRMCOMENTARIO): a comment of up to 50 characters on
// an on-screen keyboard whose space key types "_". A key writes after the
// comment's last non-blank character; "Aceptar" (F10) refuses an empty comment
// and answers the text in PRODUCTO-COMENTARIO with every "_" a blank; "Salir"
// and Esc answer blanks.
#pragma once

#include "formdefs/bind/frmComentario.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::orderdialogs {

class FrmComentario : public platform::forms::FormProgram<formdefs::bind::frmComentario> {
public:
    static const platform::forms::EventTable<FrmComentario> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmComentario_Opened();
    void BtnComentario_Click(platform::forms::EventArgs& e);
    void btnCorregir_Click();
    void btnBorrarTodo_Click();
    void txtComentario_KeyPress(platform::forms::EventArgs& e);
    void btnAceptar_Click();
    void btnSalir_Click();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    platform::items::Item productoComentario_;
};

}  // namespace forms::orderdialogs
