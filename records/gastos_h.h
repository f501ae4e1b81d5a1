// GASTOS-H: the expenses moved to history by the Z cut.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    18  date, desk and expense number (primary key)
//
// Records of 1102 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct GastosH {
    using Layout = GastosH;
    static constexpr std::string_view file = "GASTOS-H";
    static constexpr int length = 1102;

    static constexpr TextField<GastosH> status{"status", 0, 1};
    static constexpr TextField<GastosH> expenseKey{"expenseKey", 1, 18};

    static constexpr auto fields = fieldList(status, expenseKey);
    static constexpr auto fillers = fillerList(Filler<GastosH>{"rest", 19, 1083});
    static constexpr auto keys = keyList(primaryKey(expenseKey));
};
static_assert(checkLayout<GastosH>());

}  // namespace records
