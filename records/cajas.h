// CAJAS: the cash desks, keyed by the desk code.
// REG-07-PAR holds the station's desk record in this layout.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status digit ("A"/1 deactivated)
//        1     2  desk code "01".."09", the primary key
//        3    30  desk name
//       33     3  default service percentage
//       36     3  desk waiter (waiter code)
//       49     2  fiscal desk (desk code)
//       56    80  default customer address
//      139     4  drawer port, used as typed in the drawer command
//      150     3  document printer (printer code)
//      155     2  header lines of the desk's printed document
//      157     2  template lines per document line
//      159     2  footer lines of the printed document
//      161     1  copies of a printed document (0 to 9)
//      171     2  kitchen-ticket size 1
//      173     2  kitchen-ticket size 2
//      175     2  kitchen-ticket size 3
//      177     1  kitchen-ticket digit
//      209     3  closing-report printer (printer code)
//      214     3  customer look-up setting
//      217     2  desk whose print format the pre-bill uses (desk code)
//      220     5  single product of the per-waiter report ("000  " none)
//      225     3  product look-up setting
//      231     2  desk whose print format applies to kind "P" (desk code)
//      249     2  desk whose print format applies to kind "9" (desk code)
//      267    12  fixed table (table code)
//      295     2  fiscal field
//
// Between these lie the desk switches, one digit each (declared below): "1"
// or "A" is on. The fillers are carried unchanged; no form writes this file.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

// Describes the record and holds none: the members are aliases and compile-time constants, and
// each field constant is given its name, its 0-based offset and, except for the one-byte digits,
// its width. Declaration order has no effect on position, so a switch may stand far from its
// neighbours in the record. Fields and fillers together cover bytes 0 to 1208 without gap or
// overlap; an offset or width can therefore only change along with whatever borders it.
struct Cajas {
    using Layout = Cajas;
    using Digit = DigitField<Cajas>;
    using Number = UnsignedField<Cajas>;
    static constexpr std::string_view file = "CAJAS";
    // The filler that starts at 299 has 910 bytes and ends exactly here, so a different length
    // needs a different size for that filler.
    static constexpr int length = 1209;

    static constexpr Digit status{"status", 0};
    // The fields that refer to a desk (fiscalDesk, preBillDesk, deskForKindP, deskForKind9) have
    // the same two-byte width; a wider key would no longer fit in them.
    static constexpr CodeField<Cajas> deskCode{"deskCode", 1, 2};
    static constexpr TextField<Cajas> deskName{"deskName", 3, 30};
    // No fourth argument is passed, whereas the amounts in Auditorias give their decimals there;
    // the numbers of this record keep the field type's default.
    static constexpr Number defaultServicePercentage{"defaultServicePercentage", 33, 3};
    static constexpr CodeField<Cajas> deskWaiter{"deskWaiter", 36, 3};
    static constexpr CodeField<Cajas> fiscalDesk{"fiscalDesk", 49, 2};
    static constexpr TextField<Cajas> defaultCustomerAddress{"defaultCustomerAddress", 56, 80};
    static constexpr TextField<Cajas> drawerPort{"drawerPort", 139, 4};
    static constexpr CodeField<Cajas> documentPrinter{"documentPrinter", 150, 3};
    static constexpr Number headerLines{"headerLines", 155, 2};
    static constexpr Number linesPerItem{"linesPerItem", 157, 2};
    static constexpr Number footerLines{"footerLines", 159, 2};
    static constexpr Number copies{"copies", 161, 1};
    // The three sizes lie end to end in bytes 171 to 176, with kitchenTicketDigit directly behind
    // at 177, so none of them can grow in place.
    static constexpr Number kitchenTicketSize1{"kitchenTicketSize1", 171, 2};
    static constexpr Number kitchenTicketSize2{"kitchenTicketSize2", 173, 2};
    static constexpr Number kitchenTicketSize3{"kitchenTicketSize3", 175, 2};
    static constexpr Digit kitchenTicketDigit{"kitchenTicketDigit", 177};
    static constexpr CodeField<Cajas> closingReportPrinter{"closingReportPrinter", 209, 3};
    static constexpr Number customerLookupSetting{"customerLookupSetting", 214, 3};
    static constexpr CodeField<Cajas> preBillDesk{"preBillDesk", 217, 2};
    // Five bytes against the 20 of productCode in Auditorias, so a longer code does not fit. The
    // value for "none" fills the width with two trailing blanks, which a comparison has to take
    // into account.
    static constexpr TextField<Cajas> singleProduct{"singleProduct", 220, 5};
    static constexpr Number productLookupSetting{"productLookupSetting", 225, 3};
    static constexpr CodeField<Cajas> deskForKindP{"deskForKindP", 231, 2};
    static constexpr CodeField<Cajas> deskForKind9{"deskForKind9", 249, 2};
    // Twelve bytes, while the table code in Bloqueo has 20: only codes of up to 12 characters can
    // be named here.
    static constexpr TextField<Cajas> fixedTable{"fixedTable", 267, 12};
    static constexpr Number fiscalField{"fiscalField", 295, 2};

