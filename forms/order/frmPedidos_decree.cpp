// frmPedidos: the decree-2602 re-tax of the table's order and the tax button
// that toggles it while the order has no customer.
#include "forms/common/sales/decree2602.h"
#include "forms/common/message_title.h"
#include "forms/common/shown_words.h"
#include "forms/order/frmPedidos.h"
#include "platform/forms/form.h"
#include "platform/forms/message.h"
#include "platform/text/fit.h"
#include "platform/values/field.h"
#include "records/empresas.h"
#include "records/items/order_entry.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::order {

using records::ConstRecordRef;
using records::Empresas;
using records::PedidosT;

common::DecreeFacts FrmPedidos::decreeFacts() const {
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    return {ConstRecordRef<records::Tasasiva>(regIvaPar_.view()), company.number(Empresas::decree2602AmountLimit),
            ConstRecordRef<PedidosT>(orderHeader_).number(PedidosT::subtotal),
            platform::values::digitOf(activa2602_.view().front()) == 1};
}

// The lines re-taxed together or not at all; a refusal is told once.
bool FrmPedidos::retax(common::DecreeWalk walk) {
    const auto outcome = common::retaxOrder(data(), mesaLectura_.view(), walk, decreeFacts());
    if (outcome.itemText) ivaDecreto2602_.set(*outcome.itemText);
    if (!outcome.refused) return true;
    if (outcome.told.empty()) return false;
    // A line gone or changed under the re-tax: the table's lock first.
    proveTableHeld();
    common::showWords(form(), outcome.told, common::kMessageTitle, platform::forms::kStyleStop);
    return false;
}

bool FrmPedidos::DECRETO2602() { return retax(common::DecreeWalk::Apply); }

bool FrmPedidos::DECRETO2602MOSTRAR() { return retax(common::DecreeWalk::Toggle); }

// The button toggles the rates only until a customer is on the order; from
// then on the customer's payment form decides.
void FrmPedidos::btnIva_Click() {
    if (platform::text::trimRight(ConstRecordRef<PedidosT>(orderHeader_).text(PedidosT::customerCode)).empty() &&
        DECRETO2602MOSTRAR())
        MOSTRARPEDIDO();
    focusProduct();
}

}  // namespace forms::order
