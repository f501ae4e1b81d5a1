// DENOMINACIONES: the notes and coins the money count offers, in key order.
// Master data kept by the back office; this system only reads it.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (not tested: every record is offered)
//        1     2  code (primary key); its order is the order of the rows
//        3    10  caption of the denomination's button
//       13     3  not read
//       16     9  face value, 6 integer and 3 decimal digits (a sign in the
//                 last byte is not read)
//       25   501  not read
//
// Records of 526 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Denominaciones {
    using Layout = Denominaciones;
    static constexpr std::string_view file = "DENOMINACIONES";
    static constexpr int length = 526;

    static constexpr TextField<Denominaciones> status{"status", 0, 1};
    static constexpr TextField<Denominaciones> denominationCode{"denominationCode", 1, 2};
    static constexpr TextField<Denominaciones> caption{"caption", 3, 10};
    static constexpr UnsignedField<Denominaciones> faceValue{"faceValue", 16, 9, 3};

    static constexpr auto fields = fieldList(status, denominationCode, caption, faceValue);
    static constexpr auto fillers = fillerList(Filler<Denominaciones>{"unused13", 13, 3},
                                               Filler<Denominaciones>{"unused25", 25, 501});
    static constexpr auto keys = keyList(primaryKey(denominationCode));
};
static_assert(checkLayout<Denominaciones>());

}  // namespace records
