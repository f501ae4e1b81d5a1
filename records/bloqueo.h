// BLOQUEO: the cross-station table-lock records, one per table.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    20  table code (primary key)
//
// Records of 1041 bytes; bytes not listed here are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Bloqueo {
    using Layout = Bloqueo;
    static constexpr std::string_view file = "BLOQUEO";
    static constexpr int length = 1041;
    static constexpr auto keys = keyList(primaryKey(1, 20));

    static constexpr TextField<Bloqueo> status{"status", 0, 1};

    static constexpr auto fields = fieldList(status);
};
static_assert(checkLayout<Bloqueo>());

}  // namespace records
