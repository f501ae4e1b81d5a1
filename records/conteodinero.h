// CONTEODINERO: the money count of a cash desk, at most one per desk: the
// notes and coins counted by denomination and the other amounts on hand.
// Every number is unsigned.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (never set or tested by the money count)
//        1     2  desk code (primary key)
//        3     5  quantity of row 1, notes or coins counted (integer); row i
//                 (1..20) lies at 3 + 26(i-1)
//        8     8  face value of row 1, 5 integer and 3 decimal digits (the
//                 denomination's value without its highest digit)
//       16    13  amount of row 1, 11 integer and 2 decimal digits
//      523    13  fixed fund ("Fondo Fijo"), 11 + 2 decimals
//      536    13  cash: the rows' amounts less the fixed fund, 11 + 2
//      549    13  debit cards, 11 + 2
//      562    13  credit cards, 11 + 2
//      575    13  food vouchers, 11 + 2
//      588    13  cheques, 11 + 2
//      601    13  others, 11 + 2
//      614    13  count total (foreign currency converted), 11 + 2
//      627    13  foreign currency in its own units, 11 + 2
//      640    13  reserved amount (no form sets or reads it)
//      653   974  not used
//
// Records of 1627 bytes; the fillers are carried unchanged.
#pragma once

#include <array>
#include <string_view>

#include "records/layout.h"

namespace records {

struct ConteoDinero;

namespace count_layout {
constexpr int rowAt(int i) { return 3 + 26 * (i - 1); }
constexpr UnsignedField<ConteoDinero> quantity(int i) { return {"rowQuantity", rowAt(i), 5}; }
constexpr UnsignedField<ConteoDinero> faceValue(int i) { return {"rowFaceValue", rowAt(i) + 5, 8, 3}; }
constexpr UnsignedField<ConteoDinero> amount(int i) { return {"rowAmount", rowAt(i) + 13, 13, 2}; }
}  // namespace count_layout

struct ConteoDinero {
    using Layout = ConteoDinero;
    using Amount = UnsignedField<ConteoDinero>;
    static constexpr std::string_view file = "CONTEODINERO";
    static constexpr int length = 1627;

    // Rows of the record; the form fills at most the first 14.
    static constexpr int rows = 20;

    static constexpr TextField<ConteoDinero> status{"status", 0, 1};
    static constexpr CodeField<ConteoDinero> deskCode{"deskCode", 1, 2};
    // Row i (1..20).
    static constexpr Amount rowQuantity(int i) { return count_layout::quantity(i); }
    static constexpr Amount rowFaceValue(int i) { return count_layout::faceValue(i); }
    static constexpr Amount rowAmount(int i) { return count_layout::amount(i); }
    static constexpr Amount fixedFund{"fixedFund", 523, 13, 2};
    static constexpr Amount cash{"cash", 536, 13, 2};
    static constexpr Amount debitCards{"debitCards", 549, 13, 2};
    static constexpr Amount creditCards{"creditCards", 562, 13, 2};
    static constexpr Amount foodVouchers{"foodVouchers", 575, 13, 2};
    static constexpr Amount cheques{"cheques", 588, 13, 2};
    static constexpr Amount others{"others", 601, 13, 2};
    static constexpr Amount countTotal{"countTotal", 614, 13, 2};
    static constexpr Amount foreignCurrency{"foreignCurrency", 627, 13, 2};
    static constexpr Amount reservedAmount{"reservedAmount", 640, 13};

    // The nine amounts in the record's order.
    static constexpr std::array<Amount, 9> amounts{fixedFund, cash,   debitCards, creditCards,    foodVouchers,
                                                   cheques,   others, countTotal, foreignCurrency};

    static constexpr auto fields = [] {
        std::array<FieldInfo, 2 + rows * 3 + 10> all{};
        std::size_t n = 0;
        all[n++] = status;
        all[n++] = deskCode;
        for (int i = 1; i <= rows; ++i) {
            all[n++] = count_layout::quantity(i);
            all[n++] = count_layout::faceValue(i);
            all[n++] = count_layout::amount(i);
        }
        for (const Amount& a : amounts) all[n++] = a;
        all[n++] = reservedAmount;
        return all;
    }();
    static constexpr auto fillers = fillerList(Filler<ConteoDinero>{"unused653", 653, 974});
    static constexpr auto keys = keyList(primaryKey(deskCode));
};
static_assert(checkLayout<ConteoDinero>());

}  // namespace records
