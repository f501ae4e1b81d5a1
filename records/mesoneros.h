// MESONEROS: the waiters, keyed by the 3-digit waiter code. Kept by the back
// office; every form here only reads it.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status digit (blank active, "A"/1 deactivated)
//        1     3  waiter code "000".."999", the primary key
//        4    30  waiter name (key 2, duplicates)
//       37     1  kitchen-printing switch (tested against 1)
//       38    12  password, compared as stored; all blanks = none
//
// Records of 534 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Mesoneros {
    using Layout = Mesoneros;
    static constexpr std::string_view file = "MESONEROS";
    static constexpr int length = 534;

    static constexpr DigitField<Mesoneros> status{"status", 0};
    static constexpr CodeField<Mesoneros> waiterCode{"waiterCode", 1, 3};
    static constexpr TextField<Mesoneros> waiterName{"waiterName", 4, 30};
    static constexpr DigitField<Mesoneros> kitchenPrintingSwitch{"kitchenPrintingSwitch", 37};
    static constexpr TextField<Mesoneros> password{"password", 38, 12};

    // Shown for a waiter code that is not on file, blank-padded to the name's width.
    static constexpr std::string_view unknownName = "???..";

    static constexpr auto fields = fieldList(status, waiterCode, waiterName, kitchenPrintingSwitch, password);
    static constexpr auto fillers = fillerList(Filler<Mesoneros>{"gap34", 34, 3}, Filler<Mesoneros>{"rest", 50, 484});
    static constexpr auto keys = keyList(primaryKey(waiterCode), duplicatesKey(waiterName));
};
static_assert(checkLayout<Mesoneros>());

}  // namespace records
