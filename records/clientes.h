// CLIENTES: the customers (a shared file: one record area per run).
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    12  customer code (primary key)
//       13    50  customer name (key 2, duplicates)
//
// Records of 1056 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Clientes {
    using Layout = Clientes;
    static constexpr std::string_view file = "CLIENTES";
    static constexpr int length = 1056;

    static constexpr TextField<Clientes> status{"status", 0, 1};
    static constexpr TextField<Clientes> customerCode{"customerCode", 1, 12};
    static constexpr TextField<Clientes> customerName{"customerName", 13, 50};

    static constexpr auto fields = fieldList(status, customerCode, customerName);
    static constexpr auto fillers = fillerList(Filler<Clientes>{"rest", 63, 993});
    static constexpr auto keys = keyList(primaryKey(customerCode), duplicatesKey(customerName));
};
static_assert(checkLayout<Clientes>());

}  // namespace records
