// FACTURAS-R: the lines of the documents of the open cash desks.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    13  document id and 3-digit line number (primary key)
//       14    23  table and line (key 2, duplicates)
//       37    20  product code (key 3, duplicates)
//       57    28  product and date (key 4, duplicates)
//       85    28  date and product (key 5, duplicates)
//
// Records of 1258 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct FacturasR {
    using Layout = FacturasR;
    static constexpr std::string_view file = "FACTURAS-R";
    static constexpr int length = 1258;

    static constexpr TextField<FacturasR> status{"status", 0, 1};
    static constexpr TextField<FacturasR> documentLine{"documentLine", 1, 13};
    static constexpr TextField<FacturasR> tableLine{"tableLine", 14, 23};
    static constexpr TextField<FacturasR> productCode{"productCode", 37, 20};
    static constexpr TextField<FacturasR> productDate{"productDate", 57, 28};
    static constexpr TextField<FacturasR> dateProduct{"dateProduct", 85, 28};

    static constexpr auto fields = fieldList(status, documentLine, tableLine, productCode, productDate, dateProduct);
    static constexpr auto fillers = fillerList(Filler<FacturasR>{"rest", 113, 1145});
    static constexpr auto keys = keyList(
        primaryKey(documentLine), duplicatesKey(tableLine), duplicatesKey(productCode), duplicatesKey(productDate),
        duplicatesKey(dateProduct));
};
static_assert(checkLayout<FacturasR>());

}  // namespace records
