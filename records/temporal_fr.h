// TEMPORAL-FR: the scratch copy of document lines.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    13  primary key
//       14    23  key 2 (duplicates)
//       37    20  key 3 (duplicates)
//
// Records of 1258 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct TemporalFr {
    using Layout = TemporalFr;
    static constexpr std::string_view file = "TEMPORAL-FR";
    static constexpr int length = 1258;
    static constexpr bool scratch = true;

    static constexpr TextField<TemporalFr> status{"status", 0, 1};
    static constexpr TextField<TemporalFr> key1{"key1", 1, 13};
    static constexpr TextField<TemporalFr> key2{"key2", 14, 23};
    static constexpr TextField<TemporalFr> key3{"key3", 37, 20};

    static constexpr auto fields = fieldList(status, key1, key2, key3);
    static constexpr auto fillers = fillerList(Filler<TemporalFr>{"rest", 57, 1201});
    static constexpr auto keys = keyList(primaryKey(key1), duplicatesKey(key2), duplicatesKey(key3));
};
static_assert(checkLayout<TemporalFr>());

}  // namespace records
