// Payment items: the amount entry, the payment totals by type and the answers
// the payment form hands to the forms it returns to.
//
//   ITEM                LENGTH  CONTENT
//   INDICE-TEXTO             2  the current amount box, 2 digits
//   MONTO-EFECTIVO-LEC      13  cash received (payment type 1)
//   MONTO-CHEQUE-LEC        13  cheques (type 2)
//   MONTO-DEBITO-LEC        13  debit card (type 3)
//   MONTO-CREDITO-LEC       13  credit card (type 4)
//   MONTO-BONO-LEC          13  food voucher (type 5)
//   MONTO-OTROS-LEC         13  other forms (type 6)
//   MONTO-DIVISA-LEC        13  foreign currency 1 (type 7) in local currency
//   MONTO-DIVISA2-LEC       13  foreign currency 2 (type 8) in local currency
//   MONTO-IGTF-LEC          13  the surcharges of the currency-1 rows
//   MONTO-VUELTO-LEC        13  the change given at the last payment (or change
//                               + tip + percentage by the desk's switch);
//                               thirteen zeros when there was none
//   INDICE-DIVISA1           2  the row of foreign currency 1, 2 digits
//   INDICE-DIVISA2           2  the row of foreign currency 2, 2 digits
//   DIVISAS1-MANUAL          2  "SI": the currency-1 box was typed in that
//                               currency and awaits conversion
//   DIVISAS2-MANUAL          2  the same for currency 2
//
// Every amount is 13 digits with 2 decimals, stored without sign. The amount
// entry's CANTIDAD, COMA and LITERAL are the product entry's
// (records/items/product_entry.h); DOCUMENTO-PAGADO and TIPO-FISCAL are the
// invoicing's (records/items/invoicing.h), REFERENCIA-07 the order entry's.
#pragma once

#include <array>
#include <string_view>

#include "records/items/conventions.h"

namespace records::items {

inline constexpr ItemDecl kIndiceTexto{"INDICE-TEXTO", 2};
inline constexpr ItemDecl kMontoEfectivoLec{"MONTO-EFECTIVO-LEC", 13};
inline constexpr ItemDecl kMontoChequeLec{"MONTO-CHEQUE-LEC", 13};
inline constexpr ItemDecl kMontoDebitoLec{"MONTO-DEBITO-LEC", 13};
inline constexpr ItemDecl kMontoCreditoLec{"MONTO-CREDITO-LEC", 13};
inline constexpr ItemDecl kMontoBonoLec{"MONTO-BONO-LEC", 13};
inline constexpr ItemDecl kMontoOtrosLec{"MONTO-OTROS-LEC", 13};
inline constexpr ItemDecl kMontoDivisaLec{"MONTO-DIVISA-LEC", 13};
inline constexpr ItemDecl kMontoDivisa2Lec{"MONTO-DIVISA2-LEC", 13};
inline constexpr ItemDecl kMontoIgtfLec{"MONTO-IGTF-LEC", 13};
inline constexpr ItemDecl kMontoVueltoLec{"MONTO-VUELTO-LEC", 13};
inline constexpr ItemDecl kIndiceDivisa1{"INDICE-DIVISA1", 2};
inline constexpr ItemDecl kIndiceDivisa2{"INDICE-DIVISA2", 2};
inline constexpr ItemDecl kDivisas1Manual{"DIVISAS1-MANUAL", 2};
inline constexpr ItemDecl kDivisas2Manual{"DIVISAS2-MANUAL", 2};

inline constexpr std::array paymentItems{kIndiceTexto,     kMontoEfectivoLec, kMontoChequeLec, kMontoDebitoLec,
                                         kMontoCreditoLec, kMontoBonoLec,     kMontoOtrosLec,  kMontoDivisaLec,
                                         kMontoDivisa2Lec, kMontoIgtfLec,     kMontoVueltoLec, kIndiceDivisa1,
                                         kIndiceDivisa2,   kDivisas1Manual,   kDivisas2Manual};
static_assert(validFamily(paymentItems));

// The payment totals by payment type 1 to 8, then the IGTF total.
inline constexpr std::array paymentTotals{kMontoEfectivoLec, kMontoChequeLec,  kMontoDebitoLec,
                                          kMontoCreditoLec,  kMontoBonoLec,    kMontoOtrosLec,
                                          kMontoDivisaLec,   kMontoDivisa2Lec, kMontoIgtfLec};

// MONTO-VUELTO-LEC: one amount.
struct MontoVueltoLec {
    using Layout = MontoVueltoLec;
    static constexpr std::string_view file = kMontoVueltoLec.name;
    static constexpr int length = 13;
    static constexpr auto keys = kNoKeys;

    static constexpr UnsignedField<MontoVueltoLec> amount{"amount", 0, 13, 2};

    // No change to show.
    static constexpr std::string_view none = "0000000000000";

    static constexpr auto fields = fieldList(amount);
};
static_assert(checkItemLayout<MontoVueltoLec>());
static_assert(MontoVueltoLec::none.size() == MontoVueltoLec::length);

}  // namespace records::items
