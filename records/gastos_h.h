// GASTOS-H: the expenses moved to history by the Z cut.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    18  date, desk and expense number (primary key)
//
// Records of 1102 bytes; bytes not listed here are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct GastosH {
    using Layout = GastosH;
    static constexpr std::string_view file = "GASTOS-H";
    static constexpr int length = 1102;
    static constexpr auto keys = keyList(primaryKey(1, 18));

    static constexpr TextField<GastosH> status{"status", 0, 1};

    static constexpr auto fields = fieldList(status);
};
static_assert(checkLayout<GastosH>());

}  // namespace records
