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
//      104    13  subtotal          \ 2 decimals each, unsigned
//      117    13  service amount     |
//      130    13  tax amount         |
//      143    13  document total     |
//      156    13  exempt base        |
//      169    13  taxable base      /
//      182     3  service percentage, whole percent
//      185     1  the order header's carried byte
//      186     1  payment row 1: payment type; ten rows of 40 bytes from
//                 here (paid documents), each laid out as PaymentRow says
//      586    13  amount received   \ 2 decimals each, unsigned
//      599    13  cash over total    |
//      612    13  excess received   /
//      625    25  not used
//      650    20  fiscal printer serial and answers (fiscal drivers)
//      670    10  source document id (fiscal-desk copies)
//      680     8  time of the document, HHMMSScc
//      688     1  table type (a TIPOSMESA code)
//      689    12  user key of the user who took the payment
//      701     1  flag, "0"
//      702     1  decree-2602 payment form, as PEDIDOS-T byte 566
//      703     5  tax rate applied, 2 decimals
//      708     8  order number of the order issued
//      716    13  reference value at issue ("00" + the company's 11 digits)
//      729    13  currency-2 exchange factor at issue (the same way)
//      742     5  discount percentage, 2 decimals
//      747     5  surcharge percentage, 2 decimals
//      752   936  not used
//
// A document issued from an order starts as a record of zero bytes: every
// byte the issue does not set stays 0.
// Records of 1688 bytes; the fillers are carried unchanged.
// HISTORICO-T keeps the documents of closed desks in this layout.
#pragma once

#include <array>
#include <string_view>

#include "records/layout.h"
#include "records/payment_row.h"

namespace records {

struct FacturasT {
    using Layout = FacturasT;
    using Amount = UnsignedField<FacturasT>;
    using Rate = UnsignedField<FacturasT>;
    using Text = TextField<FacturasT>;
    static constexpr std::string_view file = "FACTURAS-T";
    static constexpr int length = 1688;

    static constexpr Text status{"status", 0, 1};
    static constexpr CodeField<FacturasT> issuingDesk{"issuingDesk", 1, 2};
    // The desk whose Z closing holds the document (platform/data/owner_hold.h).
    static constexpr auto closedDesk = issuingDesk;
    static constexpr CodeField<FacturasT> documentNumber{"documentNumber", 3, 8};
    // The document id (desk and number, bytes 1-10) read as one: it lies over
    // issuingDesk and documentNumber, so it stays out of `fields`.
    static constexpr CodeField<FacturasT> documentId{"documentId", 1, 10};
    static constexpr Text dateAndId{"dateAndId", 11, 18};
    static constexpr CodeField<FacturasT> waiterCode{"waiterCode", 29, 3};
    static constexpr DateField<FacturasT> waiterDate{"waiterDate", 32};
    static constexpr Text tableCode{"tableCode", 40, 20};
    static constexpr DateField<FacturasT> documentDate{"documentDate", 60};
    static constexpr Text customerCode{"customerCode", 68, 12};
    static constexpr Text customerDate{"customerDate", 80, 8};
    static constexpr Text fiscalNumber{"fiscalNumber", 88, 8};
    static constexpr Text closingNumber{"closingNumber", 96, 8};
    static constexpr Amount subtotal{"subtotal", 104, 13, 2};
    static constexpr Amount service{"service", 117, 13, 2};
    static constexpr Amount tax{"tax", 130, 13, 2};
    // Read signed: a credit's total shows its sign in the lists; the issue
    // stores it as plain digits.
    static constexpr SignedField<FacturasT> total{"total", 143, 13, 2};
    // The same bytes as subtotal, service and tax read signed, as the sales
    // reports add them up: a header whose amounts carry the minus zone
    // lowers the sums.
    static constexpr SignedField<FacturasT> signedSubtotal{"subtotal", 104, 13, 2};
    static constexpr SignedField<FacturasT> signedService{"service", 117, 13, 2};
    static constexpr SignedField<FacturasT> signedTax{"tax", 130, 13, 2};
    static constexpr Amount exemptBase{"exemptBase", 156, 13, 2};
    static constexpr Amount taxableBase{"taxableBase", 169, 13, 2};
    static constexpr UnsignedField<FacturasT> servicePercentage{"servicePercentage", 182, 3};
    static constexpr Text carriedByte{"carriedByte", 185, 1};
    // Payment row n (1 to 10), laid out as records/payment_row.h says.
    static constexpr int firstPaymentRow = 186;
    using PaymentRow = PaymentRowIn<FacturasT>;
    static constexpr int paymentRows = kPaymentRows;
    static constexpr PaymentRow paymentRow(int n) { return paymentRowAt<FacturasT>(firstPaymentRow, n); }
    // The ten rows as one block, for copying them whole from the order header
    // (not in the field list: the rows' own fields cover these bytes).
    static constexpr Text paymentRowBlock{"paymentRowBlock", firstPaymentRow,
                                          kPaymentRows* records::PaymentRow::length};
    static constexpr Amount amountReceived{"amountReceived", 586, 13, 2};
    static constexpr Amount cashOverTotal{"cashOverTotal", 599, 13, 2};
    static constexpr Amount excessReceived{"excessReceived", 612, 13, 2};
    static constexpr Text fiscalData{"fiscalData", 650, 20};
    static constexpr Text sourceDocument{"sourceDocument", 670, 10};
    static constexpr Text documentTime{"documentTime", 680, 8};
    static constexpr CodeField<FacturasT> tableType{"tableType", 688, 1};
    static constexpr Text userKey{"userKey", 689, 12};
    static constexpr DigitField<FacturasT> flag701{"flag701", 701};
    static constexpr DigitField<FacturasT> decreePaymentForm{"decreePaymentForm", 702};
    static constexpr Rate appliedTaxRate{"appliedTaxRate", 703, 5, 2};
    static constexpr CodeField<FacturasT> orderNumber{"orderNumber", 708, 8};
    static constexpr Amount referenceValue{"referenceValue", 716, 13, 2};
    static constexpr Amount currency2Factor{"currency2Factor", 729, 13, 2};
    static constexpr Rate discountPercentage{"discountPercentage", 742, 5, 2};
    static constexpr Rate surchargePercentage{"surchargePercentage", 747, 5, 2};

