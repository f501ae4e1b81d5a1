// frmConsultaPrecios (program FRMCONSULTAPRECIOS): the price check, opened
// by name from the login, the floor plan and the order screen; it sets
// nothing that they read.
//
// A code (typed, keyed on the form's 42-key keyboard, where "ESPACIO" puts
// "_", or chosen in the product search) is looked up by its first 20
// characters exactly as they stand; MUESTRAPRODUCTO shows the name and the
// prices (price_check.h), or "Producto no existe o está desactivado!" and
// empty boxes. The keys write after the code's last non-blank character and
// "Corregir" blanks that character. PRODUCTOS is opened read-only for each
// look-up; a file that cannot be opened is logged and answered as a missing
// product.
#pragma once

#include "formdefs/bind/frmConsultaPrecios.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::orderdialogs {

class FrmConsultaPrecios : public platform::forms::FormProgram<formdefs::bind::frmConsultaPrecios> {
public:
    static const platform::forms::EventTable<FrmConsultaPrecios> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmConsultaPrecios_Opened();
    void txtCodigo_EntryCompleted();
    void txtCodigo_KeyPress(platform::forms::EventArgs& e);
    void BtnComentario_Click(platform::forms::EventArgs& e);
    void btnAceptar_Click();
    void btnCorregir_Click();
    void btnBorrarTodo_Click();
    void btnConsultar_Click();
    void btnSalir_Click();

    void MUESTRAPRODUCTO();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void clearShown();

    platform::items::Item regEmpPar_;
    platform::items::Item productoTraido_;
    platform::items::Item campo_;
    platform::items::Item tamanoCampo_;
};

}  // namespace forms::orderdialogs
