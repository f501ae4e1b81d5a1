// IMPRESORAS: the printers (a shared file: one record area per run).
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1     3  printer code (primary key)
//        4    30  printer name (key 2, duplicates)
//
// Records of 2115 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Impresoras {
    using Layout = Impresoras;
    static constexpr std::string_view file = "IMPRESORAS";
    static constexpr int length = 2115;

    static constexpr TextField<Impresoras> status{"status", 0, 1};
    static constexpr TextField<Impresoras> printerCode{"printerCode", 1, 3};
    static constexpr TextField<Impresoras> printerName{"printerName", 4, 30};

    static constexpr auto fields = fieldList(status, printerCode, printerName);
    static constexpr auto fillers = fillerList(Filler<Impresoras>{"rest", 34, 2081});
    static constexpr auto keys = keyList(primaryKey(printerCode), duplicatesKey(printerName));
};
static_assert(checkLayout<Impresoras>());

}  // namespace records
