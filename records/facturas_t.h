// FACTURAS-T: the headers of the documents of the open cash desks.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte: blank issued and not yet paid, "C" paid,
//                 "P" sent to receivables, "A" annulled
//        1     2  issuing cash desk  \ document id, the primary key
//        3     8  document number    / (bytes 1-10)
//       11    18  date and id (key 2, duplicates)
//       29     3  waiter code        \ key 3 (bytes 29-39, duplicates)
//       32     8  date YYYYMMDD      /
//       40    20  table code         \ key 4 (bytes 40-67, duplicates)
//       60     8  document date      /
//       68    12  customer code (blanks for none) \ key 5 (bytes 68-87,
//       80     8  customer date                   /  duplicates)
//       88     8  fiscal number (key 6, duplicates)
//       96     8  closing number (key 7, duplicates)
//      143    13  document total, signed, 2 decimals
//      680     8  time of the document, HHMMSScc
//      702     1  decree-2602 payment form, as PEDIDOS-T byte 566
//
// Records of 1688 bytes; the fillers are carried unchanged.
// HISTORICO-T keeps the documents of closed desks in this layout.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct FacturasT {
    using Layout = FacturasT;
    static constexpr std::string_view file = "FACTURAS-T";
    static constexpr int length = 1688;

    static constexpr TextField<FacturasT> status{"status", 0, 1};
    static constexpr CodeField<FacturasT> issuingDesk{"issuingDesk", 1, 2};
    static constexpr CodeField<FacturasT> documentNumber{"documentNumber", 3, 8};
    static constexpr TextField<FacturasT> dateAndId{"dateAndId", 11, 18};
    static constexpr CodeField<FacturasT> waiterCode{"waiterCode", 29, 3};
    static constexpr DateField<FacturasT> waiterDate{"waiterDate", 32};
    static constexpr TextField<FacturasT> tableCode{"tableCode", 40, 20};
    static constexpr DateField<FacturasT> documentDate{"documentDate", 60};
    static constexpr TextField<FacturasT> customerCode{"customerCode", 68, 12};
    static constexpr TextField<FacturasT> customerDate{"customerDate", 80, 8};
    static constexpr TextField<FacturasT> fiscalNumber{"fiscalNumber", 88, 8};
    static constexpr TextField<FacturasT> closingNumber{"closingNumber", 96, 8};
    static constexpr SignedField<FacturasT> total{"total", 143, 13, 2};
    static constexpr TextField<FacturasT> documentTime{"documentTime", 680, 8};
    static constexpr DigitField<FacturasT> decreePaymentForm{"decreePaymentForm", 702};

    // The status byte's values.
    static constexpr char issuedUnpaid = ' ';
    static constexpr char paid = 'C';
    static constexpr char sentToReceivables = 'P';
    static constexpr char annulled = 'A';

    static constexpr auto fields =
        fieldList(status, issuingDesk, documentNumber, dateAndId, waiterCode, waiterDate, tableCode, documentDate,
                  customerCode, customerDate, fiscalNumber, closingNumber, total, documentTime,
                  decreePaymentForm);
    static constexpr auto fillers = fillerList(Filler<FacturasT>{"gap104", 104, 39},
                                               Filler<FacturasT>{"gap156", 156, 524},
                                               Filler<FacturasT>{"gap688", 688, 14},
                                               Filler<FacturasT>{"rest", 703, 985});
    static constexpr auto keys = keyList(
        primaryKey(issuingDesk, documentNumber), duplicatesKey(dateAndId), duplicatesKey(waiterCode, waiterDate),
        duplicatesKey(tableCode, documentDate), duplicatesKey(customerCode, customerDate), duplicatesKey(fiscalNumber),
        duplicatesKey(closingNumber));

    // Key numbers (0 = primary), as the keys list gives them.
    static constexpr std::size_t waiterDateKey = 2;
    static constexpr std::size_t tableDateKey = 3;
};
static_assert(checkLayout<FacturasT>());
static_assert(FacturasT::keys[FacturasT::waiterDateKey].offset == FacturasT::waiterCode.offset &&
              FacturasT::keys[FacturasT::tableDateKey].offset == FacturasT::tableCode.offset);

}  // namespace records
