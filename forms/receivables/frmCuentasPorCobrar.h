// frmCuentasPorCobrar (program FRMCUENTASPORCOBRAR): one customer's
// receivables. The customer typed or looked up is checked against CLIENTES
// when the code box loses the focus; then every movement ("Todo") or the
// references that still carry a balance ("Deuda") are listed with their
// totals. "Pagos" hands a customer found by this opening's check to the
// selection of the document to pay; two buttons write the overdue-debt
// report and the account statement and start the viewer on them.
#pragma once

#include "formdefs/bind/frmCuentasPorCobrar.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::receivables {

class FrmCuentasPorCobrar : public platform::forms::FormProgram<formdefs::bind::frmCuentasPorCobrar> {
public:
    static const platform::forms::EventTable<FrmCuentasPorCobrar> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmCuentasPorCobrar_Opened();
    void txtCodigoCliente_KeyPress(platform::forms::EventArgs& e);
    void txtCodigoCliente_LostFocus();
    void btnConsultarCliente_Click();
    void Tipo_Click(platform::forms::EventArgs& e);
    void ListViewCxC_ColumnClick(platform::forms::EventArgs& e);
    void ListViewCxC_DblClick();
    void btnPagos_Click();
    void btnCuentaporCobrar_Click();
    void btnEstadodeCuentas_Click();
    void btnSalir_Click();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void MOSTRARMOVIMIENTO();
    void MOSTRARDEUDA();
    void writeScriptAndView(bool debt);

    platform::items::Item clienteTraido_;
    platform::items::Item existeRegistro_;
    platform::items::Item fechaSistema_;
    platform::items::Item regEmpPar_;
    platform::items::Item nombrePagador_;
    platform::items::Item campo_;
    platform::items::Item tamanoCampo_;
};

}  // namespace forms::receivables
