// FACTURAS-T: the headers of the documents of the open cash desks (status also "C" paid, "P" sent to receivables).
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    10  document id (its first two characters are the desk) (primary key)
//       11    18  date and id (key 2, duplicates)
//       29    11  waiter code and date (key 3, duplicates)
//       40    28  table and date (key 4, duplicates)
//       68    20  customer and date (key 5, duplicates)
//       88     8  fiscal number (key 6, duplicates)
//       96     8  closing number (key 7, duplicates)
//
// Records of 1688 bytes; bytes not listed here are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct FacturasT {
    using Layout = FacturasT;
    static constexpr std::string_view file = "FACTURAS-T";
    static constexpr int length = 1688;
    static constexpr auto keys = keyList(primaryKey(1, 10), duplicatesKey(11, 18), duplicatesKey(29, 11), duplicatesKey(40, 28), duplicatesKey(68, 20), duplicatesKey(88, 8), duplicatesKey(96, 8));

    static constexpr TextField<FacturasT> status{"status", 0, 1};

    static constexpr auto fields = fieldList(status);
};
static_assert(checkLayout<FacturasT>());

}  // namespace records
