// OPERACIONES: the inventory movements.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    13  document and counter (primary key)
//       14    13  document and counter (key 2, duplicates)
//       27    28  item and date (key 3, duplicates)
//       55    28  date and item (key 4, duplicates)
//
// Records of 1195 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Operaciones {
    using Layout = Operaciones;
    static constexpr std::string_view file = "OPERACIONES";
    static constexpr int length = 1195;

    static constexpr TextField<Operaciones> status{"status", 0, 1};
    static constexpr TextField<Operaciones> documentCounter{"documentCounter", 1, 13};
    static constexpr TextField<Operaciones> documentCounter2{"documentCounter2", 14, 13};
    static constexpr TextField<Operaciones> itemDate{"itemDate", 27, 28};
    static constexpr TextField<Operaciones> dateItem{"dateItem", 55, 28};

    static constexpr auto fields = fieldList(status, documentCounter, documentCounter2, itemDate, dateItem);
    static constexpr auto fillers = fillerList(Filler<Operaciones>{"rest", 83, 1112});
    static constexpr auto keys = keyList(
        primaryKey(documentCounter), duplicatesKey(documentCounter2), duplicatesKey(itemDate), duplicatesKey(dateItem));
};
static_assert(checkLayout<Operaciones>());

}  // namespace records
