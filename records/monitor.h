// MONITOR: the kitchen orders for the outside kitchen monitor, written by the
// kitchen-order jobs only (records are added, never read back or changed).
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (written blank)
//        1     9  99999999 minus the kitchen-monitor number, 9 digits (primary key)
//       10     8  time of writing HHMMSScc (key 2, duplicates)
//       18    15  entry 1: product code (its first 15 characters); entry k
//                 (1..50) at 18 + 73(k-1): code 15, description 50,
//                 quantity 8 (3 decimals, sign dropped)
//       33    50  entry 1: description
//       83     8  entry 1: quantity
//     3668    20  table code (MESA-LECTURA of the job)
//     3688  1000  not used (written blank)
//
// An empty entry holds 15 blanks, 50 blanks and "00000000".
//
// Records of 4688 bytes; the fillers are carried unchanged.
#pragma once

#include <array>
#include <string_view>

#include "records/layout.h"

namespace records {

struct Monitor;

namespace monitor_layout {
constexpr int firstEntry = 18;
constexpr int entryLength = 73;
constexpr TextField<Monitor> code(int k) { return {"entryCode", firstEntry + entryLength * (k - 1), 15}; }
constexpr TextField<Monitor> description(int k) {
    return {"entryDescription", firstEntry + entryLength * (k - 1) + 15, 50};
}
constexpr TextField<Monitor> quantity(int k) { return {"entryQuantity", firstEntry + entryLength * (k - 1) + 65, 8}; }
}  // namespace monitor_layout

struct Monitor {
    using Layout = Monitor;
    using Text = TextField<Monitor>;
    static constexpr std::string_view file = "MONITOR";
    static constexpr int length = 4688;
    static constexpr int entries = 50;

    static constexpr Text status{"status", 0, 1};
    static constexpr Text monitorNumber{"monitorNumber", 1, 9};
    static constexpr Text time{"time", 10, 8};
    // Entry k (1..50).
    static constexpr Text entryCode(int k) { return monitor_layout::code(k); }
    static constexpr Text entryDescription(int k) { return monitor_layout::description(k); }
    static constexpr Text entryQuantity(int k) { return monitor_layout::quantity(k); }
    static constexpr Text tableCode{"tableCode", 3668, 20};

    static constexpr auto fields = [] {
        std::array<FieldInfo, 4 + 3 * entries> all{};
        std::size_t i = 0;
        all[i++] = status;
        all[i++] = monitorNumber;
        all[i++] = time;
        for (int k = 1; k <= entries; ++k) {
            all[i++] = monitor_layout::code(k);
            all[i++] = monitor_layout::description(k);
            all[i++] = monitor_layout::quantity(k);
        }
        all[i++] = tableCode;
        return all;
    }();
    static constexpr auto fillers = fillerList(Filler<Monitor>{"unused3688", 3688, 1000});
    static constexpr auto keys = keyList(primaryKey(monitorNumber), duplicatesKey(time));
};
static_assert(checkLayout<Monitor>());

}  // namespace records
