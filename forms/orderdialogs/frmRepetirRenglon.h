// frmRepetirRenglon (program FRMREPETIRRENGLON): the number of the order line
// to enter again, keyed on the order keypad and answered in RENGLON-REPETIR;
// "000" for none (Salir, an empty box, 0, or a number no line can carry).
#pragma once

#include "formdefs/bind/frmRepetirRenglon.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::orderdialogs {

class FrmRepetirRenglon : public platform::forms::FormProgram<formdefs::bind::frmRepetirRenglon> {
public:
    static const platform::forms::EventTable<FrmRepetirRenglon> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmRepetirRenglon_Opened();
    void btnAcceso_Click(platform::forms::EventArgs& e);
    void btnBorrar_Click();
    void btnBorrarTodo_Click();
    void txtRenglon_KeyPress(platform::forms::EventArgs& e);
    void btnAceptar_Click();
    void btnSalir_Click();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    platform::items::Item renglonRepetir_;
};

}  // namespace forms::orderdialogs
