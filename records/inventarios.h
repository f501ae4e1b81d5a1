// INVENTARIOS: the stock records of the products.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    20  item code (primary key)
//       21    50  item name (key 2, duplicates)
//       71    10  a 10-character key (key 3, duplicates)
//      108    12  item stock, signed, at the inventory scale (the scale
//                 of the recipe quantities and of the movement quantities)
//
// Records of 1120 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Inventarios {
    using Layout = Inventarios;
    static constexpr std::string_view file = "INVENTARIOS";
    static constexpr int length = 1120;

    static constexpr TextField<Inventarios> status{"status", 0, 1};
    static constexpr TextField<Inventarios> itemCode{"itemCode", 1, 20};
    static constexpr TextField<Inventarios> itemName{"itemName", 21, 50};
    static constexpr TextField<Inventarios> key3{"key3", 71, 10};
    static constexpr SignedField<Inventarios> itemStock{"itemStock", 108, 12};
    // Update-mode reads wait up to 2 s for another station's hold, as on
    // counters, so that two stations' stock changes never overwrite each other.
    static constexpr bool counter = true;

    static constexpr auto fields = fieldList(status, itemCode, itemName, key3, itemStock);
    static constexpr auto fillers = fillerList(Filler<Inventarios>{"unused81", 81, 27},
                                               Filler<Inventarios>{"rest", 120, 1000});
    static constexpr auto keys = keyList(primaryKey(itemCode), duplicatesKey(itemName), duplicatesKey(key3));
};
static_assert(checkLayout<Inventarios>());

}  // namespace records
