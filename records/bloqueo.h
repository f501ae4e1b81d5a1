// BLOQUEO: the table-lock records, one per table code. Only the key carries
// data: the order screen and the payment form hold a table by a locking read
// of its record and keep the file open while they work on the table.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (not filled, not tested)
//        1    20  table code, the primary key (as in MESAS)
//
// Records of 1041 bytes; the filler is never read.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Bloqueo {
    using Layout = Bloqueo;
    static constexpr std::string_view file = "BLOQUEO";
    static constexpr int length = 1041;
    static constexpr TextField<Bloqueo> status{"status", 0, 1};
    static constexpr TextField<Bloqueo> tableCode{"tableCode", 1, 20};

    static constexpr auto fields = fieldList(status, tableCode);
    static constexpr auto fillers = fillerList(Filler<Bloqueo>{"rest", 21, 1020});
    static constexpr auto keys = keyList(primaryKey(tableCode));
};
static_assert(checkLayout<Bloqueo>());

}  // namespace records
