// frmCantidad (program FRMCANTIDAD): the quantity of the next product on the
// order keypad. An accepted quantity lies between 0.001 and 999; anything
// else typed becomes one unit, and an empty box or "Salir" also cancels the
// product being added (AGREGAR-PRODUCTO "NO"). "Quitar %" marks the next
// product's line as bearing no service. With the company's one-touch switch
// the first key accepts.
#pragma once

#include "formdefs/bind/frmCantidad.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::orderdialogs {

class FrmCantidad : public platform::forms::FormProgram<formdefs::bind::frmCantidad> {
public:
    static const platform::forms::EventTable<FrmCantidad> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmCantidad_Opened();
    void btnAcceso_Click(platform::forms::EventArgs& e);
    void btnBorrar_Click();
    void btnBorrarTodo_Click();
    void txtCantidad_KeyPress(platform::forms::EventArgs& e);
    void btnAceptar_Click();
    void btnQuitarPorcentaje_Click();
    void btnSalir_Click();

    void ASIGNARCANTIDAD();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    platform::items::Item cantidadDefecto_;
    platform::items::Item agregarProducto_;
    platform::items::Item quitarPorcentaje_;
    platform::items::Item regUsrPar_;
    platform::items::Item regEmpPar_;
};

}  // namespace forms::orderdialogs
