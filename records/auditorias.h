// AUDITORIAS: one record per voided order line of a cash desk's open day,
// kind "1" for a line deleted with the delete-line dialog, kind "2" for each
// line of a whole order voided from the options menu. The audit report lists
// a desk's records and the Z closing deletes them, both passing over a record
// whose status byte is "*".
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank live; "*" set aside: neither listed
//                 nor purged)
//        1     2  cash-desk code        | primary key (bytes 1-19, unique):
//        3     8  date YYYYMMDD          | desk, date, time and kind
//       11     8  time HHMMSScc          |
//       19     1  kind "1" / "2"         |
//       20    30  logged-in user's name
//       50    20  table code
//       70    20  product code
//       90    10  blanks
//      100    50  product description
//      150     7  quantity, 2 decimals, unsigned (the third decimal cut)
//      157    13  unit price, 2 decimals, unsigned
//      170    13  line amount, 2 decimals, unsigned
//      183     2  not assigned (blank)
//      185     8  time the voided line was entered HHMMSScc
//      193    30  authorizing user (kind 1; blank in kind 2)
//      223   120  reason (kind 1; blank in kind 2)
//      343   842  not assigned (blank)
//
// Records of 1185 bytes; the fillers are written blank.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Auditorias {
    using Layout = Auditorias;
    using Text = TextField<Auditorias>;
    using Amount = UnsignedField<Auditorias>;
    static constexpr std::string_view file = "AUDITORIAS";
    static constexpr int length = 1185;

    static constexpr Text status{"status", 0, 1};
    static constexpr CodeField<Auditorias> deskCode{"deskCode", 1, 2};
    // The desk whose Z closing holds the record (platform/data/owner_hold.h).
    static constexpr auto closedDesk = deskCode;
    static constexpr DateField<Auditorias> date{"date", 3};
    static constexpr Text time{"time", 11, 8};
    static constexpr Text kind{"kind", 19, 1};
    static constexpr Text userName{"userName", 20, 30};
    static constexpr Text tableCode{"tableCode", 50, 20};
    static constexpr Text productCode{"productCode", 70, 20};
    static constexpr Text blanks90{"blanks90", 90, 10};
    static constexpr Text productText{"productText", 100, 50};
    static constexpr Amount quantity{"quantity", 150, 7, 2};
    static constexpr Amount unitPrice{"unitPrice", 157, 13, 2};
    static constexpr Amount lineAmount{"lineAmount", 170, 13, 2};
    static constexpr Text entryTime{"entryTime", 185, 8};
    static constexpr Text authorizingUser{"authorizingUser", 193, 30};
    static constexpr Text reason{"reason", 223, 120};

    // The status byte of a record the report and the closing pass over.
    static constexpr char setAside = '*';
    // Kinds.
    static constexpr std::string_view lineDeleted = "1";
    static constexpr std::string_view orderVoided = "2";

    static constexpr auto fields = fieldList(status, deskCode, date, time, kind, userName, tableCode, productCode,
                                             blanks90, productText, quantity, unitPrice, lineAmount, entryTime,
                                             authorizingUser, reason);
    static constexpr auto fillers = fillerList(Filler<Auditorias>{"unassigned183", 183, 2},
                                               Filler<Auditorias>{"unassigned343", 343, 842});
    static constexpr auto keys = keyList(primaryKey(deskCode, date, time, kind));
};
static_assert(checkLayout<Auditorias>());

}  // namespace records
