// GRUPOS: the product groups.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    10  group code (primary key)
//
// Records of 1153 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Grupos {
    using Layout = Grupos;
    static constexpr std::string_view file = "GRUPOS";
    static constexpr int length = 1153;

    static constexpr TextField<Grupos> status{"status", 0, 1};
    static constexpr TextField<Grupos> groupCode{"groupCode", 1, 10};

    static constexpr auto fields = fieldList(status, groupCode);
    static constexpr auto fillers = fillerList(Filler<Grupos>{"rest", 11, 1142});
    static constexpr auto keys = keyList(primaryKey(groupCode));
};
static_assert(checkLayout<Grupos>());

}  // namespace records
