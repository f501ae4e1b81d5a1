// FORMASPAGO: the payment forms.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1     3  payment-form code (primary key)
//        4    30  name (key 2, duplicates)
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

    static constexpr auto fields = fieldList(status, paymentFormCode, paymentFormName);
    static constexpr auto fillers = fillerList(Filler<FormasPago>{"rest", 34, 510});
    static constexpr auto keys = keyList(primaryKey(paymentFormCode), duplicatesKey(paymentFormName));
};
static_assert(checkLayout<FormasPago>());

}  // namespace records
