// Payment items: what the payment form hands to the forms it returns to.
//
//   ITEM                LENGTH  CONTENT
//   MONTO-VUELTO-LEC        13  the change given at the last payment: 13
//                               digits with 2 decimals, unsigned; thirteen
//                               zeros when there was none
#pragma once

#include <array>
#include <string_view>

#include "records/items/conventions.h"

namespace records::items {

inline constexpr ItemDecl kMontoVueltoLec{"MONTO-VUELTO-LEC", 13};

inline constexpr std::array paymentItems{kMontoVueltoLec};
static_assert(validFamily(paymentItems));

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
