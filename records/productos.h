// PRODUCTOS: the products.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    20  product code (primary key)
//       21    50  product name (key 2, duplicates)
//       71    60  group and name (key 3, duplicates)
//
// Records of 5134 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Productos {
    using Layout = Productos;
    static constexpr std::string_view file = "PRODUCTOS";
    static constexpr int length = 5134;

    static constexpr TextField<Productos> status{"status", 0, 1};
    static constexpr TextField<Productos> productCode{"productCode", 1, 20};
    static constexpr TextField<Productos> productName{"productName", 21, 50};
    static constexpr TextField<Productos> groupAndName{"groupAndName", 71, 60};

    static constexpr auto fields = fieldList(status, productCode, productName, groupAndName);
    static constexpr auto fillers = fillerList(Filler<Productos>{"rest", 131, 5003});
    static constexpr auto keys =
        keyList(primaryKey(productCode), duplicatesKey(productName), duplicatesKey(groupAndName));
};
static_assert(checkLayout<Productos>());

}  // namespace records
