// CONSECUTIVOS: the document, order and kitchen-order counters.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1     2  primary key
//
// Records of 1147 bytes; bytes not listed here are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Consecutivos {
    using Layout = Consecutivos;
    static constexpr std::string_view file = "CONSECUTIVOS";
    static constexpr int length = 1147;
    static constexpr auto keys = keyList(primaryKey(1, 2));

    static constexpr TextField<Consecutivos> status{"status", 0, 1};

    static constexpr auto fields = fieldList(status);
};
static_assert(checkLayout<Consecutivos>());

}  // namespace records
