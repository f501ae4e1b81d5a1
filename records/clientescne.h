// CLIENTESCNE: the national customer registry, read-only, kept at "\CLIENTES.DAT".
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    12  customer code (primary key)
//       13    50  customer name (key 2, duplicates)
//
// Records of 163 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct ClientesCne {
    using Layout = ClientesCne;
    static constexpr std::string_view file = "CLIENTESCNE";
    static constexpr int length = 163;

    static constexpr TextField<ClientesCne> status{"status", 0, 1};
    static constexpr TextField<ClientesCne> customerCode{"customerCode", 1, 12};
    static constexpr TextField<ClientesCne> customerName{"customerName", 13, 50};

    static constexpr auto fields = fieldList(status, customerCode, customerName);
    static constexpr auto fillers = fillerList(Filler<ClientesCne>{"rest", 63, 100});
    static constexpr auto keys = keyList(primaryKey(customerCode), duplicatesKey(customerName));
};
static_assert(checkLayout<ClientesCne>());

}  // namespace records
