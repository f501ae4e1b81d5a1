// OPERACIONES: the inventory movements.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    10  document id          \ primary key (bytes 1-13)
//       11     3  movement number      /
//       14    10  document id again    \ key 2 (bytes 14-26, duplicates)
//       24     3  movement number again/
//       27    20  item code            \ key 3 (bytes 27-54, duplicates)
//       47     8  movement date        /
//       55     8  movement date again  \ key 4 (bytes 55-82, duplicates)
//       63    20  item code again      /
//       83    50  item name at the time of the movement
//      133    10  movement quantity, unsigned, at the inventory scale
//      143    52  not used
//      195    10  zero field, "0000000000"
//      205   990  not used
//
// One movement per recipe component consumed by a document line, numbered
// 001 upward within the document; "A" once the document was voided or its
// table reopened and the quantity given back.
// Records of 1195 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Operaciones {
    using Layout = Operaciones;
    using Text = TextField<Operaciones>;
    static constexpr std::string_view file = "OPERACIONES";
    static constexpr int length = 1195;

    static constexpr Text status{"status", 0, 1};
    static constexpr Text documentId{"documentId", 1, 10};
    static constexpr CodeField<Operaciones> movementNumber{"movementNumber", 11, 3};
    static constexpr Text documentId2{"documentId2", 14, 10};
    static constexpr CodeField<Operaciones> movementNumber2{"movementNumber2", 24, 3};
    static constexpr Text itemCode{"itemCode", 27, 20};
    static constexpr DateField<Operaciones> movementDate{"movementDate", 47};
    static constexpr DateField<Operaciones> movementDate2{"movementDate2", 55};
    static constexpr Text itemCode2{"itemCode2", 63, 20};
    static constexpr Text itemName{"itemName", 83, 50};
    static constexpr UnsignedField<Operaciones> quantity{"quantity", 133, 10};
    static constexpr Text zeroField{"zeroField", 195, 10};

    // The status byte of a reversed movement.
    static constexpr char reversed = 'A';

    static constexpr auto fields = fieldList(status, documentId, movementNumber, documentId2, movementNumber2, itemCode,
                                             movementDate, movementDate2, itemCode2, itemName, quantity, zeroField);
    static constexpr auto fillers = fillerList(Filler<Operaciones>{"unused143", 143, 52},
                                               Filler<Operaciones>{"rest", 205, 990});
    static constexpr auto keys = keyList(
        primaryKey(documentId, movementNumber), duplicatesKey(documentId2, movementNumber2),
        duplicatesKey(itemCode, movementDate), duplicatesKey(movementDate2, itemCode2));
};
static_assert(checkLayout<Operaciones>());

}  // namespace records
