// PEDIDOS-R: the lines of the open orders.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    20  table code        \ primary key (bytes 1-28): a table's
//       21     8  time of entry,    / lines in the order they were entered
//                 HHMMSScc
//       29    20  table code again  \ key 2 (bytes 29-51, duplicates):
//       49     3  line number       / a table's lines by number
//       52    20  product code (key 3, duplicates)
//       72    50  the line's product text (the product's name, or the
//                 comment typed in its place)
//
// Records of 1217 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct PedidosR {
    using Layout = PedidosR;
    static constexpr std::string_view file = "PEDIDOS-R";
    static constexpr int length = 1217;

    static constexpr TextField<PedidosR> status{"status", 0, 1};
    static constexpr TextField<PedidosR> tableCode{"tableCode", 1, 20};
    static constexpr TextField<PedidosR> entryTime{"entryTime", 21, 8};
    static constexpr TextField<PedidosR> lineTableCode{"lineTableCode", 29, 20};
    static constexpr CodeField<PedidosR> lineNumber{"lineNumber", 49, 3};
    static constexpr TextField<PedidosR> productCode{"productCode", 52, 20};
    static constexpr TextField<PedidosR> productText{"productText", 72, 50};

    static constexpr auto fields =
        fieldList(status, tableCode, entryTime, lineTableCode, lineNumber, productCode, productText);
    static constexpr auto fillers = fillerList(Filler<PedidosR>{"rest", 122, 1095});
    static constexpr auto keys =
        keyList(primaryKey(tableCode, entryTime), duplicatesKey(lineTableCode, lineNumber), duplicatesKey(productCode));
};
static_assert(checkLayout<PedidosR>());

}  // namespace records
