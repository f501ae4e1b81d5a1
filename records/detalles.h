// DETALLES: the inventory movements the back office records, one product a
// record; this system only reads them (the kardex report).
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte ("A" annulled, left out; any other counts)
//        1     2  movement kind, signed decimal read by value: 31 entry, 32 exit
//        3    11  the rest of the primary key (the back office's)
//       14    20  key 1 (duplicates; the back office's)
//       34    20  product code           } key 2 (duplicates)
//       54     8  movement date YYYYMMDD }
//       62    28  key 3 (duplicates; the back office's)
//       90    50  the back office's
//      140     8  quantity moved, signed 8 digits with 3 decimals
//      148  2039  the back office's
//
// Records of 2187 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Detalles {
    using Layout = Detalles;
    static constexpr std::string_view file = "DETALLES";
    static constexpr int length = 2187;

    static constexpr TextField<Detalles> status{"status", 0, 1};
    static constexpr SignedField<Detalles> kind{"kind", 1, 2, 0};
    static constexpr TextField<Detalles> key0Rest{"key0Rest", 3, 11};
    static constexpr TextField<Detalles> key1{"key1", 14, 20};
    static constexpr TextField<Detalles> productCode{"productCode", 34, 20};
    static constexpr DateField<Detalles> movementDate{"movementDate", 54};
    static constexpr TextField<Detalles> key3{"key3", 62, 28};
    static constexpr SignedField<Detalles> quantity{"quantity", 140, 8, 3};

    static constexpr auto fields = fieldList(status, kind, key0Rest, key1, productCode, movementDate, key3, quantity);
    static constexpr auto fillers = fillerList(Filler<Detalles>{"backOffice90", 90, 50},
                                               Filler<Detalles>{"rest", 148, 2039});
    static constexpr auto keys = keyList(primaryKey(kind, key0Rest), duplicatesKey(key1),
                                         duplicatesKey(productCode, movementDate), duplicatesKey(key3));

    static constexpr int entry = 31;
    static constexpr int exit = 32;
};
static_assert(checkLayout<Detalles>());

}  // namespace records
