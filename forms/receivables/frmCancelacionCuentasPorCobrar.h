// frmCancelacionCuentasPorCobrar (program FRMCANCELACIONCUENTASPORCOBRAR):
// the payment of the receivable in ARREGLO-PAGO entry 1, for its whole
// amount, in up to nine payment forms of FORMASPAGO (code order). Amounts
// come by keyboard, by the keypad into the current box, or by a payment-form
// button (the whole amount due into its box). Every box that gets the focus
// totals again (TOTALIZARRECIBIDO); cash alone above the amount due gives
// change and drops the other forms. "Aceptar" totals first, refuses a
// shortfall, asks, and writes one "CA" movement; the form closes only after
// a written one.
#pragma once

#include "formdefs/bind/frmCancelacionCuentasPorCobrar.h"
#include "forms/receivables/payment_on_account.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"
#include "platform/values/decimal.h"
#include "records/cuentasporcobrar.h"
#include "records/record.h"

namespace forms::receivables {

class FrmCancelacionCuentasPorCobrar
    : public platform::forms::FormProgram<formdefs::bind::frmCancelacionCuentasPorCobrar> {
public:
    static const platform::forms::EventTable<FrmCancelacionCuentasPorCobrar> events;

    // The payment is written: a stopped station refuses the form.
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }

    void frmCancelacionCuentasPorCobrar_Opened();
    void btnNumero_Click(platform::forms::EventArgs& e);
    void btnBorrar_Click();
    void btnBorrarTodo_Click();
    void btnAceptar_Click();
    void btnSalir_Click();
    void btnFormaPago_Click(platform::forms::EventArgs& e);
    void txtMonto_KeyPress(platform::forms::EventArgs& e);
    void txtMonto_GotFocus();
    void txtMonto_LostFocus(platform::forms::EventArgs& e);

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void ACTUALIZADATOSCANCELACION();
    void TOTALIZARRECIBIDO();
    void clearRow(int k);
    platform::forms::Control* currentBox();
    platform::values::Decimal amountDue() const;
    OnAccountWritten writePayment(std::string& problem);

    platform::items::Item arregloPago_;
    platform::items::Item nombrePagador_;
    platform::items::Item clienteTraido_;
    platform::items::Item cajaGlobalExternal_;
    platform::items::Item fechaSistema_;
    platform::items::Item montoVueltoLec_;
    platform::items::Item indiceTexto_;
    platform::items::Item cantidad_;
    platform::items::Item coma_;
    platform::items::Item literal_;
    std::array<platform::items::Item, 6> typeTotals_;

    // The payment work area: rows, total received and change of the "CA".
    records::Record<records::CuentasPorCobrar> work_;
    int paymentForms_ = 0;  // boxes offered, 0..9
};

}  // namespace forms::receivables
