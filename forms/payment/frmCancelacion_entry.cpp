// Amount entry: the keypad, "Corregir" and "Borrar Todo", the payment
// buttons, "Enter", the boxes' keys and focus, and the totalling that follows
// every change.
#include <string>

#include "forms/common/keypad.h"
#include "forms/common/keypad_dialog.h"
#include "forms/common/message_title.h"
#include "forms/payment/frmCancelacion.h"
#include "forms/payment/item_values.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "platform/values/field.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/items/customers.h"
#include "records/payment_row.h"

namespace forms::payment {

using platform::forms::kStyleExclamation;
using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;
using records::PaymentRow;

namespace {
using platform::forms::kKeyEnter;
using platform::forms::kKeyEsc;

CompanyFacts companyFacts(ConstRecordRef<Empresas> company) {
    CompanyFacts c;
    c.factor1 = company.number(Empresas::currency1ExchangeFactor);
    // The currency-2 factor carries a sign in its last byte.
    c.factor2 = platform::values::readNumeric(company.bytesOf(Empresas::currency2ExchangeFactor), {2, true});
    c.reference = company.number(Empresas::referenceValue);
    c.addend = company.number(Empresas::equivalentAdjustment);
    // Only the digit 1 turns a switch on; 0 or any other digit counts as off.
    c.currency1Shown = company.digit(Empresas::currency1EquivalentShown) == 1;
    c.referenceShown = company.digit(Empresas::referenceEquivalentShown) == 1;
    c.currenciesShown = company.digit(Empresas::currency1PricesAndAmounts) == 1;
    return c;
}
}  // namespace

platform::forms::Control& FrmCancelacion::box(int n) { return ctl(txtMonto, n); }

// The current box, 0 when INDICE-TEXTO names none of the nine.
int FrmCancelacion::currentBox() const {
    const int n = itemIndex(indiceTexto_);
    return n >= 1 && n <= kBoxes ? n : 0;
}

void FrmCancelacion::focusCurrentBox() {
    // With no current box the focus stays where it is.
    if (const int n = currentBox()) box(n).setFocus();
}

// A box read as the totalling reads it, through COMA, LITERAL and CANTIDAD.
Decimal FrmCancelacion::readBox(int n) {
    // The three shared items are left holding the last box read, so a caller that reads several
    // boxes in turn finds only the final one in them. The next totalling sets the amount item back
    // to zero.
    const Decimal amount = boxAmount(box(n).text());
    coma_.set(",");
    literal_.set(box(n).text());
    setItemAmount(cantidad_, amount);
    return amount;
}

// Gathers boxes, marks and header facts, lets the free function of the same name do the
// arithmetic, then spreads its result over the header, shared items, boxes and labels. The
// calculation gets all its input through the arguments, so whatever it must know has to be put in
// entry first.
void FrmCancelacion::TOTALIZARRECIBIDO() {
    EntryFacts entry;
    entry.count = formasPago_;
    for (int n = 1; n <= kBoxes; ++n) entry.boxes[static_cast<std::size_t>(n - 1)] = box(n).text();
    // The texts left by the previous totalling go along with the current ones, so the calculation
    // can tell which boxes have changed since.
    entry.lastTotalled = lastTotalled_;
    entry.manual1 = itemYes(divisas1Manual_);
    entry.manual2 = itemYes(divisas2Manual_);
    // A box beyond the payment forms in use counts as none: with 5 forms loaded, an index of 7
    // gives 0.
    auto named = [this](const platform::items::Item& index) {
        const int n = itemIndex(index);
        return n >= 1 && n <= formasPago_ ? n : 0;
    };
    entry.currency1Box = named(indiceDivisa1_);
    entry.currency2Box = named(indiceDivisa2_);
    entry.changeWithTipAndPercentage = ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::changeSource) == 1;

