// CONSECUTIVOS: the document, order and kitchen-order counters.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1     2  primary key
//
// Records of 1147 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Consecutivos {
    using Layout = Consecutivos;
    static constexpr std::string_view file = "CONSECUTIVOS";
    static constexpr int length = 1147;
    static constexpr bool counter = true;  // two stations never draw one number

    static constexpr TextField<Consecutivos> status{"status", 0, 1};
    static constexpr TextField<Consecutivos> counterCode{"counterCode", 1, 2};

    static constexpr auto fields = fieldList(status, counterCode);
    static constexpr auto fillers = fillerList(Filler<Consecutivos>{"rest", 3, 1144});
    static constexpr auto keys = keyList(primaryKey(counterCode));
};
static_assert(checkLayout<Consecutivos>());

}  // namespace records
