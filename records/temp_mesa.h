// TEMP-MESA: the scratch copy of a table's order lines (named at run time).
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    28  table code and time of entry (primary key)
//       29    23  table code and 3-digit line number (key 2, duplicates)
//       52    20  product code (key 3, duplicates)
//
// Records of 1197 bytes; bytes not listed here are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct TempMesa {
    using Layout = TempMesa;
    static constexpr std::string_view file = "TEMP-MESA";
    static constexpr int length = 1197;
    static constexpr auto keys = keyList(primaryKey(1, 28), duplicatesKey(29, 23), duplicatesKey(52, 20));

    static constexpr TextField<TempMesa> status{"status", 0, 1};

    static constexpr auto fields = fieldList(status);
};
static_assert(checkLayout<TempMesa>());

}  // namespace records
