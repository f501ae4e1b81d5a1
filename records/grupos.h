// GRUPOS: the product groups offered on the order screen's button grid.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status: 1 (or "A") deactivated, not shown
//        1    10  group code (primary key)
//       11    30  group name, the source of the button caption
//       71     1  attached-line flag, copied into the group's order lines
//       72     1  stay flag: 1 keeps the grid on the group's products
//       73    80  picture file name of the group's button
//      153     1  hidden: 1 keeps the group off the grid
//      154     2  cash desk, by value: 0 (or blanks) every desk, else only it
//
// Records of 1153 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Grupos {
    using Layout = Grupos;
    using Digit = DigitField<Grupos>;
    static constexpr std::string_view file = "GRUPOS";
    static constexpr int length = 1153;

    static constexpr Digit status{"status", 0};
    static constexpr TextField<Grupos> groupCode{"groupCode", 1, 10};
    static constexpr TextField<Grupos> groupName{"groupName", 11, 30};
    static constexpr Digit attachedLineFlag{"attachedLineFlag", 71};
    static constexpr Digit stayFlag{"stayFlag", 72};
    static constexpr TextField<Grupos> picture{"picture", 73, 80};
    static constexpr Digit hidden{"hidden", 153};
    static constexpr UnsignedField<Grupos> desk{"desk", 154, 2};

    static constexpr auto fields = fieldList(status, groupCode, groupName, attachedLineFlag, stayFlag, picture, hidden,
                                             desk);
    static constexpr auto fillers = fillerList(Filler<Grupos>{"gap41", 41, 30}, Filler<Grupos>{"rest", 156, 997});
    static constexpr auto keys = keyList(primaryKey(groupCode));
};
static_assert(checkLayout<Grupos>());

}  // namespace records
