// PEDIDOS-T: the headers of the open orders, one per table.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    20  table code (primary key)
//       21     3  waiter code (key 2, duplicates)
//       24    13  subtotal, signed, 2 decimals
//       37    13  service, signed, 2 decimals
//       50    13  tax, signed, 2 decimals
//       63    13  order total, signed, 2 decimals: subtotal + service + tax
//      105    12  customer code (a CLIENTES code)
//      117     8  when the header was created: the station's open-table
//                 list reads HHMM from its first four digits; the header's
//                 writer puts the clock's date YYYYMMDD there
//      126     1  pre-bill flag: "N" when the order starts, "S" once printed
//
// Records of 1152 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct PedidosT {
    using Layout = PedidosT;
    using Amount = SignedField<PedidosT>;
    static constexpr std::string_view file = "PEDIDOS-T";
    static constexpr int length = 1152;

    static constexpr TextField<PedidosT> status{"status", 0, 1};
    static constexpr TextField<PedidosT> tableCode{"tableCode", 1, 20};
    static constexpr CodeField<PedidosT> waiterCode{"waiterCode", 21, 3};
    static constexpr Amount subtotal{"subtotal", 24, 13, 2};
    static constexpr Amount service{"service", 37, 13, 2};
    static constexpr Amount tax{"tax", 50, 13, 2};
    static constexpr Amount total{"total", 63, 13, 2};
    static constexpr TextField<PedidosT> customerCode{"customerCode", 105, 12};
    static constexpr TextField<PedidosT> createdTime{"createdTime", 117, 8};
    static constexpr TextField<PedidosT> preBillFlag{"preBillFlag", 126, 1};

    // The pre-bill flag's two values.
    static constexpr std::string_view preBillPending = "N";
    static constexpr std::string_view preBillPrinted = "S";

    static constexpr auto fields =
        fieldList(status, tableCode, waiterCode, subtotal, service, tax, total, customerCode, createdTime, preBillFlag);
    static constexpr auto fillers = fillerList(
        Filler<PedidosT>{"gap76", 76, 29}, Filler<PedidosT>{"gap125", 125, 1}, Filler<PedidosT>{"rest", 127, 1025});
    static constexpr auto keys = keyList(primaryKey(tableCode), duplicatesKey(waiterCode));
};
static_assert(checkLayout<PedidosT>());

}  // namespace records
