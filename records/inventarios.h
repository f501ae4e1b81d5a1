// INVENTARIOS: the stock records of the products.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    20  item code (primary key)
//       21    50  item name (key 2, duplicates)
//       71    10  a 10-character key (key 3, duplicates)
//
// Records of 1120 bytes; bytes not listed here are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Inventarios {
    using Layout = Inventarios;
    static constexpr std::string_view file = "INVENTARIOS";
    static constexpr int length = 1120;
    static constexpr auto keys = keyList(primaryKey(1, 20), duplicatesKey(21, 50), duplicatesKey(71, 10));

    static constexpr TextField<Inventarios> status{"status", 0, 1};

    static constexpr auto fields = fieldList(status);
};
static_assert(checkLayout<Inventarios>());

}  // namespace records
