// FACTURAS-R: the lines of the documents of the open cash desks, one per
// order line of the document, written whole when the document is issued.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (a blank; "A" skipped by the movement report)
//        1     2  issuing desk       \ primary key (bytes 1-13)
//        3     8  document number     |
//       11     3  line number        /
//       14    20  table code         \ key 2 (bytes 14-36, duplicates)
//       34     3  line number again  /
//       37    20  product code (key 3, duplicates)
//       57    20  product code again \ key 4 (bytes 57-84, duplicates)
//       77     8  issue date         /
//       85     8  issue date again   \ key 5 (bytes 85-112, duplicates)
//       93    20  product code again /
//      113    50  description
//      163     8  quantity, 3 decimals
//      171    13  net unit price, 2 decimals
//      184    13  line amount, 2 decimals
//      197    13  tax rate, 2 decimals
//      210    13  list unit price, 2 decimals
//      223     1  kitchen-order switch
//      224     1  printer slot 1: sent flag; 225-227 its printer
//      228    13  carried field
//      241     1  group flag
//      242     1  printer slot 2: sent flag; 243-245 its printer
//      246     1  printer slot 3: sent flag; 247-249 its printer
//      250     8  time of entry, HHMMSScc
//      258    50  additional description
//      308     1  price number
//      309     1  printer slot 4: sent flag; 310-312 its printer
//      313     1  hidden-component flag
//      314   944  not used
//
// Records of 1258 bytes; numbers unsigned digits; the fillers are carried
// unchanged. HISTORICO-R and TEMPORAL-FR keep document lines in this layout.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct FacturasR {
    using Layout = FacturasR;
    using Text = TextField<FacturasR>;
    using Amount = UnsignedField<FacturasR>;
    using Digit = DigitField<FacturasR>;
    static constexpr std::string_view file = "FACTURAS-R";
    static constexpr int length = 1258;

    static constexpr Text status{"status", 0, 1};
    static constexpr CodeField<FacturasR> issuingDesk{"issuingDesk", 1, 2};
    // The desk whose Z closing holds the line (platform/data/owner_hold.h).
    static constexpr auto closedDesk = issuingDesk;
    static constexpr CodeField<FacturasR> documentNumber{"documentNumber", 3, 8};
    // The document id (desk and number, bytes 1-10) read as one: it lies over
    // issuingDesk and documentNumber, so it stays out of `fields`.
    static constexpr CodeField<FacturasR> documentId{"documentId", 1, 10};
    static constexpr CodeField<FacturasR> lineNumber{"lineNumber", 11, 3};
    static constexpr Text tableCode{"tableCode", 14, 20};
    static constexpr CodeField<FacturasR> tableLineNumber{"tableLineNumber", 34, 3};
    static constexpr Text productCode{"productCode", 37, 20};
    static constexpr Text productKey4{"productKey4", 57, 20};
    static constexpr DateField<FacturasR> issueDate{"issueDate", 77};
    static constexpr DateField<FacturasR> issueDateKey5{"issueDateKey5", 85};
    static constexpr Text productKey5{"productKey5", 93, 20};
    static constexpr Text description{"description", 113, 50};
    static constexpr Amount quantity{"quantity", 163, 8, 3};
    static constexpr Amount unitPrice{"unitPrice", 171, 13, 2};
    static constexpr Amount lineAmount{"lineAmount", 184, 13, 2};
    static constexpr Amount taxRate{"taxRate", 197, 13, 2};
    static constexpr Amount listPrice{"listPrice", 210, 13, 2};
    static constexpr Digit kitchenOrderFlag{"kitchenOrderFlag", 223};
    static constexpr Digit sentFlag1{"sentFlag1", 224};
    static constexpr CodeField<FacturasR> printer1{"printer1", 225, 3};
    static constexpr UnsignedField<FacturasR> carriedField{"carriedField", 228, 13};
    static constexpr Digit groupFlag{"groupFlag", 241};
    static constexpr Digit sentFlag2{"sentFlag2", 242};
    static constexpr CodeField<FacturasR> printer2{"printer2", 243, 3};
    static constexpr Digit sentFlag3{"sentFlag3", 246};
    static constexpr CodeField<FacturasR> printer3{"printer3", 247, 3};
    static constexpr Text entryTime{"entryTime", 250, 8};
    static constexpr Text secondDescription{"secondDescription", 258, 50};
    static constexpr Digit priceNumber{"priceNumber", 308};
    static constexpr Digit sentFlag4{"sentFlag4", 309};
    static constexpr CodeField<FacturasR> printer4{"printer4", 310, 3};
    static constexpr Digit hiddenComponentFlag{"hiddenComponentFlag", 313};

    static constexpr auto fields = fieldList(
        status, issuingDesk, documentNumber, lineNumber, tableCode, tableLineNumber, productCode, productKey4,
        issueDate, issueDateKey5, productKey5, description, quantity, unitPrice, lineAmount, taxRate, listPrice,
        kitchenOrderFlag, sentFlag1, printer1, carriedField, groupFlag, sentFlag2, printer2, sentFlag3, printer3,
        entryTime, secondDescription, priceNumber, sentFlag4, printer4, hiddenComponentFlag);
    static constexpr auto fillers = fillerList(Filler<FacturasR>{"rest", 314, 944});
    static constexpr auto keys = keyList(
        primaryKey(issuingDesk, documentNumber, lineNumber), duplicatesKey(tableCode, tableLineNumber),
        duplicatesKey(productCode), duplicatesKey(productKey4, issueDate), duplicatesKey(issueDateKey5, productKey5));
};
static_assert(checkLayout<FacturasR>());

}  // namespace records
