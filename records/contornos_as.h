// CONTORNOS-AS: the side dishes of the products.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    20  product group and side-dish group (primary key)
//
// Records of 521 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct ContornosAs {
    using Layout = ContornosAs;
    static constexpr std::string_view file = "CONTORNOS-AS";
    static constexpr int length = 521;

    static constexpr TextField<ContornosAs> status{"status", 0, 1};
    static constexpr TextField<ContornosAs> groups{"groups", 1, 20};

    static constexpr auto fields = fieldList(status, groups);
    static constexpr auto fillers = fillerList(Filler<ContornosAs>{"rest", 21, 500});
    static constexpr auto keys = keyList(primaryKey(groups));
};
static_assert(checkLayout<ContornosAs>());

}  // namespace records
