// GASTOS-H: the expenses of closed cash desks, moved there by the Z cut.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status digit: the low half of the GASTOS status byte
//                 as a digit (blank "0", "A" "1")
//        1     8  working date at the closing |
//        9     2  desk                         | primary key (bytes 1-18)
//       11     8  expense number (HHMMSScc)   /
//       19    40  concept (GASTOS 11-50)
//       59    13  amount, 2 decimals, signed (GASTOS 51-63 as stored)
//       72    30  GASTOS bytes 64-93 as they stand
//      102  1000  reserved (blank)
//
// Records of 1102 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct GastosH {
    using Layout = GastosH;
    static constexpr std::string_view file = "GASTOS-H";
    static constexpr int length = 1102;

    static constexpr TextField<GastosH> status{"status", 0, 1};
    static constexpr DateField<GastosH> workingDate{"workingDate", 1};
    static constexpr CodeField<GastosH> desk{"desk", 9, 2};
    static constexpr TextField<GastosH> expenseNumber{"expenseNumber", 11, 8};
    static constexpr TextField<GastosH> conceptText{"conceptText", 19, 40};
    static constexpr SignedField<GastosH> amount{"amount", 59, 13, 2};
    static constexpr TextField<GastosH> note{"note", 72, 30};

    static constexpr auto fields = fieldList(status, workingDate, desk, expenseNumber, conceptText, amount, note);
    static constexpr auto fillers = fillerList(Filler<GastosH>{"reserved", 102, 1000});
    static constexpr auto keys = keyList(primaryKey(workingDate, desk, expenseNumber));
};
static_assert(checkLayout<GastosH>());

}  // namespace records
