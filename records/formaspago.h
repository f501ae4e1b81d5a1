// FORMASPAGO: the payment forms.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1     3  payment-form code (primary key)
//        4    30  name (key 2, duplicates), the caption of its payment button
//       39     5  surcharge (IGTF) percentage, 2 decimals
//       44     1  payment type, 1 to 8 (records/payment_row.h)
//       45     1  surcharge flag: 1 = amounts paid with it carry the surcharge
//       46     2  fiscal payment code: the fiscal printer's payment method
//
// Records of 544 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct FormasPago {
    using Layout = FormasPago;
    static constexpr std::string_view file = "FORMASPAGO";
    static constexpr int length = 544;

    static constexpr TextField<FormasPago> status{"status", 0, 1};
    static constexpr TextField<FormasPago> paymentFormCode{"paymentFormCode", 1, 3};
    static constexpr TextField<FormasPago> paymentFormName{"paymentFormName", 4, 30};
    static constexpr UnsignedField<FormasPago> surchargePercentage{"surchargePercentage", 39, 5, 2};
    static constexpr DigitField<FormasPago> paymentType{"paymentType", 44};
    static constexpr DigitField<FormasPago> surchargeFlag{"surchargeFlag", 45};
    static constexpr TextField<FormasPago> fiscalCode{"fiscalCode", 46, 2};

    static constexpr auto fields = fieldList(status, paymentFormCode, paymentFormName, surchargePercentage, paymentType,
                                             surchargeFlag, fiscalCode);
    static constexpr auto fillers = fillerList(Filler<FormasPago>{"gap34", 34, 5}, Filler<FormasPago>{"rest", 48, 496});
    static constexpr auto keys = keyList(primaryKey(paymentFormCode), duplicatesKey(paymentFormName));
};
static_assert(checkLayout<FormasPago>());

}  // namespace records
