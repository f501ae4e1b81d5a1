// COMANDAS-IMPRESION: the kitchen tickets in print. A kitchen job records a
// ticket here, in the unit that draws its number, before it writes and
// prints the ticket's file; the unit that marks the ticket's lines sent
// removes it. A ticket still here was drawn and perhaps printed by a station
// that stopped before marking its lines: the next job for the same lines
// prints it again, same number and same bytes, and marks them.
//
// A ticket takes as many records (parts 000, 001, ...) as its bytes need:
// the record image of its facts (kitchen_in_print.h), cut into parts.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (written blank)
//        1     1  source: "P" an order's lines, "F" a document's,  (primary key:
//                 "A" a table's void tickets (no lines)             bytes 1-36)
//        2    20  owner: the table code or the document id
//       22     1  slot 1-4
//       23     3  printer code
//       26     8  ticket number
//       34     3  part
//       37     4  bytes of the part used
//       41  3959  the part's bytes
//
// Records of 4000 bytes.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct ComandasImpresion {
    using Layout = ComandasImpresion;
    using Text = TextField<ComandasImpresion>;
    static constexpr std::string_view file = "COMANDAS-IMPRESION";
    static constexpr int length = 4000;
    static constexpr int partBytes = 3959;

    static constexpr Text status{"status", 0, 1};
    static constexpr Text source{"source", 1, 1};
    static constexpr Text owner{"owner", 2, 20};
    static constexpr Text slot{"slot", 22, 1};
    static constexpr Text printer{"printer", 23, 3};
    static constexpr Text ticketNumber{"ticketNumber", 26, 8};
    static constexpr Text part{"part", 34, 3};
    static constexpr Text used{"used", 37, 4};
    static constexpr Text bytes{"bytes", 41, partBytes};

    static constexpr auto fields = fieldList(status, source, owner, slot, printer, ticketNumber, part, used, bytes);
    static constexpr auto keys = keyList(primaryKey(source, owner, slot, printer, ticketNumber, part));
};
static_assert(checkLayout<ComandasImpresion>());

}  // namespace records