    // Desk switches.
    static constexpr Digit quantityPerProduct{"quantityPerProduct", 39};
    static constexpr Digit inventoryPostingC{"inventoryPostingC", 40};
    static constexpr Digit customerDataAtInvoicing{"customerDataAtInvoicing", 41};
    // The jump from 41 to 45 is the three-byte filler gap42. From here the switches run to 48,
    // just before fiscalDesk at 49.
    static constexpr Digit quantityDecimals{"quantityDecimals", 45};
    static constexpr Digit fixedTableSwitch{"fixedTableSwitch", 46};
    static constexpr Digit changeSource{"changeSource", 47};
    static constexpr Digit preBillButton{"preBillButton", 48};
    static constexpr Digit vatSwitch{"vatSwitch", 51};  // 0: lines added at this desk carry no tax
    // Byte 53 behind this one is filler, 54 is forcedFiscalInvoice, declared further down, and 55
    // is filler again.
    static constexpr Digit lineRecomputation{"lineRecomputation", 52};
    // The first byte after the address: 56 + 80 = 136. Three switches follow one another up to
    // drawerPort at 139.
    static constexpr Digit registryLookup{"registryLookup", 136};
    static constexpr Digit poleDisplay{"poleDisplay", 137};
    static constexpr Digit cashDrawer{"cashDrawer", 138};
    static constexpr Digit auditReportAtClosing{"auditReportAtClosing", 147};
    static constexpr Digit openWorkCheck{"openWorkCheck", 148};
    static constexpr Digit documentsPrinted{"documentsPrinted", 149};
    // Bytes 162 to 165 lie between copies at 161 and the five-byte filler that ends before the
    // kitchen-ticket sizes.
    static constexpr Digit groupBeforeInvoicing{"groupBeforeInvoicing", 162};
    static constexpr Digit dependentLinesPrinted{"dependentLinesPrinted", 163};
    static constexpr Digit fiscalOption{"fiscalOption", 164};
    static constexpr Digit kitchenOrdersPrinted{"kitchenOrdersPrinted", 165};
    static constexpr Digit dependentLinesOnKitchenOrders{"dependentLinesOnKitchenOrders", 178};
    static constexpr Digit voidTicketsPrinted{"voidTicketsPrinted", 179};
    static constexpr Digit tableTypeSummary{"tableTypeSummary", 180};
    // The first byte after gap181, since 181 + 22 = 203. Six switches run to 208, where
    // closingReportPrinter takes over for three bytes.
    static constexpr Digit productSalesAtClosing{"productSalesAtClosing", 203};
    static constexpr Digit documentSalesAtClosing{"documentSalesAtClosing", 204};
    static constexpr Digit expensesAtClosing{"expensesAtClosing", 205};
    static constexpr Digit closingDocumentScan{"closingDocumentScan", 206};
    static constexpr Digit counterReset{"counterReset", 207};
    static constexpr Digit collectedAmountsShown{"collectedAmountsShown", 208};
    static constexpr Digit lineDeletionByKitchenMark{"lineDeletionByKitchenMark", 212};
    static constexpr Digit openOrdersSection{"openOrdersSection", 213};
    static constexpr Digit fiscalStatusCheck{"fiscalStatusCheck", 219};
    static constexpr Digit groupBeforeSending{"groupBeforeSending", 228};
    static constexpr Digit kitchenQuantityDecimals{"kitchenQuantityDecimals", 229};
    static constexpr Digit poleDisplayLine{"poleDisplayLine", 230};
    // The first byte after gap233, since 233 + 10 = 243.
    static constexpr Digit scaleReading{"scaleReading", 243};
    static constexpr Digit closingAudit{"closingAudit", 244};
    static constexpr Digit platesLine{"platesLine", 245};
    static constexpr Digit sharedFiscalPrinter{"sharedFiscalPrinter", 246};
    static constexpr Digit expensesFromDocumentTotal{"expensesFromDocumentTotal", 247};
    // Stands out of offset order: its byte lies between the one-byte fillers gap53 and gap55.
    static constexpr Digit forcedFiscalInvoice{"forcedFiscalInvoice",
                                               54};  // a payment in rows 2-4 invoices at the fiscal desk
    // Byte 254 sits between printQuestionB and noFiscalService, so the seeming hole in the offsets
    // below is not free.
    static constexpr Digit singlePrintQuestion{"singlePrintQuestion", 254};  // one "Desea Imprimir?" after payment
    static constexpr Digit ticketAfterPayment{"ticketAfterPayment", 248};
    static constexpr Digit printQuestionA{"printQuestionA", 251};
    static constexpr Digit waiterProductSalesAtClosing{"waiterProductSalesAtClosing", 252};
    static constexpr Digit printQuestionB{"printQuestionB", 253};
    static constexpr Digit noFiscalService{"noFiscalService", 255};
    static constexpr Digit historyStamp{"historyStamp", 256};
    static constexpr Digit salesByUser{"salesByUser", 257};
    static constexpr Digit activeTableRecord{"activeTableRecord", 258};
    // Starts where fixedTable ends, 267 + 12 = 279, and opens an unbroken run of sixteen switches
    // up to 294.
    static constexpr Digit dependentLineForm{"dependentLineForm", 279};
    static constexpr Digit floorColours{"floorColours", 280};
    static constexpr Digit userLogInClosing{"userLogInClosing", 281};
    static constexpr Digit kitchenPassesPerLine{"kitchenPassesPerLine", 282};
    static constexpr Digit auditOfSentLinesOnly{"auditOfSentLinesOnly", 283};
    static constexpr Digit noCreditNoteOnReopening{"noCreditNoteOnReopening", 284};
    static constexpr Digit documentLineFormat{"documentLineFormat", 285};
    static constexpr Digit designedLayoutDocuments{"designedLayoutDocuments", 286};
    static constexpr Digit priceCheckOnSale{"priceCheckOnSale", 287};
    static constexpr Digit stockCheckOnSale{"stockCheckOnSale", 288};
    static constexpr Digit waiterSalesAtClosing{"waiterSalesAtClosing", 289};
    static constexpr Digit closingDetail{"closingDetail", 290};
    static constexpr Digit zeroLinesLeftOut{"zeroLinesLeftOut", 291};
    static constexpr Digit commentProductsOnKitchenOrders{"commentProductsOnKitchenOrders", 292};
    static constexpr Digit kitchenOrderNumbersInClosing{"kitchenOrderNumbersInClosing", 293};
    static constexpr Digit inventoryMovementsAtClosing{"inventoryMovementsAtClosing", 294};
    static constexpr Digit linkedLineDeletion{"linkedLineDeletion", 297};
    // The last assigned byte. One more switch at 299 would move the filler "rest" to 300 and
    // shorten it to 909 bytes.
    static constexpr Digit discountButton{"discountButton", 298};

