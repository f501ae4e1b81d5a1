// CIERRES: the closing records of the X and Z cuts.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    18  desk, date and closing number (primary key)
//
// Records of 1079 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Cierres {
    using Layout = Cierres;
    static constexpr std::string_view file = "CIERRES";
    static constexpr int length = 1079;
    static constexpr TextField<Cierres> status{"status", 0, 1};
    static constexpr TextField<Cierres> closingKey{"closingKey", 1, 18};

    static constexpr auto fields = fieldList(status, closingKey);
    static constexpr auto fillers = fillerList(Filler<Cierres>{"rest", 19, 1060});
    static constexpr auto keys = keyList(primaryKey(closingKey));
};
static_assert(checkLayout<Cierres>());

}  // namespace records