    const TotallingResult r = forms::payment::TOTALIZARRECIBIDO(
        billFacts(), companyFacts(ConstRecordRef<Empresas>(regEmpPar_.view())), entry);
    putBillFacts(r.bill);
    setItemAmount(cantidad_, Decimal{0, 2});
    // Only boxes for which the result carries a text are rewritten; the others keep what was
    // typed.
    for (int n = 1; n <= kBoxes; ++n)
        if (const auto& text = r.boxes[static_cast<std::size_t>(n - 1)]) box(n).setText(*text);
    for (std::size_t t = 0; t < totals_.size(); ++t) setItemAmount(totals_[t], r.totals[t]);
    setItemAmount(montoVuelto_, r.vueltoLec);
    const Labels& l = r.labels;
    // The label shows the size without the sign, so -5.00 appears as 5.00, while the header keeps
    // the value from r.bill.
    ctl(lblTotalRecibido).setNumber(platform::values::abs(l.totalRecibido));
    ctl(lblVuelto).setNumber(l.vuelto);
    ctl(lblPropina).setNumber(l.propina);
    ctl(lblVueltoMasPropina).setNumber(l.vueltoMasPropina);
    ctl(lblVueltoPropinaPorcentaje).setNumber(l.vueltoPropinaPorcentaje);
    ctl(lblIgtf).setNumber(l.igtf);
    ctl(lblTotalPagar).setNumber(l.totalPagar);
    if (l.vr) ctl(lblVR).setNumber(*l.vr);
    ctl(lblFaltante).setNumber(l.faltante);
    // This procedure hides the currency labels but does not show them again.
    if (l.hideCurrencyLabels)
        for (auto name : {EtiDivisas1, lblDivisas1, EtiDivisas2, lblDivisas2}) ctl(name).setVisible(false);
    if (l.divisas1) ctl(lblDivisas1).setNumber(*l.divisas1);
    if (l.divisas2) ctl(lblDivisas2).setNumber(*l.divisas2);
    // A manual mark counts for one totalling only. If it stayed, the next change in another box
    // would be totalled as if the foreign amount had just been entered again.
    setItemYes(divisas1Manual_, false);
    setItemYes(divisas2Manual_, false);
    // Read back from the boxes after the rewriting above, so texts set by the totalling itself do
    // not look like changes next time.
    for (int n = 1; n <= kBoxes; ++n) lastTotalled_[static_cast<std::size_t>(n - 1)] = box(n).text();
    for (const std::string& line : r.logs) platform::log::warning("frmCancelacion: " + line);
    // Refusals are told last, when header, items, labels and boxes already agree with each other.
    for (std::string_view refusal : r.refusals)
        showMessage(platform::text::cp(refusal), common::kMessageTitle, kStyleExclamation);
}

// Clears the surcharges on both headers, whichever is in use, and empties the boxes. The amounts
// paid are left to the totalling at the end, which writes the rows through putBillFacts.
void FrmCancelacion::LIMPIARTODO() {
    for (int n = 1; n <= kRows; ++n) {
        records::RecordRef<PaymentRow>(
            document_.mutableBytes().subspan(static_cast<std::size_t>(records::FacturasT::paymentRow(n).offset),
                                             PaymentRow::length))
            .move(PaymentRow::surchargeAmount, Decimal{0, 2});
        records::RecordRef<PaymentRow>(
            order_.mutableBytes().subspan(static_cast<std::size_t>(records::PedidosT::paymentRow(n).offset),
                                          PaymentRow::length))
            .move(PaymentRow::surchargeAmount, Decimal{0, 2});
        // The loop runs over the header's rows, and the test keeps it from asking for a box beyond
        // the last one.
        if (n <= kBoxes) box(n).setText("");
    }
    setItemAmount(totals_[kTypes], Decimal{0, 2});
    focusCurrentBox();
    TOTALIZARRECIBIDO();
    // Lets the next btnEnter_Click total again.
    enterAplicado_ = false;
}

void FrmCancelacion::btnNumero_Click(platform::forms::EventArgs& e) {
    if (const int n = currentBox()) {
        const char key = common::keypadKeyCharacter(e.index, ctl(btnNumero, e.index).caption());
        box(n).setText(common::keypadPlaceByBlanks(box(n).text(), key));
    }
    // Tells btnBorrar_Click that the text came from the screen keypad. The digit alone does not
    // total; that waits for Enter, a correction or the loss of focus.
    tecladoPantalla_ = true;
    focusCurrentBox();
}

void FrmCancelacion::btnBorrar_Click() {
    if (const int n = currentBox()) box(n).setText(common::keypadRemoveByCount(box(n).text(), tecladoPantalla_));
    TOTALIZARRECIBIDO();
    enterAplicado_ = false;
    focusCurrentBox();
}

void FrmCancelacion::btnBorrarTodo_Click() { LIMPIARTODO(); }

