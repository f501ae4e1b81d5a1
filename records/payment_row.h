// PAYMENT-ROW: a payment row, the 40 bytes that both bill headers carry ten times, one per
// form of payment loaded on the payment form (row n belongs to the n-th form
// of payment in code order).
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  payment type, 1 to 8 (0 in a cleared row)
//        1     3  payment-form code (a FORMASPAGO code)
//        4     1  surcharge flag: 1 = the form of payment carries the IGTF
//        5     6  surcharge percentage, 2 decimals, signed
//       11    13  surcharge amount charged on the row, 2 decimals, unsigned
//       24    13  amount paid with the row, 2 decimals, unsigned
//       37     2  fiscal payment code (FORMASPAGO bytes 46-47)
//       39     1  spare, carried unchanged
//
// PaymentRow views one row wherever it lies; PaymentRowIn<H> is the same row
// as fields of the header H, for the header's own field list.
#pragma once

#include <array>
#include <string_view>

#include "records/layout.h"

namespace records {

struct PaymentRow {
    using Layout = PaymentRow;
    static constexpr std::string_view file = "PAYMENT-ROW";
    static constexpr int length = 40;

    static constexpr DigitField<PaymentRow> type{"paymentType", 0};
    static constexpr CodeField<PaymentRow> paymentForm{"paymentForm", 1, 3};
    static constexpr DigitField<PaymentRow> surchargeFlag{"paymentSurchargeFlag", 4};
    static constexpr SignedField<PaymentRow> surchargePercentage{"paymentSurchargePercentage", 5, 6, 2};
    static constexpr UnsignedField<PaymentRow> surchargeAmount{"paymentSurchargeAmount", 11, 13, 2};
    static constexpr UnsignedField<PaymentRow> amountPaid{"paymentAmountPaid", 24, 13, 2};
    static constexpr TextField<PaymentRow> fiscalCode{"paymentFiscalCode", 37, 2};

    // The payment types (byte 0).
    static constexpr int cash = 1;
    static constexpr int currency1 = 7;
    static constexpr int currency2 = 8;

    static constexpr auto fields = fieldList(type, paymentForm, surchargeFlag, surchargePercentage, surchargeAmount,
                                             amountPaid, fiscalCode);
    static constexpr auto fillers = fillerList(Filler<PaymentRow>{"paymentRowSpare", 39, 1});
    static constexpr std::array<KeyInfo, 0> keys{};
};
static_assert(checkBytes<PaymentRow>());

inline constexpr int kPaymentRows = 10;

// Row n (1 to 10) of a header whose first row starts at byte `first`. A
// header may name how its percentage and amounts carry their sign; both
// headers keep the percentage signed and the amounts without sign.
template <class H, template <class> class Percentage = SignedField, template <class> class Amount = UnsignedField>
struct PaymentRowIn {
    DigitField<H> type;
    CodeField<H> paymentForm;
    DigitField<H> surchargeFlag;
    Percentage<H> surchargePercentage;
    Amount<H> surchargeAmount;
    Amount<H> amountPaid;
    TextField<H> fiscalCode;
    Filler<H> spare;
    int offset;  // the row's first byte in the header
};

template <class H, template <class> class Percentage = SignedField, template <class> class Amount = UnsignedField>
constexpr PaymentRowIn<H, Percentage, Amount> paymentRowAt(int first, int n) {
    const int at = first + PaymentRow::length * (n - 1);
    using R = PaymentRow;
    return PaymentRowIn<H, Percentage, Amount>{
        {R::type.name, at + R::type.offset},
        {R::paymentForm.name, at + R::paymentForm.offset, R::paymentForm.length},
        {R::surchargeFlag.name, at + R::surchargeFlag.offset},
        {R::surchargePercentage.name, at + R::surchargePercentage.offset, R::surchargePercentage.length,
         R::surchargePercentage.decimals},
        {R::surchargeAmount.name, at + R::surchargeAmount.offset, R::surchargeAmount.length,
         R::surchargeAmount.decimals},
        {R::amountPaid.name, at + R::amountPaid.offset, R::amountPaid.length, R::amountPaid.decimals},
        {R::fiscalCode.name, at + R::fiscalCode.offset, R::fiscalCode.length},
        {"paymentRowSpare", at + 39, 1},
        at};
}

// The fields of the ten rows of H from byte `first`, for H's field list.
template <class H, int First, template <class> class Percentage = SignedField,
          template <class> class Amount = UnsignedField>
constexpr auto paymentRowFields() {
    constexpr int perRow = 7;
    std::array<FieldInfo, kPaymentRows * perRow> all{};
    std::size_t i = 0;
    for (int n = 1; n <= kPaymentRows; ++n) {
        const auto row = paymentRowAt<H, Percentage, Amount>(First, n);
        for (const FieldInfo& f : fieldList(row.type, row.paymentForm, row.surchargeFlag, row.surchargePercentage,
                                            row.surchargeAmount, row.amountPaid, row.fiscalCode))
            all[i++] = f;
    }
    return all;
}

// The spare byte of each of the ten rows of H, for H's filler list.
template <class H, int First>
constexpr auto paymentRowSpares() {
    std::array<FieldInfo, kPaymentRows> all{};
    for (int n = 1; n <= kPaymentRows; ++n) all[static_cast<std::size_t>(n - 1)] = paymentRowAt<H>(First, n).spare;
    return all;
}

// The fields of `a` then those of `b`, for a field or filler list built in parts.
template <std::size_t N, std::size_t M>
constexpr std::array<FieldInfo, N + M> joinedFields(const std::array<FieldInfo, N>& a,
                                                    const std::array<FieldInfo, M>& b) {
    std::array<FieldInfo, N + M> all{};
    for (std::size_t i = 0; i < N; ++i) all[i] = a[i];
    for (std::size_t i = 0; i < M; ++i) all[N + i] = b[i];
    return all;
}

}  // namespace records
