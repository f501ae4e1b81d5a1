// Receivables items: the hand-off from the selection of a receivable to the
// payment of receivables.
//
//   ITEM            LENGTH  CONTENT
//   ARREGLO-PAGO     10100  the receivables chosen for payment: three parallel
//                           tables of 100 entries, entry i (1..100):
//                             REFERENCIA-PAGO  at 8(i-1), 8 digits, the document
//                             MONTO-PAGO       at 800 + 13(i-1), 13 digits with
//                                              2 decimals, unsigned, its balance
//                             DESCRIPCION-PAGO at 2100 + 80(i-1), 80 characters:
//                                              30 of its description, 50 blanks
//                           an empty entry holds "00000000", zeros and blanks;
//                           the payment takes entry 1
//   NOMBREPAGADOR       80  the payer's name, as the receivables form shows it
//
// CLIENTE-TRAIDO (records/items/customers.h) carries the customer,
// CAJA-GLOBAL-EXTERNAL (records/items/closing.h) the desk of the payment.
#pragma once

#include <array>
#include <string_view>

#include "records/items/conventions.h"

namespace records::items {

inline constexpr ItemDecl kArregloPago{"ARREGLO-PAGO", 10100};
inline constexpr ItemDecl kNombrePagador{"NOMBREPAGADOR", 80};

inline constexpr std::array receivablesItems{kArregloPago, kNombrePagador};
static_assert(validFamily(receivablesItems));

struct ArregloPago;

namespace arreglo_pago_layout {
constexpr int entries = 100;
constexpr CodeField<ArregloPago> reference(int i) { return {"REFERENCIA-PAGO", 8 * (i - 1), 8}; }
constexpr UnsignedField<ArregloPago> amount(int i) { return {"MONTO-PAGO", 800 + 13 * (i - 1), 13, 2}; }
constexpr TextField<ArregloPago> description(int i) { return {"DESCRIPCION-PAGO", 2100 + 80 * (i - 1), 80}; }
constexpr auto allFields() {
    std::array<FieldInfo, entries * 3> all{};
    for (int i = 1; i <= entries; ++i) {
        const auto at = static_cast<std::size_t>(3 * (i - 1));
        all[at] = reference(i);
        all[at + 1] = amount(i);
        all[at + 2] = description(i);
    }
    return all;
}
}  // namespace arreglo_pago_layout

struct ArregloPago {
    using Layout = ArregloPago;
    static constexpr std::string_view file = kArregloPago.name;
    static constexpr int length = 10100;
    static constexpr auto keys = kNoKeys;

    static constexpr int entries = arreglo_pago_layout::entries;
    static constexpr int descriptionShown = 30;

    // Entry i, 1..100.
    static constexpr CodeField<ArregloPago> reference(int i) { return arreglo_pago_layout::reference(i); }
    static constexpr UnsignedField<ArregloPago> amount(int i) { return arreglo_pago_layout::amount(i); }
    static constexpr TextField<ArregloPago> description(int i) { return arreglo_pago_layout::description(i); }

    static constexpr auto fields = arreglo_pago_layout::allFields();
};
static_assert(checkItemLayout<ArregloPago>());

}  // namespace records::items
