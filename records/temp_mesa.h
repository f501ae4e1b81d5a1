// TEMP-MESA: the scratch copy of a table's order lines (named at run time).
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    20  table code        \ primary key (bytes 1-28)
//       21     8  time of entry     /
//       29    20  table code again  \ key 2 (bytes 29-51, duplicates)
//       49     3  line number       /
//       52    20  product code (key 3, duplicates)
//
// Records of 1197 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct TempMesa {
    using Layout = TempMesa;
    static constexpr std::string_view file = "TEMP-MESA";
    static constexpr int length = 1197;
    static constexpr bool scratch = true;

    static constexpr TextField<TempMesa> status{"status", 0, 1};
    static constexpr TextField<TempMesa> tableCode{"tableCode", 1, 20};
    static constexpr TextField<TempMesa> entryTime{"entryTime", 21, 8};
    static constexpr TextField<TempMesa> lineTableCode{"lineTableCode", 29, 20};
    static constexpr CodeField<TempMesa> lineNumber{"lineNumber", 49, 3};
    static constexpr TextField<TempMesa> productCode{"productCode", 52, 20};

    static constexpr auto fields = fieldList(status, tableCode, entryTime, lineTableCode, lineNumber, productCode);
    static constexpr auto fillers = fillerList(Filler<TempMesa>{"rest", 72, 1125});
    static constexpr auto keys = keyList(primaryKey(tableCode, entryTime), duplicatesKey(lineTableCode, lineNumber),
                                         duplicatesKey(productCode));
};
static_assert(checkLayout<TempMesa>());

}  // namespace records
