// The payment of receivables: the amount boxes, the keypad, the payment-form
// buttons and the totals of what was received.
#include <string>

#include "forms/common/sales/conversor.h"
#include "forms/common/keypad_dialog.h"
#include "forms/receivables/frmCancelacionCuentasPorCobrar.h"
#include "platform/forms/keys.h"
#include "platform/values/field.h"
#include "records/items/payment.h"

namespace forms::receivables {

using platform::forms::EventArgs;
using platform::forms::kKeyEnter;
using platform::forms::kKeyEsc;
using platform::values::Decimal;
using records::CuentasPorCobrar;
using records::items::MontoVueltoLec;

namespace {

constexpr int kCashType = 1;

void setIndex(platform::items::Item& item, int k) { platform::values::moveNumeric(Decimal{k, 0}, item.bytes(), {}); }

void setTotal(platform::items::Item& item, Decimal value) {
    records::RecordRef<MontoVueltoLec>(item.bytes()).move(MontoVueltoLec::amount, value);
}

Decimal totalOf(const platform::items::Item& item) {
    return records::ConstRecordRef<MontoVueltoLec>(item.view()).number(MontoVueltoLec::amount);
}

// "1234,50": the amount due as a box shows it, read back alike by the conversion.
std::string boxAmount(Decimal value) {
    std::string text = platform::values::toString(platform::values::rescale(value, 2));
    text[text.find('.')] = ',';
    return text;
}

}  // namespace

void FrmCancelacionCuentasPorCobrar::clearRow(int k) {
    work_.setText(CuentasPorCobrar::rowText(k), "");
    work_.move(CuentasPorCobrar::rowAmount(k), Decimal{});
    work_.setCode(CuentasPorCobrar::rowEnd(k), "000");
}

platform::forms::Control* FrmCancelacionCuentasPorCobrar::currentBox() {
    const int k = static_cast<int>(platform::values::wholePart(platform::values::readNumeric(indiceTexto_.view(), {})));
    return k >= 1 && k <= paymentForms_ ? &ctl(txtMonto, k) : nullptr;
}

void FrmCancelacionCuentasPorCobrar::btnNumero_Click(EventArgs& e) {
    auto* box = currentBox();
    if (!box) return;
    const std::string caption = ctl(btnNumero, e.index).caption();
    common::keypadKey(*box, common::kKeypadWindow, caption.empty() ? ' ' : caption.front());
}

void FrmCancelacionCuentasPorCobrar::btnBorrar_Click() {
    if (auto* box = currentBox()) common::keypadCorrect(*box, common::kKeypadWindow);
}

void FrmCancelacionCuentasPorCobrar::btnBorrarTodo_Click() {
    if (auto* box = currentBox()) common::keypadClearAll(*box);
}

// The whole amount due into box k, every other box emptied.
void FrmCancelacionCuentasPorCobrar::btnFormaPago_Click(EventArgs& e) {
    setIndex(indiceTexto_, e.index);
    for (int k = 1; k <= txtMonto.size; ++k) ctl(txtMonto, k).setText("");
    ctl(txtMonto, e.index).setText(boxAmount(amountDue()));
    ctl(txtMonto, e.index).setFocus();
}

void FrmCancelacionCuentasPorCobrar::txtMonto_KeyPress(EventArgs& e) {
    if (e.key == kKeyEnter) {
        if (e.index < paymentForms_) ctl(txtMonto, e.index + 1).setFocus();
        else ctl(btnAceptar).setFocus();
    } else if (e.key == kKeyEsc) {
        closeForm();
    }
}

void FrmCancelacionCuentasPorCobrar::txtMonto_GotFocus() { TOTALIZARRECIBIDO(); }

// The box that loses the focus is the one the keypad serves next; the keys
// give it the focus back themselves.
void FrmCancelacionCuentasPorCobrar::txtMonto_LostFocus(EventArgs& e) { setIndex(indiceTexto_, e.index); }

// Rows, total received, change, the totals by payment type and the three
// figures, from the boxes as they stand. Cash alone above the amount due
// gives change and drops every other box; what is left is then totalled
// again, so the total received never holds more than the rows.
void FrmCancelacionCuentasPorCobrar::TOTALIZARRECIBIDO() {
    const Decimal due = amountDue();
    for (auto& total : typeTotals_) setTotal(total, Decimal{});
    for (int k = 1; k <= CuentasPorCobrar::paymentRows; ++k) clearRow(k);
    Decimal received{};
    for (int k = 1; k <= paymentForms_; ++k) {
        const Decimal amount = platform::values::abs(
            common::convertAmountText(ctl(txtMonto, k).text(), coma_, literal_, cantidad_, common::kAmountPowerDigits));
        received = received + amount;
        work_.move(CuentasPorCobrar::rowAmount(k), work_.number(CuentasPorCobrar::rowAmount(k)) + amount);
        const int type = work_.digit(CuentasPorCobrar::rowType(k));
        if (type >= 1 && type <= static_cast<int>(typeTotals_.size()))
            setTotal(typeTotals_[static_cast<std::size_t>(type - 1)],
                     totalOf(typeTotals_[static_cast<std::size_t>(type - 1)]) + amount);
    }
    Decimal change{};
    const Decimal cash = totalOf(typeTotals_[kCashType - 1]);
    if (cash > due) {
        change = cash - due;
        for (int k = 2; k <= CuentasPorCobrar::paymentRows; ++k) clearRow(k);
        for (int k = 2; k <= txtMonto.size; ++k) ctl(txtMonto, k).setText("");
        for (std::size_t t = 1; t < typeTotals_.size(); ++t) setTotal(typeTotals_[t], Decimal{});
        received = work_.number(CuentasPorCobrar::rowAmount(1));
    }
    work_.move(CuentasPorCobrar::amountPaid, received);
    work_.move(CuentasPorCobrar::change, change);
    ctl(lblTotalRecibido).setNumber(received);
    ctl(lblVuelto).setNumber(change);
    const Decimal shortfall = due - received;
    ctl(lblFaltante).setNumber(shortfall > Decimal{} ? shortfall : Decimal{});
}

}  // namespace forms::receivables
