// DENOMINACIONES: the denominations of the money count.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1     2  primary key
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

    static constexpr auto fields = fieldList(status, denominationCode);
    static constexpr auto fillers = fillerList(Filler<Denominaciones>{"rest", 3, 523});
    static constexpr auto keys = keyList(primaryKey(denominationCode));
};
static_assert(checkLayout<Denominaciones>());

}  // namespace records