// Box n becomes the current box; with the company's switch a button other
// than the first empties the other boxes (but the currency-1 ones) and fills
// its own with what is still due, in local currency.
void FrmCancelacion::btnFormaPago_Click(platform::forms::EventArgs& e) {
    const int n = e.index;
    setItemYes(divisas1Manual_, false);
    setItemYes(divisas2Manual_, false);
    // Set before the work below, since focusCurrentBox at the end goes by this index.
    setItemIndex(indiceTexto_, n);
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    if (company.digit(Empresas::amountDueOnPaymentButtons) == 1 && n > 1) {
        // Box n is emptied too unless it is a currency-1 box, so its old amount does not reduce
        // what is due. Box 1 is kept and counted through first.
        for (int i = 2; i <= kBoxes; ++i)
            if (rowType(i) != PaymentRow::currency1) box(i).setText("");
        const Decimal first = readBox(1);
        Decimal otherCurrency1{0, 2};
        // A currency-1 box that was itself chosen is skipped, because its amount is about to be
        // replaced.
        for (int i = 2; i <= kBoxes; ++i)
            if (i != n && rowType(i) == PaymentRow::currency1) otherCurrency1 = otherCurrency1 + readBox(i);
        const int c2 = itemIndex(indiceDivisa2_);
        const Decimal currency2 = c2 >= 1 && c2 <= kBoxes ? readBox(c2) : Decimal{0, 2};
        // The bill and the shared total are still those of the previous totalling, so this must
        // come before the call below. A due of 0.00 or less, such as -3.50 after an overpayment,
        // fills nothing.
        const Decimal due = amountDue(billFacts().total, itemAmount(totals_[kTypes]), first, otherCurrency1, currency2);
        if (due > Decimal{0, 2}) box(n).setText(boxText(due));
    }
    tecladoPantalla_ = false;
    TOTALIZARRECIBIDO();
    focusCurrentBox();
}

// Marks a foreign amount typed into the current box; totals once between clears.
void FrmCancelacion::btnEnter_Click() {
    if (const int n = currentBox()) {
        // The row's type is trusted only for boxes within the payment forms loaded.
        if (n <= formasPago_ && rowType(n) == PaymentRow::currency1) {
            setItemIndex(indiceDivisa1_, n);
            setItemYes(divisas1Manual_, true);
        }
        if (itemIndex(indiceDivisa2_) == n) setItemYes(divisas2Manual_, true);
    }
    // The first press totals; further presses only set the marks until a correction or a clearing
    // resets the flag.
    if (!enterAplicado_) {
        enterAplicado_ = true;
        TOTALIZARRECIBIDO();
    }
}

void FrmCancelacion::txtMonto_KeyPress(platform::forms::EventArgs& e) {
    // Taken from the event and not from INDICE-TEXTO, which follows the focus. Enter in box 3 of 5
    // moves the focus to box 4, yet the marks below must concern box 3.
    const int n = e.index;
    // In character order this range holds the comma, minus, point, slash and the ten digits, so
    // typing an amount on the keyboard ends the keypad mode.
    if (e.key >= ',' && e.key <= '9') tecladoPantalla_ = false;
    if (e.key == kKeyEnter) {
        // The last box in use hands the focus to "Aceptar".
        if (formasPago_ > n) box(n + 1).setFocus();
        else ctl(btnAceptar).setFocus();
        if (rowType(n) == PaymentRow::currency1) {
            setItemIndex(indiceDivisa1_, n);
            setItemYes(divisas1Manual_, true);
        }
        if (itemIndex(indiceDivisa2_) == n) setItemYes(divisas2Manual_, true);
        TOTALIZARRECIBIDO();
    } else if (e.key == kKeyEsc) {
        closeForm();
    }
}

// Keeps the keypad, the correction and the Enter button working on the box the cashier last
// entered.
void FrmCancelacion::txtMonto_GotFocus(platform::forms::EventArgs& e) { setItemIndex(indiceTexto_, e.index); }

// A currency box is totalled only once its amount is marked and converted.
void FrmCancelacion::txtMonto_LostFocus(platform::forms::EventArgs& e) {
    if (rowType(e.index) == PaymentRow::currency1 || itemIndex(indiceDivisa2_) == e.index) return;
    TOTALIZARRECIBIDO();
}

// The customer form for the bill, then the bill again with its customer.
void FrmCancelacion::btnDatosCliente_Click() {
    // A table lost meanwhile is told before the cashier types a customer in vain.
    tellIfTableLost();
    // The items are set before the customer form opens. An order leaves the document number item
    // untouched, and both kinds are written eight characters long, padded with blanks.
    if (isDocument()) {
        actualizacionCliente_.set("FACTURA ");
        documentoFiscal_.set(document_.key());
    } else {
        actualizacionCliente_.set("PEDIDO  ");
    }
    openForm(programs::FRMDATOSCLIENTE);
    ACTUALIZADATOSCANCELACION();
}

}  // namespace forms::payment
