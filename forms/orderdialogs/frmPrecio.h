// frmPrecio (program FRMPRECIO): a price typed on the order keypad (15
// characters, the comma key for the decimals; a point typed on a keyboard
// acts as the comma). "Aceptar" answers the price in PRECIO-LECTURA, its last
// 11 integer digits and first 2 decimals; "Salir" leaves the caller's value.
#pragma once

#include "formdefs/bind/frmPrecio.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::orderdialogs {

class FrmPrecio : public platform::forms::FormProgram<formdefs::bind::frmPrecio> {
public:
    static const platform::forms::EventTable<FrmPrecio> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmPrecio_Opened();
    void btnPrecio_Click(platform::forms::EventArgs& e);
    void btnBorrar_Click();
    void btnBorrarTodo_Click();
    void txtPrecio_KeyPress(platform::forms::EventArgs& e);
    void btnAceptar_Click();
    void btnSalir_Click();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    platform::items::Item precioLectura_;
};

}  // namespace forms::orderdialogs
