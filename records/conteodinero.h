// CONTEODINERO: the money count of a cash desk by denomination.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1     2  desk code (primary key)
//
// Records of 1627 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct ConteoDinero {
    using Layout = ConteoDinero;
    static constexpr std::string_view file = "CONTEODINERO";
    static constexpr int length = 1627;

    static constexpr TextField<ConteoDinero> status{"status", 0, 1};
    static constexpr CodeField<ConteoDinero> deskCode{"deskCode", 1, 2};

    static constexpr auto fields = fieldList(status, deskCode);
    static constexpr auto fillers = fillerList(Filler<ConteoDinero>{"rest", 3, 1624});
    static constexpr auto keys = keyList(primaryKey(deskCode));
};
static_assert(checkLayout<ConteoDinero>());

}  // namespace records