    // Declaring a constant above does not enter it here; a new field has to be named in this list
    // as well. The order is not that of the offsets: the switches at 54 and 254 come last.
    static constexpr auto fields = fieldList(
        status, deskCode, deskName, defaultServicePercentage, deskWaiter, fiscalDesk, defaultCustomerAddress,
        drawerPort, documentPrinter, headerLines, linesPerItem, footerLines, copies, kitchenTicketSize1,
        kitchenTicketSize2, kitchenTicketSize3, kitchenTicketDigit, closingReportPrinter, customerLookupSetting,
        preBillDesk, singleProduct, productLookupSetting, deskForKindP, deskForKind9, fixedTable, fiscalField,
        quantityPerProduct, inventoryPostingC, customerDataAtInvoicing, quantityDecimals, fixedTableSwitch,
        changeSource, preBillButton, vatSwitch, lineRecomputation, registryLookup, poleDisplay, cashDrawer,
        auditReportAtClosing, openWorkCheck, documentsPrinted, groupBeforeInvoicing, dependentLinesPrinted,
        fiscalOption, kitchenOrdersPrinted, dependentLinesOnKitchenOrders, voidTicketsPrinted, tableTypeSummary,
        productSalesAtClosing, documentSalesAtClosing, expensesAtClosing, closingDocumentScan, counterReset,
        collectedAmountsShown, lineDeletionByKitchenMark, openOrdersSection, fiscalStatusCheck, groupBeforeSending,
        kitchenQuantityDecimals, poleDisplayLine, scaleReading, closingAudit, platesLine, sharedFiscalPrinter,
        expensesFromDocumentTotal, ticketAfterPayment, printQuestionA, waiterProductSalesAtClosing, printQuestionB,
        noFiscalService, historyStamp, salesByUser, activeTableRecord, dependentLineForm, floorColours,
        userLogInClosing, kitchenPassesPerLine, auditOfSentLinesOnly, noCreditNoteOnReopening, documentLineFormat,
        designedLayoutDocuments, priceCheckOnSale, stockCheckOnSale, waiterSalesAtClosing, closingDetail,
        zeroLinesLeftOut, commentProductsOnKitchenOrders, kitchenOrderNumbersInClosing, inventoryMovementsAtClosing,
        linkedLineDeletion, discountButton, forcedFiscalInvoice, singlePrintQuestion);
    // The ten fillers add up to 966 bytes and the fields to 243, of which 67 are switches;
    // together that is the record length of 1209. Turning part of a gap into a field means
    // shrinking or splitting its filler here.
    static constexpr auto fillers = fillerList(Filler<Cajas>{"gap42", 42, 3}, Filler<Cajas>{"gap53", 53, 1},
                                               Filler<Cajas>{"gap55", 55, 1}, Filler<Cajas>{"gap143", 143, 4},
                                               Filler<Cajas>{"gap153", 153, 2}, Filler<Cajas>{"gap166", 166, 5},
                                               Filler<Cajas>{"gap181", 181, 22}, Filler<Cajas>{"gap233", 233, 10},
                                               Filler<Cajas>{"gap259", 259, 8}, Filler<Cajas>{"rest", 299, 910});
    // The one key declared: unlike areaName in Ambientes, deskName has no key of its own, so this
    // layout offers no keyed access by name.
    static constexpr auto keys = keyList(primaryKey(deskCode));
};
// Stops the build when the check yields false. It stands behind the closing brace because Cajas is
// a complete type only from there on.
static_assert(checkLayout<Cajas>());

}  // namespace records
