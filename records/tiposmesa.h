// TIPOSMESA: the table types.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1     1  table-type code (primary key)
//        2    30  table-type name (key 2, duplicates)
//
// Records of 532 bytes; bytes not listed here are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct TiposMesa {
    using Layout = TiposMesa;
    static constexpr std::string_view file = "TIPOSMESA";
    static constexpr int length = 532;
    static constexpr auto keys = keyList(primaryKey(1, 1), duplicatesKey(2, 30));

    static constexpr TextField<TiposMesa> status{"status", 0, 1};

    static constexpr auto fields = fieldList(status);
};
static_assert(checkLayout<TiposMesa>());

}  // namespace records
