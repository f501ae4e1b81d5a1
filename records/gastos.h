// GASTOS: the expenses of the open cash desks.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    10  desk code and expense number (time HHMMSScc) (primary key)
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

    static constexpr auto fields = fieldList(status, expenseKey);
    static constexpr auto fillers = fillerList(Filler<Gastos>{"rest", 11, 1083});
    static constexpr auto keys = keyList(primaryKey(expenseKey));
};
static_assert(checkLayout<Gastos>());

}  // namespace records
