// GASTOS: the expenses of the open cash desks, one record per expense until
// the desk's Z closing moves it into the history.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    10  desk code and expense number (time HHMMSScc) (primary key)
//       11    40  concept (description of the expense)
//       51    13  amount, 11 integer and 2 decimal digits, signed (negative: an adjustment)
//       64    30  note, written blank
//
// Records of 1094 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Gastos {
    using Layout = Gastos;
    static constexpr std::string_view file = "GASTOS";
    static constexpr int length = 1094;

    static constexpr TextField<Gastos> status{"status", 0, 1};
    static constexpr TextField<Gastos> expenseKey{"expenseKey", 1, 10};
    // The desk whose Z closing holds the expense (platform/data/owner_hold.h):
    // the key's first part.
    static constexpr CodeField<Gastos> closedDesk{"closedDesk", 1, 2};
    static constexpr TextField<Gastos> description{"description", 11, 40};
    static constexpr SignedField<Gastos> amount{"amount", 51, 13, 2};
    static constexpr TextField<Gastos> note{"note", 64, 30};

    // The parts of the key.
    static constexpr std::size_t deskCodeLength = 2;
    static constexpr std::size_t expenseNumberLength = 8;

    static constexpr auto fields = fieldList(status, expenseKey, description, amount, note);
    static constexpr auto fillers = fillerList(Filler<Gastos>{"rest", 94, 1000});
    static constexpr auto keys = keyList(primaryKey(expenseKey));
};
static_assert(checkLayout<Gastos>());

}  // namespace records