    // The status byte's values.
    static constexpr char issuedUnpaid = ' ';
    static constexpr char paid = 'C';
    static constexpr char sentToReceivables = 'P';
    static constexpr char annulled = 'A';

    static constexpr auto headerFields = fieldList(
        status, issuingDesk, documentNumber, dateAndId, waiterCode, waiterDate, tableCode, documentDate, customerCode,
        customerDate, fiscalNumber, closingNumber, subtotal, service, tax, total, exemptBase, taxableBase,
        servicePercentage, carriedByte, amountReceived, cashOverTotal, excessReceived, fiscalData, sourceDocument,
        documentTime, tableType, userKey, flag701, decreePaymentForm, appliedTaxRate, orderNumber, referenceValue,
        currency2Factor, discountPercentage, surchargePercentage);
    static constexpr auto fields = joinedFields(headerFields, paymentRowFields<FacturasT, firstPaymentRow>());
    static constexpr auto fillers = joinedFields(
        fillerList(Filler<FacturasT>{"unused625", 625, 25}, Filler<FacturasT>{"unused752", 752, 936}),
        paymentRowSpares<FacturasT, firstPaymentRow>());
    static constexpr auto keys = keyList(primaryKey(issuingDesk, documentNumber), duplicatesKey(dateAndId),
                                         duplicatesKey(waiterCode, waiterDate), duplicatesKey(tableCode, documentDate),
                                         duplicatesKey(customerCode, customerDate), duplicatesKey(fiscalNumber),
                                         duplicatesKey(closingNumber));

    // Key numbers (0 = primary), as the keys list gives them.
    static constexpr std::size_t waiterDateKey = 2;
    static constexpr std::size_t tableDateKey = 3;
};
static_assert(checkLayout<FacturasT>());
static_assert(FacturasT::keys[FacturasT::waiterDateKey].offset == FacturasT::waiterCode.offset &&
              FacturasT::keys[FacturasT::tableDateKey].offset == FacturasT::tableCode.offset);

}  // namespace records
