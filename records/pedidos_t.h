// PEDIDOS-T: the headers of the open orders, one per table.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    20  table code (primary key)
//       21     3  waiter code (key 2, duplicates)
//
// Records of 1152 bytes; bytes not listed here are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct PedidosT {
    using Layout = PedidosT;
    static constexpr std::string_view file = "PEDIDOS-T";
    static constexpr int length = 1152;
    static constexpr auto keys = keyList(primaryKey(1, 20), duplicatesKey(21, 3));

    static constexpr TextField<PedidosT> status{"status", 0, 1};

    static constexpr auto fields = fieldList(status);
};
static_assert(checkLayout<PedidosT>());

}  // namespace records
