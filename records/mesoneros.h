// MESONEROS: the waiters.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1     3  waiter code (primary key)
//        4    30  waiter name (key 2, duplicates)
//
// Records of 534 bytes; bytes not listed here are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Mesoneros {
    using Layout = Mesoneros;
    static constexpr std::string_view file = "MESONEROS";
    static constexpr int length = 534;
    static constexpr auto keys = keyList(primaryKey(1, 3), duplicatesKey(4, 30));

    static constexpr TextField<Mesoneros> status{"status", 0, 1};

    static constexpr auto fields = fieldList(status);
};
static_assert(checkLayout<Mesoneros>());

}  // namespace records
