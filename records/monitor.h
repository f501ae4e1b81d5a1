// MONITOR: the kitchen orders for the outside kitchen monitor.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1     9  99999999 minus the kitchen-monitor number, 9 digits (primary key)
//       10     8  time HHMMSScc (key 2, duplicates)
//
// Records of 4688 bytes; bytes not listed here are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Monitor {
    using Layout = Monitor;
    static constexpr std::string_view file = "MONITOR";
    static constexpr int length = 4688;
    static constexpr auto keys = keyList(primaryKey(1, 9), duplicatesKey(10, 8));

    static constexpr TextField<Monitor> status{"status", 0, 1};

    static constexpr auto fields = fieldList(status);
};
static_assert(checkLayout<Monitor>());

}  // namespace records
