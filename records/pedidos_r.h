// PEDIDOS-R: the lines of the open orders, one record per line.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (not set, not tested)
//        1    20  table code        \ primary key (bytes 1-28): a table's
//       21     8  time of entry,    / lines in the order they were entered
//                 HHMMSScc
//       29    20  table code again  \ key 2 (bytes 29-51, duplicates):
//       49     3  line number       / a table's lines by number, 001 first
//       52    20  product code (key 3, duplicates)
//       72    50  description: the product's name, "* " + name for a line
//                 that bears no service, or the comment typed in its place
//      122     8  quantity, signed, 3 decimals (1.000 = one unit)
//      130    13  unit price without tax, 2 decimals
//      143    13  line amount: unit price x quantity, half up to cents
//      156    13  tax rate in percent, 2 decimals (zero: no tax)
//      169    13  list unit price with tax of the line's price number
//      182     1  kitchen-order flag: 1 prints the line on kitchen orders
//      183     1  printer slot 1: sent flag ("0" not yet printed, "1" printed)
//      184     3  printer slot 1: kitchen printer number
//      187    13  reserved amount (carried, never computed)
//      200     1  group flag (the product group's attached-line flag)
//      201     1  printer slot 2: sent flag
//      202     3  printer slot 2: printer number
//      205     1  printer slot 3: sent flag
//      206     3  printer slot 3: printer number
//      209     8  spare
//      217    50  second description
//      267     1  price number the line took ("1", "2" or "3")
//      268     1  printer slot 4: sent flag
//      269     3  printer slot 4: printer number
//      272     1  combo component flag: 1 shows only the line number
//      273     8  combo link time HHMMSScc ("00000000" outside a combo)
//      281   936  spare
//
// Records of 1217 bytes; the fillers are carried unchanged.
#pragma once

#include <array>
#include <string_view>

#include "records/layout.h"

namespace records {

struct PedidosR {
    using Layout = PedidosR;
    using Text = TextField<PedidosR>;
    using Amount = UnsignedField<PedidosR>;
    using Digit = DigitField<PedidosR>;
    static constexpr std::string_view file = "PEDIDOS-R";
    static constexpr int length = 1217;
    // Key 2, the order of the line numbers.
    static constexpr int byLineNumber = 1;

    static constexpr Text status{"status", 0, 1};
    static constexpr Text tableCode{"tableCode", 1, 20};
    static constexpr Text entryTime{"entryTime", 21, 8};
    static constexpr Text lineTableCode{"lineTableCode", 29, 20};
    static constexpr CodeField<PedidosR> lineNumber{"lineNumber", 49, 3};
    static constexpr Text productCode{"productCode", 52, 20};
    static constexpr Text productText{"productText", 72, 50};
    static constexpr SignedField<PedidosR> quantity{"quantity", 122, 8, 3};
    static constexpr Amount unitPrice{"unitPrice", 130, 13, 2};
    static constexpr Amount lineAmount{"lineAmount", 143, 13, 2};
    static constexpr Amount taxRate{"taxRate", 156, 13, 2};
    static constexpr Amount listPrice{"listPrice", 169, 13, 2};
    static constexpr Digit kitchenOrderFlag{"kitchenOrderFlag", 182};
    static constexpr Digit sentFlag1{"sentFlag1", 183};
    static constexpr CodeField<PedidosR> printer1{"printer1", 184, 3};
    static constexpr UnsignedField<PedidosR> reservedAmount{"reservedAmount", 187, 13};
    static constexpr Digit groupFlag{"groupFlag", 200};
    static constexpr Digit sentFlag2{"sentFlag2", 201};
    static constexpr CodeField<PedidosR> printer2{"printer2", 202, 3};
    static constexpr Digit sentFlag3{"sentFlag3", 205};
    static constexpr CodeField<PedidosR> printer3{"printer3", 206, 3};
    static constexpr Text secondDescription{"secondDescription", 217, 50};
    static constexpr Digit priceNumber{"priceNumber", 267};
    static constexpr Digit sentFlag4{"sentFlag4", 268};
    static constexpr CodeField<PedidosR> printer4{"printer4", 269, 3};
    static constexpr Digit comboComponentFlag{"comboComponentFlag", 272};
    static constexpr Text comboLinkTime{"comboLinkTime", 273, 8};

