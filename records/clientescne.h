// CLIENTESCNE: the national name registry, read-only, kept outside the system
// at "\CLIENTES.DAT", the root of the current drive (never under DATA\).
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (not tested)
//        1    12  identity number as typed in a customer code box (primary key)
//       13    50  name of the person or firm (key 2, duplicates)
//       63   100  not read by the system
//
// Records of 163 bytes. The only operation is one read by the primary key.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct ClientesCne {
    using Layout = ClientesCne;
    static constexpr std::string_view file = "CLIENTESCNE";
    // The system's path of the file: the drive root, through the path module.
    static constexpr std::string_view windowsPath = "\\CLIENTES.DAT";
    static constexpr int length = 163;

    static constexpr TextField<ClientesCne> status{"status", 0, 1};
    static constexpr TextField<ClientesCne> customerCode{"customerCode", 1, 12};
    static constexpr TextField<ClientesCne> customerName{"customerName", 13, 50};

    static constexpr auto fields = fieldList(status, customerCode, customerName);
    static constexpr auto fillers = fillerList(Filler<ClientesCne>{"unread", 63, 100});
    static constexpr auto keys = keyList(primaryKey(customerCode), duplicatesKey(customerName));
};
static_assert(checkLayout<ClientesCne>());

}  // namespace records
