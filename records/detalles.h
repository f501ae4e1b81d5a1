// DETALLES: the detail records of the inventory movements.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    13  primary key
//       14    20  key 2 (duplicates)
//       34    28  key 3 (duplicates)
//       62    28  key 4 (duplicates)
//
// Records of 2187 bytes; bytes not listed here are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Detalles {
    using Layout = Detalles;
    static constexpr std::string_view file = "DETALLES";
    static constexpr int length = 2187;
    static constexpr auto keys = keyList(primaryKey(1, 13), duplicatesKey(14, 20), duplicatesKey(34, 28), duplicatesKey(62, 28));

    static constexpr TextField<Detalles> status{"status", 0, 1};

    static constexpr auto fields = fieldList(status);
};
static_assert(checkLayout<Detalles>());

}  // namespace records
