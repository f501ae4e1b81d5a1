// EMPRESAS: the company record; the one in use has code "1".
// REG-EMP-PAR holds it in this layout for the whole run.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (not tested)
//        1     1  company code, the primary key
//        2   120  company name
//      122    12  tax identification
//      134   120  heading line 2
//      254    80  heading line 3
//      580    80  picture folder, ending with "\"
//      660   120  report-viewer command
//      781     2  floor-plan refresh period, signed seconds
//      783     2  order-screen idle period, signed seconds
//      795     1  barcode prefix
//      832     2  fiscal line width, signed
//      932    10  tax-identification label ("RIF", "NIT")
//      942    10  currency caption
//      952    50  background picture
//     1014    11  decree-2602 amount limit, signed, 2 decimals
//     1267     2  distributor number, signed (1..3)
//     1391    11  currency-1 exchange factor, 2 decimals
//     1403    11  reference value, 2 decimals
//     1415     5  equivalent adjustment, signed, 2 decimals
//     1430    10  tax caption
//     1440    20  separately totalled product (product code)
//     1481    20  price-level 1 name
//     1501    20  price-level 2 name
//     1521    11  currency-2 exchange factor, 2 decimals
//     1532    20  price-level 3 name
//
// Among these lie the company switches, one digit each (declared below): "1"
// or "A" is on. Records of 3422 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

// Describes the company record as named byte ranges; it holds no data, since each member is a
// compile-time constant. A field carries its name, offset, width and, for amounts, its decimals.
// The fields and fillers are then gathered in two lists that together cover the record from byte 0
// to its end, with the key in a third. The check after the struct runs over the layout when it is
// compiled, and files.cpp enters the same type in the list of data files. Moving or widening a
// field therefore means adjusting its neighbours, the fillers and the lists together.
struct Empresas {
    using Layout = Empresas;
    using Digit = DigitField<Empresas>;
    using Text = TextField<Empresas>;
    static constexpr std::string_view file = "EMPRESAS";
    // The last filler has to end here: it starts at 1556 and runs 1866 bytes, which gives 3422.
    static constexpr int length = 3422;

    static constexpr Text status{"status", 0, 1};
    // A single byte serves as the whole key, so the code in use is compared as one character,
    // without padding.
    static constexpr CodeField<Empresas> companyCode{"companyCode", 1, 1};
    static constexpr Text companyName{"companyName", 2, 120};
    static constexpr Text taxId{"taxId", 122, 12};
    static constexpr Text headingLine2{"headingLine2", 134, 120};
    static constexpr Text headingLine3{"headingLine3", 254, 80};
    static constexpr Text pictureFolder{"pictureFolder", 580, 80};
    static constexpr Text reportViewerCommand{"reportViewerCommand", 660, 120};
    // Two digits, so a period reaches 99 seconds at most; the same holds for orderIdlePeriod in
    // the next two bytes.
    static constexpr SignedField<Empresas> floorRefreshPeriod{"floorRefreshPeriod", 781, 2};
    static constexpr SignedField<Empresas> orderIdlePeriod{"orderIdlePeriod", 783, 2};
    // This text byte lies inside the run of switches from 785 to 800, between kitchenMonitor (794)
    // and codeKeypad (796). Code that walks that run as digits would take the prefix for a switch.
    static constexpr Text barcodePrefix{"barcodePrefix", 795, 1};
    static constexpr SignedField<Empresas> fiscalLineWidth{"fiscalLineWidth", 832, 2};
    static constexpr Text taxIdLabel{"taxIdLabel", 932, 10};
    static constexpr Text currencyCaption{"currencyCaption", 942, 10};
    static constexpr Text backgroundPicture{"backgroundPicture", 952, 50};
    // The decimal point is not stored: the last 2 of the 11 digits are decimals, so 00000150000
    // reads as 1500.00.
    static constexpr SignedField<Empresas> decree2602AmountLimit{"decree2602AmountLimit", 1014, 11, 2};
    static constexpr SignedField<Empresas> distributorNumber{"distributorNumber", 1267, 2};
    // Ends at byte 1401, right against the switch referenceEquivalentShown at 1402, and its own
    // switch lies just before it at 1390. One more byte of width would overlap a switch.
    static constexpr UnsignedField<Empresas> currency1ExchangeFactor{"currency1ExchangeFactor", 1391, 11, 2};
    // FACTURAS-T keeps this value at issue in 13 bytes, as "00" followed by these 11 digits. Both
    // fields have 2 decimals, so the added zeros leave the amount unchanged; a change of width or
    // decimals here would break that copy.
    static constexpr UnsignedField<Empresas> referenceValue{"referenceValue", 1403, 11, 2};
    // Five digits with 2 decimals, so the adjustment stays between -999.99 and 999.99.
    static constexpr SignedField<Empresas> equivalentAdjustment{"equivalentAdjustment", 1415, 5, 2};
    static constexpr Text taxCaption{"taxCaption", 1430, 10};
    static constexpr Text separatelyTotalledProduct{"separatelyTotalledProduct", 1440, 20};
    static constexpr Text priceLevel1Name{"priceLevel1Name", 1481, 20};
    static constexpr Text priceLevel2Name{"priceLevel2Name", 1501, 20};
    // Copied to FACTURAS-T in the same way as referenceValue, with "00" in front, so its width and
    // decimals are bound to currency2Factor there.
    static constexpr UnsignedField<Empresas> currency2ExchangeFactor{"currency2ExchangeFactor", 1521, 11, 2};
    // Not 20 bytes after level 2: the currency-2 factor lies between them. Stepping by 20 from
    // level 1 would give 1481, 1501 and then 1521, which is the factor, so the level names must be
    // read through their own fields.
    static constexpr Text priceLevel3Name{"priceLevel3Name", 1532, 20};

