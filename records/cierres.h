// CIERRES: one record per Z closing of a cash desk.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte: "P" from the closing's record until its
//                 purge is done, then blank
//        1     2  desk closed           |
//        3     8  closing date YYYYMMDD  | primary key (bytes 1-18)
//       11     8  closing number        /
//       19     8  time the record was built, HHMMSScc
//       27    10  first document moved ("0000000000" when none)
//       37    10  last document moved ("0000000000" when none)
//       47    30  name of the user who ran the closing
//       77    13  total of the paid ("C") documents moved, 2 decimals,
//                 unsigned
//       90   989  reserved (blank)
//
// Records of 1079 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Cierres {
    using Layout = Cierres;
    static constexpr std::string_view file = "CIERRES";
    static constexpr int length = 1079;
    static constexpr TextField<Cierres> status{"status", 0, 1};
    // The status of a closing recorded whose purge is not done yet.
    static constexpr char purgePending = 'P';
    static constexpr CodeField<Cierres> desk{"desk", 1, 2};
    static constexpr DateField<Cierres> closingDate{"closingDate", 3};
    static constexpr CodeField<Cierres> closingNumber{"closingNumber", 11, 8};
    static constexpr TextField<Cierres> closingTime{"closingTime", 19, 8};
    static constexpr TextField<Cierres> firstDocument{"firstDocument", 27, 10};
    static constexpr TextField<Cierres> lastDocument{"lastDocument", 37, 10};
    static constexpr TextField<Cierres> userName{"userName", 47, 30};
    static constexpr UnsignedField<Cierres> paidTotal{"paidTotal", 77, 13, 2};

    static constexpr auto fields = fieldList(status, desk, closingDate, closingNumber, closingTime, firstDocument,
                                             lastDocument, userName, paidTotal);
    static constexpr auto fillers = fillerList(Filler<Cierres>{"reserved", 90, 989});
    static constexpr auto keys = keyList(primaryKey(desk, closingDate, closingNumber));
};
static_assert(checkLayout<Cierres>());

}  // namespace records
