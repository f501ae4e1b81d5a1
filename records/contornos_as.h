// CONTORNOS-AS: the side dishes of the products.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    20  product group and side-dish group (primary key)
//
// Records of 521 bytes; bytes not listed here are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct ContornosAs {
    using Layout = ContornosAs;
    static constexpr std::string_view file = "CONTORNOS-AS";
    static constexpr int length = 521;
    static constexpr auto keys = keyList(primaryKey(1, 20));

    static constexpr TextField<ContornosAs> status{"status", 0, 1};

    static constexpr auto fields = fieldList(status);
};
static_assert(checkLayout<ContornosAs>());

}  // namespace records
