// MESAS: the tables of the floor plan.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    20  table code (primary key)
//       21    30  table name (key 2, duplicates)
//
// Records of 575 bytes; bytes not listed here are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Mesas {
    using Layout = Mesas;
    static constexpr std::string_view file = "MESAS";
    static constexpr int length = 575;
    static constexpr auto keys = keyList(primaryKey(1, 20), duplicatesKey(21, 30));

    static constexpr TextField<Mesas> status{"status", 0, 1};

    static constexpr auto fields = fieldList(status);
};
static_assert(checkLayout<Mesas>());

}  // namespace records
