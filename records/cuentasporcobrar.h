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
//      233   438  fields of the "CA" movements
//      671     2  issuing cash desk of an "FA" document
//      673   998  not used
//
// Records of 1671 bytes; the fillers are carried unchanged. An "FA" movement
// leaves every byte it does not set as a zero byte (value 0).
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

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
    static constexpr CodeField<CuentasPorCobrar> closingNumber{"closingNumber", 109, 8};
    static constexpr DateField<CuentasPorCobrar> date6{"date6", 117};
    static constexpr Text description{"description", 125, 80};
    static constexpr SignedField<CuentasPorCobrar> amount{"amount", 205, 14, 2};
    static constexpr SignedField<CuentasPorCobrar> percentageAmount{"percentageAmount", 219, 14, 2};
    static constexpr CodeField<CuentasPorCobrar> issuingDesk{"issuingDesk", 671, 2};

    // The movement kinds.
    static constexpr std::string_view documentSent = "FA";
    static constexpr std::string_view paymentOnAccount = "CA";

    static constexpr auto fields = fieldList(status, customerCode, documentNumber, timeWritten, customerCode2,
                                             documentNumber2, date2, customerCode3, date3, customerCode4, date4, kind,
                                             date5, desk, closingNumber, date6, description, amount, percentageAmount,
                                             issuingDesk);
    static constexpr auto fillers = fillerList(Filler<CuentasPorCobrar>{"paymentOnAccountFields", 233, 438},
                                               Filler<CuentasPorCobrar>{"rest", 673, 998});
    static constexpr auto keys = keyList(primaryKey(customerCode, documentNumber, timeWritten),
                                         duplicatesKey(customerCode2, documentNumber2, date2),
                                         duplicatesKey(customerCode3, date3), duplicatesKey(customerCode4, date4),
                                         duplicatesKey(kind, date5), duplicatesKey(desk, closingNumber, date6));
};
static_assert(checkLayout<CuentasPorCobrar>());

}  // namespace records
