// MESAS: the tables of the floor plan, keyed by the table code.
// REG-08-PAR holds the current table's record in this layout.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status digit (blank active, "A"/1 deactivated)
//        1    20  table code, the primary key; a seat sub-table has "S" at
//                 offset 5 and its seat digit "1".."4" at offset 6
//       21    30  table name (key 2, duplicates)
//       51     1  area code (an AMBIENTES code)
//       52     1  service switch: 1 charges service
//       53     1  waiter-choice switch: 0 takes the desk's waiter on a free table
//       54     1  take-away switch
//       55     1  tax switch: 0 gives the order lines a zero tax rate
//       57     5  service percentage, 2 decimals; zero takes the desk's default
//       62     1  kitchen-ticket switch: kitchen and void tickets print on 1
//       63     5  surcharge percentage, 2 decimals
//       68     5  discount percentage, 2 decimals
//       74     1  one switch read two ways: the floor paints the table
//                 green (green-table switch), and invoicing takes it as the
//                 no-sale table (no-sale table switch: its documents are
//                 issued "A", print as kind "P", consume no recipe stock)
//       75     1  no-settle-question switch
//       76     3  first kitchen printer (printer code, zero = none)
//       79     1  copies of the printed document
//       80     1  table type (a TIPOSMESA code, 0 = none)
//       81     1  no-print switch: no document is printed for the table
//       82     1  no-charge switch: products go in at a token price
//       83     8  block-until date YYYYMMDD
//       91     8  block-until time HHMMSScc
//       99     1  block flag: 1 blocked, 0 not
//      100     3  second kitchen printer (printer code)
//
// Records of 575 bytes; the fillers are carried unchanged: every writer
// rewrites a record it has just read, or copies one.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Mesas {
    using Layout = Mesas;
    using Digit = DigitField<Mesas>;
    using Percentage = UnsignedField<Mesas>;
    static constexpr std::string_view file = "MESAS";
    static constexpr int length = 575;

    static constexpr Digit status{"status", 0};
    static constexpr TextField<Mesas> tableCode{"tableCode", 1, 20};
    static constexpr TextField<Mesas> tableName{"tableName", 21, 30};
    static constexpr TextField<Mesas> areaCode{"areaCode", 51, 1};
    static constexpr Digit serviceSwitch{"serviceSwitch", 52};
    static constexpr Digit waiterChoiceSwitch{"waiterChoiceSwitch", 53};
    static constexpr Digit takeAwaySwitch{"takeAwaySwitch", 54};
    static constexpr Digit taxSwitch{"taxSwitch", 55};
    static constexpr Percentage servicePercentage{"servicePercentage", 57, 5, 2};
    static constexpr Digit kitchenTicketSwitch{"kitchenTicketSwitch", 62};
    static constexpr Percentage surchargePercentage{"surchargePercentage", 63, 5, 2};
    static constexpr Percentage discountPercentage{"discountPercentage", 68, 5, 2};
    static constexpr Digit greenTableSwitch{"greenTableSwitch", 74};
    static constexpr Digit noSaleTableSwitch = greenTableSwitch;  // byte 74 as invoicing reads it
    static constexpr Digit noSettleQuestion{"noSettleQuestion", 75};
    static constexpr CodeField<Mesas> firstKitchenPrinter{"firstKitchenPrinter", 76, 3};
    static constexpr UnsignedField<Mesas> documentCopies{"documentCopies", 79, 1};
    static constexpr CodeField<Mesas> tableType{"tableType", 80, 1};
    static constexpr Digit noPrintSwitch{"noPrintSwitch", 81};
    static constexpr Digit noChargeSwitch{"noChargeSwitch", 82};
    static constexpr DateField<Mesas> blockUntilDate{"blockUntilDate", 83};
    static constexpr TextField<Mesas> blockUntilTime{"blockUntilTime", 91, 8};
    static constexpr Digit blockFlag{"blockFlag", 99};
    static constexpr CodeField<Mesas> secondKitchenPrinter{"secondKitchenPrinter", 100, 3};

    // Seat sub-tables: the record offsets of the seat mark "S" and of the seat
    // digit inside the table code. Only codes of at most four characters can
    // be split, into at most four seats.
    static constexpr int seatMarkOffset = 5;
    static constexpr int seatDigitOffset = 6;
    static constexpr char seatMark = 'S';
    static constexpr int maxSplitCodeLength = 4;
    static constexpr int maxSeats = 4;

    static constexpr auto fields = fieldList(
        status, tableCode, tableName, areaCode, serviceSwitch, waiterChoiceSwitch, takeAwaySwitch, taxSwitch,
        servicePercentage, kitchenTicketSwitch, surchargePercentage, discountPercentage, greenTableSwitch,
        noSettleQuestion, firstKitchenPrinter, documentCopies, tableType, noPrintSwitch, noChargeSwitch, blockUntilDate,
        blockUntilTime, blockFlag, secondKitchenPrinter);
    static constexpr auto fillers = fillerList(Filler<Mesas>{"gap56", 56, 1}, Filler<Mesas>{"gap73", 73, 1},
                                               Filler<Mesas>{"rest", 103, 472});
    static constexpr auto keys = keyList(primaryKey(tableCode), duplicatesKey(tableName));
};
static_assert(checkLayout<Mesas>());
static_assert(Mesas::seatDigitOffset < Mesas::tableCode.offset + Mesas::tableCode.length);

}  // namespace records
