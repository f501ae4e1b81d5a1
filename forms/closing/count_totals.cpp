/*
 * Turns a money count into row amounts, cash and a count total. It stops at the first amount too
 * large for its field and names it in tooLarge, so the caller must look there first: the totals
 * are then incomplete.
 */
#include "forms/closing/count_totals.h"

namespace forms::closing {

namespace {

using platform::values::pow10;
using platform::values::truncate;

const Decimal kRowLimit = pow10(9);      // 9 integer digits
const Decimal kAmountLimit = pow10(11);  // 11 integer digits

}  // namespace

CountTotals totalCount(const CountInputs& in) {
    CountTotals t;
    Decimal notesAndCoins{0, 2};
    for (std::size_t i = 0; i < in.quantities.size(); ++i) {
        const Decimal amount = truncate(in.quantities[i] * in.faceValues.at(i), 2);
        if (amount >= kRowLimit) {
            t.tooLarge = TooLarge{true, static_cast<int>(i) + 1};
            return t;
        }
        t.rowAmounts.push_back(amount);
        notesAndCoins = notesAndCoins + amount;
    }
    const auto& a = in.additional;
    t.fixedFund = a[kFixedFund - 1];
    t.fundAboveCash = t.fixedFund > notesAndCoins;
    // Cash is kept without sign, and fundAboveCash tells the direction: 80.00 counted against a
    // fund of 100.00 gives 20.00 with the flag set.
    t.cash = platform::values::abs(notesAndCoins - t.fixedFund);
    t.debitCards = a[kDebitCards - 1];
    t.creditCards = a[kCreditCards - 1];
    t.foodVouchers = a[kFoodVouchers - 1];
    t.cheques = a[kCheques - 1];
    t.others = a[kOthers - 1];
    t.foreignCurrency = a[kForeignCurrency - 1];
    const Decimal converted = truncate(t.foreignCurrency * in.exchangeFactor1, 2);
    if (converted >= kAmountLimit) {
        t.tooLarge = TooLarge{false, kForeignCurrency};
        return t;
    }
    // The count total, added box by box, so that the box that carries it
    // past its 11 digits is the one named.
    const std::array<Decimal, kAdditionalRows> addends{Decimal{0, 2}, t.debitCards, t.creditCards, t.foodVouchers,
                                                       t.cheques,     t.others,     converted};
    t.countTotal = t.cash;
    // The fund's place in addends is only a zero that keeps box j at index j - 1; the loop starts
    // after it because the fund is already in t.cash.
    for (int j = kDebitCards; j <= kForeignCurrency; ++j) {
        t.countTotal = t.countTotal + addends[static_cast<std::size_t>(j - 1)];
        if (t.countTotal >= kAmountLimit) {
            t.tooLarge = TooLarge{false, j};
            return t;
        }
    }
    return t;
}

}  // namespace forms::closing
