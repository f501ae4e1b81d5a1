// frmTecladoNumerico (program FRMTECLADONUMERICO): a product code keyed on the
// order keypad (15 characters, no comma key), answered in CODIGO-DEFECTO as it
// stands; "Salir" answers 15 blanks.
#pragma once

#include "formdefs/bind/frmTecladoNumerico.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::orderdialogs {

class FrmTecladoNumerico : public platform::forms::FormProgram<formdefs::bind::frmTecladoNumerico> {
public:
    static const platform::forms::EventTable<FrmTecladoNumerico> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmTecladoNumerico_Opened();
    void btnAcceso_Click(platform::forms::EventArgs& e);
    void btnBorrar_Click();
    void btnBorrarTodo_Click();
    void txtCodigo_KeyPress(platform::forms::EventArgs& e);
    void btnAceptar_Click();
    void btnSalir_Click();

    void ASIGNARCODIGO();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    platform::items::Item codigoDefecto_;
};

}  // namespace forms::orderdialogs
