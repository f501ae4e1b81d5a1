// DETALLES: the detail records of the inventory movements.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    13  primary key
//       14    20  key 2 (duplicates)
//       34    28  key 3 (duplicates)
//       62    28  key 4 (duplicates)
//
// Records of 2187 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Detalles {
    using Layout = Detalles;
    static constexpr std::string_view file = "DETALLES";
    static constexpr int length = 2187;

    static constexpr TextField<Detalles> status{"status", 0, 1};
    static constexpr TextField<Detalles> key1{"key1", 1, 13};
    static constexpr TextField<Detalles> key2{"key2", 14, 20};
    static constexpr TextField<Detalles> key3{"key3", 34, 28};
    static constexpr TextField<Detalles> key4{"key4", 62, 28};

    static constexpr auto fields = fieldList(status, key1, key2, key3, key4);
    static constexpr auto fillers = fillerList(Filler<Detalles>{"rest", 90, 2097});
    static constexpr auto keys = keyList(primaryKey(key1), duplicatesKey(key2), duplicatesKey(key3),
                                         duplicatesKey(key4));
};
static_assert(checkLayout<Detalles>());

}  // namespace records