    // A description that starts so bears no service charge.
    static constexpr std::string_view serviceExemptMark = "* ";

    static constexpr auto fields = fieldList(status, tableCode, entryTime, lineTableCode, lineNumber, productCode,
                                             productText, quantity, unitPrice, lineAmount, taxRate, listPrice,
                                             kitchenOrderFlag, sentFlag1, printer1, reservedAmount, groupFlag,
                                             sentFlag2, printer2, sentFlag3, printer3, secondDescription, priceNumber,
                                             sentFlag4, printer4, comboComponentFlag, comboLinkTime);
    static constexpr auto fillers = fillerList(Filler<PedidosR>{"spare209", 209, 8},
                                               Filler<PedidosR>{"spare281", 281, 936});
    static constexpr auto keys = keyList(primaryKey(tableCode, entryTime), duplicatesKey(lineTableCode, lineNumber),
                                         duplicatesKey(productCode));
};
static_assert(checkLayout<PedidosR>());

// Invoicing copies a line into a document line (FACTURAS-R) byte for byte
// over these ranges, and reopening copies them back.
struct LineCopy {
    int lineOffset;
    int documentOffset;
    int length;
};
inline constexpr std::array kLineToDocumentLine{
    LineCopy{29, 14, 20},    // table code
    LineCopy{49, 11, 3},     // line number (in the document key)
    LineCopy{49, 34, 3},     // line number (in key 2)
    LineCopy{52, 37, 20},    // product code (key 3)
    LineCopy{52, 57, 20},    // product code (key 4)
    LineCopy{52, 93, 20},    // product code (key 5)
    LineCopy{72, 113, 50},   // description
    LineCopy{122, 163, 8},   // quantity
    LineCopy{130, 171, 13},  // unit price
    LineCopy{143, 184, 13},  // line amount
    LineCopy{156, 197, 13},  // tax rate
    LineCopy{169, 210, 13},  // list unit price
    LineCopy{182, 223, 1},   // kitchen-order flag
    LineCopy{183, 224, 4},   // printer slot 1
    LineCopy{187, 228, 13},  // reserved amount
    LineCopy{200, 241, 1},   // group flag
    LineCopy{201, 242, 8},   // printer slots 2 and 3
    LineCopy{21, 250, 8},    // time of entry
    LineCopy{217, 258, 50},  // second description
    LineCopy{267, 308, 1},   // price number
    LineCopy{268, 309, 4},   // printer slot 4
    LineCopy{272, 313, 1},   // combo component flag
};

// Reopening an invoiced table rebuilds each order line from its document
// line (FACTURAS-R) over these ranges; the rest of the line starts blank,
// its numbers at zero.
inline constexpr std::array kDocumentLineToLine{
    LineCopy{1, 14, 20},     // table code (primary key)
    LineCopy{21, 250, 8},    // time of entry
    LineCopy{29, 14, 20},    // table code (key 2)
    LineCopy{49, 11, 3},     // line number
    LineCopy{52, 37, 20},    // product code
    LineCopy{72, 113, 50},   // description
    LineCopy{122, 163, 8},   // quantity
    LineCopy{130, 171, 13},  // unit price
    LineCopy{143, 184, 13},  // line amount
    LineCopy{156, 197, 13},  // tax rate
    LineCopy{169, 210, 13},  // list unit price
    LineCopy{182, 223, 1},   // kitchen-order flag
    LineCopy{183, 224, 4},   // printer slot 1
    LineCopy{187, 228, 13},  // reserved amount
    LineCopy{200, 241, 1},   // group flag
    LineCopy{201, 242, 8},   // printer slots 2 and 3
    LineCopy{217, 258, 50},  // second description
    LineCopy{267, 308, 1},   // price number, so the order screen prices the line as it was sold
    LineCopy{268, 309, 4},   // printer slot 4
    LineCopy{272, 313, 1},   // combo component flag
};

}  // namespace records
