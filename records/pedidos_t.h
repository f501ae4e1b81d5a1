// PEDIDOS-T: the headers of the open orders, one per table.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active; "A" or "*" read as absent)
//        1    20  table code (primary key)
//       21     3  waiter code (key 2, duplicates)
//       24    13  subtotal, signed, 2 decimals: the sum of the line amounts
//       37    13  service, signed, 2 decimals
//       50    13  tax, signed, 2 decimals
//       63    13  order total, signed, 2 decimals: subtotal + service + tax
//       76    13  exempt base: lines whose rate is not above zero
//       89    13  taxable base: lines whose rate is above zero
//      102     3  service percentage, signed, whole percent
//      105    12  customer code (a CLIENTES code; blank: none)
//      117     8  time the header was created, HHMMSScc (the open-table
//                 list, the pre-bill file name and the transfers read it)
//      125     1  mark carried to the document and back on reopening
//      126     1  pre-bill flag: "N" when the order starts, "S" once printed
//      127     1  payment row 1: payment type; ten rows of 40 bytes from
//                 here, each laid out as records/payment_row.h says
//      527    13  amount received, unsigned, 2 decimals
//      540    13  change given, unsigned, 2 decimals
//      553    13  tip, unsigned, 2 decimals
//      566     1  decree payment form: "1" electronic, "2" cash, "0" none
//      567     5  tax rate applied to the taxable base, signed, 2 decimals
//      572     8  order number
//      580    13  exchange factor of currency 1 at the last recomputation
//      593    13  exchange factor of currency 2 at the last recomputation
//      606     5  discount percentage of the whole order, signed
//      611     5  surcharge percentage of the whole order, signed
//      616   536  not used
//
// Records of 1152 bytes; the fillers are carried unchanged.
#pragma once

#include <array>
#include <string_view>

#include "records/layout.h"
#include "records/payment_row.h"

namespace records {

struct PedidosT {
    using Layout = PedidosT;
    using Amount = SignedField<PedidosT>;
    using Percentage = SignedField<PedidosT>;
    using Text = TextField<PedidosT>;
    static constexpr std::string_view file = "PEDIDOS-T";
    static constexpr int length = 1152;

    static constexpr Text status{"status", 0, 1};
    static constexpr Text tableCode{"tableCode", 1, 20};
    static constexpr CodeField<PedidosT> waiterCode{"waiterCode", 21, 3};
    static constexpr Amount subtotal{"subtotal", 24, 13, 2};
    static constexpr Amount service{"service", 37, 13, 2};
    static constexpr Amount tax{"tax", 50, 13, 2};
    static constexpr Amount total{"total", 63, 13, 2};
    static constexpr Amount exemptBase{"exemptBase", 76, 13, 2};
    static constexpr Amount taxableBase{"taxableBase", 89, 13, 2};
    static constexpr Percentage servicePercentage{"servicePercentage", 102, 3};
    static constexpr Text customerCode{"customerCode", 105, 12};
    static constexpr Text createdTime{"createdTime", 117, 8};
    static constexpr Text reopenMark{"reopenMark", 125, 1};
    static constexpr Text preBillFlag{"preBillFlag", 126, 1};
    // The payment block: amount received, change and tip, kept without sign.
    static constexpr UnsignedField<PedidosT> keptAmount{"keptAmount", 527, 13, 2};
    static constexpr UnsignedField<PedidosT> changeGiven{"changeGiven", 540, 13, 2};
    static constexpr UnsignedField<PedidosT> keptWithIgtf{"keptWithIgtf", 553, 13, 2};
    static constexpr DigitField<PedidosT> decreePaymentForm{"decreePaymentForm", 566};
    static constexpr Percentage appliedTaxRate{"appliedTaxRate", 567, 5, 2};
    static constexpr CodeField<PedidosT> orderNumber{"orderNumber", 572, 8};
    static constexpr UnsignedField<PedidosT> currency1Factor{"currency1Factor", 580, 13, 2};
    static constexpr UnsignedField<PedidosT> currency2Factor{"currency2Factor", 593, 13, 2};
    static constexpr Percentage discountPercentage{"discountPercentage", 606, 5, 2};
    static constexpr Percentage surchargePercentage{"surchargePercentage", 611, 5, 2};

    // A payment row, as the payment form fills it; row n is 1 to 10.
    static constexpr int firstPaymentRow = 127;
    using PaymentRow = PaymentRowIn<PedidosT>;
    static constexpr int paymentRows = kPaymentRows;
    static constexpr PaymentRow paymentRow(int n) { return paymentRowAt<PedidosT>(firstPaymentRow, n); }

    // The pre-bill flag's two values.
    static constexpr std::string_view preBillPending = "N";
    static constexpr std::string_view preBillPrinted = "S";

    static constexpr auto headerFields = fieldList(
        status, tableCode, waiterCode, subtotal, service, tax, total, exemptBase, taxableBase, servicePercentage,
        customerCode, createdTime, reopenMark, preBillFlag, keptAmount, changeGiven, keptWithIgtf, decreePaymentForm,
        appliedTaxRate, orderNumber, currency1Factor, currency2Factor, discountPercentage, surchargePercentage);

    static constexpr auto fields = joinedFields(headerFields, paymentRowFields<PedidosT, firstPaymentRow>());
    static constexpr auto fillers = joinedFields(fillerList(Filler<PedidosT>{"unused616", 616, 536}),
                                                 paymentRowSpares<PedidosT, firstPaymentRow>());
    static constexpr auto keys = keyList(primaryKey(tableCode), duplicatesKey(waiterCode));
};
static_assert(checkLayout<PedidosT>());

// Reopening an invoiced table rebuilds the order header from the document
// header (FACTURAS-T) over these ranges; the rest starts as a new header
// does. No payment row comes back: the order is unpaid again.
struct HeaderCopy {
    int headerOffset;
    int documentOffset;
    int length;
};
inline constexpr std::array kDocumentToOrderHeader{
    HeaderCopy{1, 40, 20},    // table code
    HeaderCopy{21, 29, 3},    // waiter code
    HeaderCopy{24, 104, 78},  // subtotal, service, tax, total, exempt and taxable bases
    HeaderCopy{102, 182, 3},  // service percentage
    HeaderCopy{105, 68, 12},  // customer code
    HeaderCopy{125, 185, 1},  // carried mark
    HeaderCopy{566, 702, 1},  // decree payment form
    HeaderCopy{572, 708, 8},  // order number
};

}  // namespace records
