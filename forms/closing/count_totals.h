// The money count's totals (TOTALIZARCONTEODINERO without the screen): from
// the numbers typed into the quantity and additional boxes, the row amounts,
// the nine amounts of the count record and what the labels show.
//
// Every product is cut to 2 decimals. A row amount keeps 9 integer digits,
// the converted foreign currency and the count total 11; a box whose number
// would overflow one of them is named, so that the form empties it and totals
// again: no amount is ever stored without its high digits. The cash is stored
// without sign, as the record keeps it; a fixed fund above the notes and
// coins is flagged, since that cash would add to the count what the drawer
// lacks.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/values/decimal.h"

namespace forms::closing {

using platform::values::Decimal;

inline constexpr int kAdditionalRows = 7;

// The additional rows, in the order of their boxes.
enum AdditionalRow { kFixedFund = 1, kDebitCards, kCreditCards, kFoodVouchers, kCheques, kOthers, kForeignCurrency };

struct CountInputs {
    std::vector<Decimal> quantities;  // the loaded rows' boxes, 2 decimals, not negative
    std::vector<Decimal> faceValues;  // the same rows' face values, 3 decimals
    std::array<Decimal, kAdditionalRows> additional{};
    Decimal exchangeFactor1{0, 2};
};

struct TooLarge {
    bool quantityBox = false;  // a quantity box, else an additional one
    int box = 0;               // from 1
};

struct CountTotals {
    std::vector<Decimal> rowAmounts;
    Decimal fixedFund{0, 2}, cash{0, 2}, debitCards{0, 2}, creditCards{0, 2}, foodVouchers{0, 2}, cheques{0, 2},
        others{0, 2}, foreignCurrency{0, 2}, countTotal{0, 2};
    bool fundAboveCash = false;
    std::optional<TooLarge> tooLarge;  // the totals are not to be used then
};

CountTotals totalCount(const CountInputs& in);

}  // namespace forms::closing
