// frmCancelaCuentasPorCobrar (program FRMCANCELACUENTASPORCOBRAR): the choice
// of the one document of CLIENTE-TRAIDO to pay. Lists the customer's
// references with a balance; choosing a row that owes something hands its
// reference, whole balance and description to ARREGLO-PAGO entry 1, opens the
// payment of receivables and closes when that form has closed, whatever
// happened there. A row in credit is no choice. No amount is typed here.
#pragma once

#include "formdefs/bind/frmCancelaCuentasPorCobrar.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::receivables {

class FrmCancelaCuentasPorCobrar : public platform::forms::FormProgram<formdefs::bind::frmCancelaCuentasPorCobrar> {
public:
    static const platform::forms::EventTable<FrmCancelaCuentasPorCobrar> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmCancelaCuentasPorCobrar_Opened();
    void ListViewCxC_ItemChosen();
    void ListViewCxC_ColumnClick(platform::forms::EventArgs& e);
    void btnSalir_Click();
    void btnAceptar_Click();
    void ListReferencias_DblClick();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void MOSTRARDEUDA();
    void AGREGAREFERENCIA();
    void LIMPIAARREGLO();

    platform::items::Item clienteTraido_;
    platform::items::Item nombrePagador_;
    platform::items::Item arregloPago_;
    platform::items::Item campo_;
    platform::items::Item tamanoCampo_;
    int contadorReferencias_ = 0;  // CONTADOR-REFERENCIAS
};

}  // namespace forms::receivables
