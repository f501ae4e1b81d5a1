// frmConsultaClientes (program FRMCONSULTACLIENTES): the customer look-up.
// Opens with the first customers in code order up to the desk's limit,
// searches the names for a text, and hands the chosen row's code back in
// CLIENTE-TRAIDO (12 characters as stored). "&Salir" answers 12 blanks; Esc
// in the search box closes without touching CLIENTE-TRAIDO; Esc elsewhere
// presses "&Salir". It changes no file.
#pragma once

#include "formdefs/bind/frmConsultaClientes.h"
#include "forms/payment/customer_search.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::payment {

class FrmConsultaClientes : public platform::forms::FormProgram<formdefs::bind::frmConsultaClientes> {
public:
    static const platform::forms::EventTable<FrmConsultaClientes> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmConsultaClientes_Opened();
    void ListViewConsultaClientes_Click();
    void ListViewConsultaClientes_DblClick();
    void ListViewConsultaClientes_ColumnClick(platform::forms::EventArgs& e);
    void btnAceptar_Click();
    void btnSalir_Click();
    void btnBuscar_Click();
    void txtBusqueda_KeyPress(platform::forms::EventArgs& e);

    // Returns the selected row's code and closes; nothing without a selection.
    void DEVUELVECLIENTE();

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    void bindSharedFiles(platform::forms::Context& context) override;

private:
    void showRow(const CustomerRow& row);

    platform::data::IndexedFile* customers_ = nullptr;  // the station's shared CLIENTES
    platform::items::Item clienteTraido_;
    platform::items::Item reg07Par_;
    platform::items::Item campo_;
    platform::items::Item tamanoCampo_;
};

}  // namespace forms::payment
