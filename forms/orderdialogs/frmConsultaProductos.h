// frmConsultaProductos (program FRMCONSULTAPRODUCTOS): the product search.
// Opened with VIENE-CON-ENTER "1" it searches at once (and at every search)
// for the order screen's typed text; otherwise it lists the first products
// in code order and searches for the text of its own box. A chosen row
// answers its code in PRODUCTO-TRAIDO; "Salir" answers blanks; Esc in the
// search box leaves the item as it was.
#pragma once

#include "formdefs/bind/frmConsultaProductos.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::orderdialogs {

struct ProductRow;

class FrmConsultaProductos : public platform::forms::FormProgram<formdefs::bind::frmConsultaProductos> {
public:
    static const platform::forms::EventTable<FrmConsultaProductos> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmConsultaProductos_Opened();
    void btnBuscar_Click();
    void btnAceptar_Click();
    void ListViewConsultaProductos_ItemChosen(platform::forms::EventArgs& e);
    void ListViewConsultaProductos_ColumnClick(platform::forms::EventArgs& e);
    void btnSalir_Click();
    void txtBusqueda_KeyPress(platform::forms::EventArgs& e);

    void EJECUTAFILTRO();
    void DEVUELVEPRODUCTO();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void show(const std::vector<ProductRow>& rows);
    platform::items::Item productoTraido_;
    platform::items::Item vieneConEnter_;
    platform::items::Item productoConEnter_;
    platform::items::Item reg07Par_;
    platform::items::Item regEmpPar_;
    platform::items::Item campo_;
    platform::items::Item tamanoCampo_;
};

}  // namespace forms::orderdialogs
