// CONTEODINERO: the money count of a cash desk, one record per desk, kept
// until the desk's Z closing: the notes and coins counted by denomination
// and the other amounts on hand. Numbers are unsigned.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (never set or tested by the money count)
//        1     2  desk code (primary key)
//        3   520  20 count rows of 26 bytes (COUNT-ROW below), row i at
//                 byte 3 + 26 x (i - 1), in the order the count form
//                 offered the denominations
//      523    13  fixed fund, 2 decimals
//      536    13  cash: notes and coins less the fixed fund, 2 decimals
//      549    13  debit cards, 2 decimals
//      562    13  credit cards, 2 decimals
//      575    13  food vouchers, 2 decimals
//      588    13  cheques, 2 decimals
//      601    13  other forms of payment, 2 decimals
//      614    13  count total, 2 decimals
//      627    13  foreign currency in its own units, 2 decimals
//      640    13  reserved amount, set and read by no form (a new count
//                 writes zeros)
//      653   974  not used
//
// Records of 1627 bytes; the fillers are carried unchanged.
#pragma once

#include <array>
#include <string_view>

#include "records/layout.h"

namespace records {

// COUNT-ROW: one row of a count, a denomination's notes or coins.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     5  quantity counted, an integer
//        5     8  the denomination's face value at the count, 3 decimals
//                 (its value without the highest digit)
//       13    13  row amount, 2 decimals (quantity typed x full face value)
struct CountRow {
    using Layout = CountRow;
    static constexpr std::string_view file = "COUNT-ROW";
    static constexpr int length = 26;

    static constexpr UnsignedField<CountRow> quantity{"quantity", 0, 5};
    static constexpr UnsignedField<CountRow> faceValue{"faceValue", 5, 8, 3};
    static constexpr UnsignedField<CountRow> rowAmount{"rowAmount", 13, 13, 2};

    static constexpr auto fields = fieldList(quantity, faceValue, rowAmount);
    static constexpr std::array<KeyInfo, 0> keys{};
};
static_assert(checkBytes<CountRow>());

struct ConteoDinero {
    using Layout = ConteoDinero;
    using Amount = UnsignedField<ConteoDinero>;
    static constexpr std::string_view file = "CONTEODINERO";
    static constexpr int length = 1627;

    static constexpr TextField<ConteoDinero> status{"status", 0, 1};
    static constexpr CodeField<ConteoDinero> deskCode{"deskCode", 1, 2};
    // The desk whose Z closing holds the count (platform/data/owner_hold.h).
    static constexpr auto closedDesk = deskCode;
    static constexpr TextField<ConteoDinero> rows{"rows", 3, 520};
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

    static constexpr int rowCount = 20;
    // The first byte of row i (1 to 20).
    static constexpr int rowAt(int i) { return rows.offset + CountRow::length * (i - 1); }

    static constexpr auto fields = fieldList(status, deskCode, rows, fixedFund, cash, debitCards, creditCards,
                                             foodVouchers, cheques, others, countTotal, foreignCurrency,
                                             reservedAmount);
    static constexpr auto fillers = fillerList(Filler<ConteoDinero>{"unused", 653, 974});
    static constexpr auto keys = keyList(primaryKey(deskCode));
};
static_assert(checkLayout<ConteoDinero>());
static_assert(ConteoDinero::rowAt(ConteoDinero::rowCount + 1) == ConteoDinero::fixedFund.offset);

}  // namespace records