    // Company switches.
    static constexpr Digit pricesInCurrency1{"pricesInCurrency1", 574};
    static constexpr Digit kitchenPrinting{"kitchenPrinting", 575};  // here 0 is the special value
    // A separate byte from inventoryPostingB at 800; setting one leaves the other as it was.
    static constexpr Digit inventoryPostingA{"inventoryPostingA", 578};
    static constexpr Digit productOrder{"productOrder", 785};
    static constexpr Digit perStation{"perStation", 786};
    static constexpr Digit codeCaptions{"codeCaptions", 787};
    static constexpr Digit automaticKitchenOrders{"automaticKitchenOrders", 788};
    static constexpr Digit noSettleQuestion{"noSettleQuestion", 789};
    static constexpr Digit quantityAtOnce{"quantityAtOnce", 790};
    static constexpr Digit amountDueOnPaymentButtons{"amountDueOnPaymentButtons", 791};
    static constexpr Digit waiterCaptions{"waiterCaptions", 792};
    static constexpr Digit dependentLines{"dependentLines", 793};
    static constexpr Digit kitchenMonitor{"kitchenMonitor", 794};
    static constexpr Digit codeKeypad{"codeKeypad", 796};
    static constexpr Digit priceCheck{"priceCheck", 797};
    static constexpr Digit waiterOnTableButtons{"waiterOnTableButtons", 798};
    static constexpr Digit customerOnTableButtons{"customerOnTableButtons", 799};
    static constexpr Digit inventoryPostingB{"inventoryPostingB", 800};
    static constexpr Digit orderIdleTimer{"orderIdleTimer", 834};
    static constexpr Digit tableTimeBlock{"tableTimeBlock", 925};
    static constexpr Digit wholeLineMoves{"wholeLineMoves", 1012};
    static constexpr Digit decree2602{"decree2602", 1013};
    static constexpr Digit stockControl{"stockControl", 1266};
    static constexpr Digit productCodesInSalesReports{"productCodesInSalesReports", 1389};
    static constexpr Digit currency1EquivalentShown{"currency1EquivalentShown", 1390};
    static constexpr Digit referenceEquivalentShown{"referenceEquivalentShown", 1402};
    static constexpr Digit currency1PricesAndAmounts{"currency1PricesAndAmounts", 1414};
    static constexpr Digit roundOrderTotal{"roundOrderTotal", 1480};
    static constexpr Digit cashiersLoadNoTable{"cashiersLoadNoTable", 1552};
    static constexpr Digit singleKitchenCopy{"singleKitchenCopy", 1553};
    static constexpr Digit repricingOnDisplay{"repricingOnDisplay", 1554};
    static constexpr Digit roundPreBillSurcharge{"roundPreBillSurcharge", 1555};

    // Every field declared above appears here once, the text and amounts first and the switches
    // after them, so the list is not in byte order. A new field must be added here and its bytes
    // taken out of the filler that held them.
    static constexpr auto fields = fieldList(
        status, companyCode, companyName, taxId, headingLine2, headingLine3, pictureFolder, reportViewerCommand,
        floorRefreshPeriod, orderIdlePeriod, barcodePrefix, fiscalLineWidth, taxIdLabel, currencyCaption,
        backgroundPicture, decree2602AmountLimit, distributorNumber, currency1ExchangeFactor, referenceValue,
        equivalentAdjustment, taxCaption, separatelyTotalledProduct, priceLevel1Name, priceLevel2Name,
        currency2ExchangeFactor, priceLevel3Name, pricesInCurrency1, kitchenPrinting, inventoryPostingA, productOrder,
        perStation, codeCaptions, automaticKitchenOrders, noSettleQuestion, quantityAtOnce, amountDueOnPaymentButtons,
        waiterCaptions, dependentLines, kitchenMonitor, codeKeypad, priceCheck, waiterOnTableButtons,
        customerOnTableButtons, inventoryPostingB, orderIdleTimer, tableTimeBlock, wholeLineMoves, decree2602,
        stockControl, productCodesInSalesReports, currency1EquivalentShown, referenceEquivalentShown,
        currency1PricesAndAmounts, roundOrderTotal, cashiersLoadNoTable, singleKitchenCopy, repricingOnDisplay,
        roundPreBillSurcharge);
    // These are the ranges no field names. Each starts where a field ends and stops where the next
    // begins: gap334 covers 334 to 573, just before pricesInCurrency1 at 574. To name a byte
    // inside a gap, split the filler around it.
    static constexpr auto fillers = fillerList(
        Filler<Empresas>{"gap334", 334, 240}, Filler<Empresas>{"gap576", 576, 2}, Filler<Empresas>{"gap579", 579, 1},
        Filler<Empresas>{"gap780", 780, 1}, Filler<Empresas>{"gap801", 801, 31}, Filler<Empresas>{"gap835", 835, 90},
        Filler<Empresas>{"gap926", 926, 6}, Filler<Empresas>{"gap1002", 1002, 10},
        Filler<Empresas>{"gap1025", 1025, 241}, Filler<Empresas>{"gap1269", 1269, 120},
        Filler<Empresas>{"gap1420", 1420, 10}, Filler<Empresas>{"gap1460", 1460, 20},
        Filler<Empresas>{"rest", 1556, 1866});
    // The only key, so a company record is found by its code alone.
    static constexpr auto keys = keyList(primaryKey(companyCode));
};
// Evaluated while compiling: a layout that checkLayout rejects stops the build of each source that
// includes this header.
static_assert(checkLayout<Empresas>());

}  // namespace records
