// Loading the bill: the header by kind of bill, its customer, the payment
// forms into rows, buttons and boxes, the first total and the pole display.
#include <algorithm>
#include <string>

#include "forms/common/message_title.h"
#include "forms/common/printing/pole_display.h"
#include "forms/common/record_access.h"
#include "forms/payment/frmCancelacion.h"
#include "forms/payment/item_values.h"
#include "platform/data/data_context.h"
#include "platform/forms/form.h"
#include "platform/forms/message.h"
#include "platform/log/log.h"
#include "platform/paths/paths.h"
#include "platform/run/command_runner.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "records/cajas.h"
#include "records/clientes.h"
#include "records/empresas.h"
#include "records/formaspago.h"
#include "records/mesas.h"
#include "records/payment_row.h"
#include "records/usuarios.h"

namespace forms::payment {

using platform::forms::kStyleExclamation;
using platform::values::wholePart;
using records::Cajas;
using records::Clientes;
using records::ConstRecordRef;
using records::FacturasT;
using records::FormasPago;
using records::PaymentRow;
using records::PedidosT;
using records::RecordRef;

namespace {

std::string number(std::string_view digits) {
    return std::to_string(wholePart(platform::values::readNumeric(digits, {})));
}

}  // namespace

std::span<char> FrmCancelacion::rowBytes(int n) {
    if (isDocument())
        return document_.mutableBytes().subspan(static_cast<std::size_t>(FacturasT::paymentRow(n).offset),
                                                PaymentRow::length);
    return order_.mutableBytes().subspan(static_cast<std::size_t>(PedidosT::paymentRow(n).offset), PaymentRow::length);
}

int FrmCancelacion::rowType(int n) const {
    const std::string_view bytes = isDocument() ? document_.bytes() : order_.bytes();
    const int at = isDocument() ? FacturasT::paymentRow(n).offset : PedidosT::paymentRow(n).offset;
    return ConstRecordRef<PaymentRow>(bytes.substr(static_cast<std::size_t>(at), PaymentRow::length))
        .digit(PaymentRow::type);
}

// Cleared rows: zero digits, and the fiscal code blank in a document, "00"
// in an order; the spare byte stays.
void FrmCancelacion::clearRows() {
    for (int n = 1; n <= records::kPaymentRows; ++n) {
        RecordRef<PaymentRow> row(rowBytes(n));
        row.setDigit(PaymentRow::type, 0);
        row.setCode(PaymentRow::paymentForm, "000");
        row.setDigit(PaymentRow::surchargeFlag, 0);
        row.setText(PaymentRow::fiscalCode, isDocument() ? "  " : "00");
        std::fill_n(rowBytes(n).begin() + PaymentRow::surchargePercentage.offset,
                    PaymentRow::surchargePercentage.length, '0');
        row.move(PaymentRow::surchargeAmount, Decimal{0, 2});
        row.move(PaymentRow::amountPaid, Decimal{0, 2});
    }
}

bool FrmCancelacion::readHeader() {
    const auto& data = context().service<platform::data::DataContext>();
    if (isDocument()) {
        auto found = common::findByKey<FacturasT>(data, documentoACancelar_.view());
        if (found.record) document_ = *found.record;
        return found.record.has_value();
    }
    auto found = common::findByKey<PedidosT>(data, mesaLectura_.view());
    if (found.record) order_ = *found.record;
    return found.record.has_value();
}

void FrmCancelacion::ACTUALIZADATOSCANCELACION() {
    setItemAmount(montoVuelto_, Decimal{0, 2});
    // Nothing of an earlier bill stays in the record area.
    if (isDocument()) document_.clear();
    else order_.clear();
    clearRows();
    loaded_ = readHeader();
    if (!loaded_) {
        // Gone: another station's work, maybe on a table this one lost.
        proveTableHeld();
        showMessage(platform::text::cp(isDocument() ? "Factura título no existe!" : "Pedido título no existe!"),
                    common::kMessageTitle, kStyleExclamation);
        formasPago_ = 0;
        return;
    }
    showHeader();
    loadPaymentForms();
    if (ConstRecordRef<records::Mesas>(reg08Par_.view()).digit(records::Mesas::noSettleQuestion) == 1)
        box(1).setText(boxText(billFacts().total));
    box(1).setFocus();
    setItemIndex(indiceTexto_, 1);
    TOTALIZARRECIBIDO();
    const ConstRecordRef<records::Empresas> company(regEmpPar_.view());
    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    if (common::poleDisplayInUse(company, desk, configuracionLocal_.view())) {
        const std::string_view total = isDocument() ? document_.bytesOf(FacturasT::total)
                                                    : order_.bytesOf(PedidosT::total);
        common::IMPRIMETOTALVISOR(form(), context().service<platform::data::StationPaths>(), total);
    }
    const ConstRecordRef<records::Usuarios> user(regUsrPar_.view());
    ctl(btnCuentasPorCobrar).setVisible(user.digit(records::Usuarios::noReceivables) != 1);
}

void FrmCancelacion::showHeader() {
    std::string_view customer;
    if (isDocument()) {
        ctl(lblCaja).setText(number(document_.bytesOf(FacturasT::issuingDesk)));
        ctl(lblConsecutivo).setText(number(document_.bytesOf(FacturasT::documentNumber)));
        customer = document_.text(FacturasT::customerCode);
        ctl(lblMesa).setText(document_.text(FacturasT::tableCode));
    } else {
        ctl(lblCaja).setText("0");
        ctl(lblConsecutivo).setText("0");
        customer = order_.text(PedidosT::customerCode);
        ctl(lblMesa).setText(order_.text(PedidosT::tableCode));
    }
    ctl(lblRif).setText(customer);
    showCustomer(customer);
    const BillFacts bill = billFacts();
    ctl(lblTotalFactura).setNumber(platform::values::abs(bill.total));
    ctl(lblPorcentaje).setNumber(platform::values::abs(bill.percentageAmount));
}

// A customer not on file shows blank name and address, without a word.
void FrmCancelacion::showCustomer(std::string_view code) {
    RecordRef<Clientes> area(customers_->area());
    std::string name, address;
    if (customers_->open(platform::data::OpenMode::ReadOnly).ok()) {
        const auto found = common::findByKey<Clientes>(*customers_, code);
        (void)customers_->close();
        if (found.record) {
            name = std::string(found.record->text(Clientes::customerName));
            address = std::string(found.record->text(Clientes::address));
        }
    }
    area.setText(Clientes::customerCode, code);
    area.setText(Clientes::customerName, name);
    area.setText(Clientes::address, address);
    ctl(lblCliente).setText(name);
    ctl(lblDireccion).setText(address);
}

// The payment forms in code order fill rows, buttons and boxes 1 to 9; a
// tenth is logged and left out. The count and the currency rows restart here.
void FrmCancelacion::loadPaymentForms() {
    formasPago_ = 0;
    setItemIndex(indiceDivisa1_, 0);
    setItemIndex(indiceDivisa2_, 0);
    common::OpenFile forms(context().service<platform::data::DataContext>(), FormasPago::file);
    if (!forms.ok()) return;
    common::KeyOrder<FormasPago> browse(forms.file(), "000");
    while (auto form = browse.next()) {
        if (formasPago_ == kBoxes) {
            platform::log::warning("FORMASPAGO: forma de pago " + std::string(form->text(FormasPago::paymentFormCode)) +
                                   " pasa de nueve, no se carga");
            break;
        }
        const int n = ++formasPago_;
        RecordRef<PaymentRow> row(rowBytes(n));
        row.setCode(PaymentRow::paymentForm, form->text(FormasPago::paymentFormCode));
        row.setDigit(PaymentRow::type, form->digit(FormasPago::paymentType));
        row.setDigit(PaymentRow::surchargeFlag, form->digit(FormasPago::surchargeFlag));
        std::string percentage = "0" + std::string(form->bytesOf(FormasPago::surchargePercentage));
        std::copy(percentage.begin(), percentage.end(), rowBytes(n).begin() + PaymentRow::surchargePercentage.offset);
        row.setText(PaymentRow::fiscalCode, form->text(FormasPago::fiscalCode));
        const int type = form->digit(FormasPago::paymentType);
        if (type == PaymentRow::currency1) setItemIndex(indiceDivisa1_, n);
        if (type == PaymentRow::currency2) setItemIndex(indiceDivisa2_, n);
        ctl(btnFormaPago, n).setCaption(form->text(FormasPago::paymentFormName));
        ctl(btnFormaPago, n).setVisible(true);
        box(n).setVisible(true);
    }
}

}  // namespace forms::payment
