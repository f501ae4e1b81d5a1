// The 40-byte payment row the payment form writes on an order header and
// invoicing copies onto the document header: ten rows from a header's first
// row offset, row n (1 to 10) at first + 40 (n - 1).
// Within the row: the payment type 1 to 8 (byte 0), the payment-form code
// (1-3), the payment form's surcharge flag (4), the surcharge percentage (5-10,
// 2 decimals), the surcharge (IGTF) amount (11-23, signed, 2 decimals), the
// amount paid (24-36, signed, 2 decimals), two characters of the payment
// form's record (37-38) and a spare byte (39).
#pragma once

#include "records/layout.h"

namespace records {

template <class L>
struct PaymentRow {
    DigitField<L> type;
    CodeField<L> paymentForm;
    DigitField<L> surchargeFlag;
    UnsignedField<L> surchargePercentage;
    SignedField<L> surchargeAmount;
    SignedField<L> amountPaid;
    TextField<L> formBytes;
};

inline constexpr int kPaymentRows = 10;
inline constexpr int kPaymentRowLength = 40;

template <class L>
constexpr PaymentRow<L> paymentRowAt(int firstRow, int n) {
    const int at = firstRow + kPaymentRowLength * (n - 1);
    return PaymentRow<L>{{"paymentType", at},
                         {"paymentForm", at + 1, 3},
                         {"paymentSurchargeFlag", at + 4},
                         {"paymentSurchargePercentage", at + 5, 6, 2},
                         {"paymentSurchargeAmount", at + 11, 13, 2},
                         {"paymentAmountPaid", at + 24, 13, 2},
                         {"paymentFormBytes", at + 37, 2}};
}

}  // namespace records
