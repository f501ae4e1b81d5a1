// TEMPORAL-FR: the scratch copy of document lines.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    13  primary key
//       14    23  key 2 (duplicates)
//       37    20  key 3 (duplicates)
//
// Records of 1258 bytes; bytes not listed here are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct TemporalFr {
    using Layout = TemporalFr;
    static constexpr std::string_view file = "TEMPORAL-FR";
    static constexpr int length = 1258;
    static constexpr auto keys = keyList(primaryKey(1, 13), duplicatesKey(14, 23), duplicatesKey(37, 20));

    static constexpr TextField<TemporalFr> status{"status", 0, 1};

    static constexpr auto fields = fieldList(status);
};
static_assert(checkLayout<TemporalFr>());

}  // namespace records
