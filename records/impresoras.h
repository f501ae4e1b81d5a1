// IMPRESORAS: the printers (a shared file: one record area per run).
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1     3  printer code (primary key)
//        4    30  printer name (key 2, duplicates)
//
// Records of 2115 bytes; bytes not listed here are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Impresoras {
    using Layout = Impresoras;
    static constexpr std::string_view file = "IMPRESORAS";
    static constexpr int length = 2115;
    static constexpr auto keys = keyList(primaryKey(1, 3), duplicatesKey(4, 30));

    static constexpr TextField<Impresoras> status{"status", 0, 1};

    static constexpr auto fields = fieldList(status);
};
static_assert(checkLayout<Impresoras>());

}  // namespace records
