// TIPOSMESA: the table types.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1     1  table-type code (primary key)
//        2    30  table-type name (key 2, duplicates)
//
// Records of 532 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct TiposMesa {
    using Layout = TiposMesa;
    static constexpr std::string_view file = "TIPOSMESA";
    static constexpr int length = 532;

    static constexpr TextField<TiposMesa> status{"status", 0, 1};
    static constexpr TextField<TiposMesa> tableTypeCode{"tableTypeCode", 1, 1};
    static constexpr TextField<TiposMesa> tableTypeName{"tableTypeName", 2, 30};

    static constexpr auto fields = fieldList(status, tableTypeCode, tableTypeName);
    static constexpr auto fillers = fillerList(Filler<TiposMesa>{"rest", 32, 500});
    static constexpr auto keys = keyList(primaryKey(tableTypeCode), duplicatesKey(tableTypeName));
};
static_assert(checkLayout<TiposMesa>());

}  // namespace records
