// MONITOR: the kitchen orders for the outside kitchen monitor.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1     9  99999999 minus the kitchen-monitor number, 9 digits (primary key)
//       10     8  time HHMMSScc (key 2, duplicates)
//
// Records of 4688 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Monitor {
    using Layout = Monitor;
    static constexpr std::string_view file = "MONITOR";
    static constexpr int length = 4688;

    static constexpr TextField<Monitor> status{"status", 0, 1};
    static constexpr TextField<Monitor> monitorNumber{"monitorNumber", 1, 9};
    static constexpr TextField<Monitor> time{"time", 10, 8};

    static constexpr auto fields = fieldList(status, monitorNumber, time);
    static constexpr auto fillers = fillerList(Filler<Monitor>{"rest", 18, 4670});
    static constexpr auto keys = keyList(primaryKey(monitorNumber), duplicatesKey(time));
};
static_assert(checkLayout<Monitor>());

}  // namespace records
