// CUENTASPORCOBRAR: the receivable movements, one record per movement: "FA" a
// document sent to receivables (written by the payment form), "CA" a payment
// on account.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte
//        1    12  customer code
//       13     8  document number  key 1 (bytes 1-28, unique)
//       21     8  time of writing HHMMSScc
//       29    12  customer code
//       41     8  document number  key 2 (duplicates)
//       49     8  date YYYYMMDD
//       57    12  customer code    key 3 (duplicates)
//       69     8  date
//       77    12  customer code    key 4 (duplicates)
//       89     8  date
//       97     2  movement kind "FA" or "CA"  key 5 (duplicates)
//       99     8  date
//      107     2  cash desk of the movement
//      109     8  closing number  key 6 (duplicates)
//      117     8  date
//      125    80  description
//      205    14  amount of the movement, signed, 2 decimals
//      219    14  percentage amount, signed, 2 decimals
//      233     1  payment row 1 of a "CA" movement: payment type 1..8
//                 ("0" in a row without a payment form); ten rows of 41
//                 bytes from here, row n at 233 + 41(n-1):
//                   +1 (3) payment-form code, "000" without one
//                   +4 (20) text, blanks
//                   +24 (14) amount received, 2 decimals, unsigned
//                   +38 (3) end, "000"
//      643    14  total received on account, 2 decimals, unsigned
//      657    14  change given in cash, 2 decimals, unsigned
//      671     2  issuing cash desk of an "FA" document
//      673   998  not used
//
// Records of 1671 bytes; the fillers are carried unchanged. An "FA" movement
// leaves every byte it does not set as a zero byte (value 0).
#pragma once

#include <string_view>

#include <array>

#include "records/layout.h"
#include "records/payment_row.h"

namespace records {

struct CuentasPorCobrar;

namespace receivables_layout {
constexpr int firstRow = 233;
constexpr int rowLength = 41;
constexpr int rows = 10;
constexpr int rowAt(int n) { return firstRow + rowLength * (n - 1); }
constexpr DigitField<CuentasPorCobrar> rowType(int n) { return {"paymentRowType", rowAt(n)}; }
constexpr CodeField<CuentasPorCobrar> rowCode(int n) { return {"paymentRowCode", rowAt(n) + 1, 3}; }
constexpr TextField<CuentasPorCobrar> rowText(int n) { return {"paymentRowText", rowAt(n) + 4, 20}; }
constexpr UnsignedField<CuentasPorCobrar> rowAmount(int n) { return {"paymentRowAmount", rowAt(n) + 24, 14, 2}; }
constexpr CodeField<CuentasPorCobrar> rowEnd(int n) { return {"paymentRowEnd", rowAt(n) + 38, 3}; }
// The five fields of each row.
constexpr auto rowFields() {
    std::array<FieldInfo, rows * 5> all{};
    for (int n = 1; n <= rows; ++n) {
        const auto at = static_cast<std::size_t>(5 * (n - 1));
        all[at] = rowType(n);
        all[at + 1] = rowCode(n);
        all[at + 2] = rowText(n);
        all[at + 3] = rowAmount(n);
        all[at + 4] = rowEnd(n);
    }
    return all;
}
}  // namespace receivables_layout

struct CuentasPorCobrar {
    using Layout = CuentasPorCobrar;
    using Text = TextField<CuentasPorCobrar>;
    static constexpr std::string_view file = "CUENTASPORCOBRAR";
    static constexpr int length = 1671;

    static constexpr Text status{"status", 0, 1};
    static constexpr Text customerCode{"customerCode", 1, 12};
    static constexpr CodeField<CuentasPorCobrar> documentNumber{"documentNumber", 13, 8};
    static constexpr Text timeWritten{"timeWritten", 21, 8};
    static constexpr Text customerCode2{"customerCode2", 29, 12};
    static constexpr CodeField<CuentasPorCobrar> documentNumber2{"documentNumber2", 41, 8};
    static constexpr DateField<CuentasPorCobrar> date2{"date2", 49};
    static constexpr Text customerCode3{"customerCode3", 57, 12};
    static constexpr DateField<CuentasPorCobrar> date3{"date3", 69};
    static constexpr Text customerCode4{"customerCode4", 77, 12};
    static constexpr DateField<CuentasPorCobrar> date4{"date4", 89};
    static constexpr Text kind{"kind", 97, 2};
    static constexpr DateField<CuentasPorCobrar> date5{"date5", 99};
    static constexpr CodeField<CuentasPorCobrar> desk{"desk", 107, 2};
    // The desk whose Z closing holds the movement (platform/data/owner_hold.h).
    static constexpr auto closedDesk = desk;
    static constexpr CodeField<CuentasPorCobrar> closingNumber{"closingNumber", 109, 8};
    static constexpr DateField<CuentasPorCobrar> date6{"date6", 117};
    static constexpr Text description{"description", 125, 80};
    static constexpr SignedField<CuentasPorCobrar> amount{"amount", 205, 14, 2};
    static constexpr SignedField<CuentasPorCobrar> percentageAmount{"percentageAmount", 219, 14, 2};
    static constexpr CodeField<CuentasPorCobrar> issuingDesk{"issuingDesk", 671, 2};
    // Payment row n (1..10) of a "CA" movement.
    static constexpr int paymentRows = receivables_layout::rows;
    static constexpr DigitField<CuentasPorCobrar> rowType(int n) { return receivables_layout::rowType(n); }
    static constexpr CodeField<CuentasPorCobrar> rowCode(int n) { return receivables_layout::rowCode(n); }
    static constexpr TextField<CuentasPorCobrar> rowText(int n) { return receivables_layout::rowText(n); }
    static constexpr UnsignedField<CuentasPorCobrar> rowAmount(int n) { return receivables_layout::rowAmount(n); }
    static constexpr CodeField<CuentasPorCobrar> rowEnd(int n) { return receivables_layout::rowEnd(n); }
    static constexpr UnsignedField<CuentasPorCobrar> amountPaid{"amountPaid", 643, 14, 2};
    static constexpr UnsignedField<CuentasPorCobrar> change{"change", 657, 14, 2};
    // Alternate key 5: desk, closing number and date.
    static constexpr std::size_t deskClosingKey = 5;

    // The movement kinds.
    static constexpr std::string_view documentSent = "FA";
    static constexpr std::string_view paymentOnAccount = "CA";

    static constexpr auto headerFields = fieldList(status, customerCode, documentNumber, timeWritten, customerCode2,
                                                   documentNumber2, date2, customerCode3, date3, customerCode4, date4,
                                                   kind, date5, desk, closingNumber, date6, description, amount,
                                                   percentageAmount, issuingDesk, amountPaid, change);
    static constexpr auto fields = joinedFields(headerFields, receivables_layout::rowFields());
    static constexpr auto fillers = fillerList(Filler<CuentasPorCobrar>{"rest", 673, 998});
    static constexpr auto keys = keyList(primaryKey(customerCode, documentNumber, timeWritten),
                                         duplicatesKey(customerCode2, documentNumber2, date2),
                                         duplicatesKey(customerCode3, date3), duplicatesKey(customerCode4, date4),
                                         duplicatesKey(kind, date5), duplicatesKey(desk, closingNumber, date6));
};
static_assert(checkLayout<CuentasPorCobrar>());

}  // namespace records
