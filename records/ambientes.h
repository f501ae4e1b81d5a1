// AMBIENTES: the areas that group the tables on the floor plan, keyed by the
// one-character area code that MESAS refers to.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status digit (blank active, "A"/1 deactivated)
//        1     1  area code, the primary key
//        2    30  area name (key 2, duplicates): the area button's caption
//       33     1  authorization switch: 1 = showing the area needs the
//                 "AMBIENTES" right (user digit 165) or a supervisor
//
// Records of 532 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Ambientes {
    using Layout = Ambientes;
    static constexpr std::string_view file = "AMBIENTES";
    static constexpr int length = 532;

    static constexpr DigitField<Ambientes> status{"status", 0};
    static constexpr TextField<Ambientes> areaCode{"areaCode", 1, 1};
    static constexpr TextField<Ambientes> areaName{"areaName", 2, 30};
    static constexpr DigitField<Ambientes> authorizationSwitch{"authorizationSwitch", 33};

    static constexpr auto fields = fieldList(status, areaCode, areaName, authorizationSwitch);
    static constexpr auto fillers = fillerList(Filler<Ambientes>{"gap32", 32, 1}, Filler<Ambientes>{"rest", 34, 498});
    static constexpr auto keys = keyList(primaryKey(areaCode), duplicatesKey(areaName));
};
static_assert(checkLayout<Ambientes>());

}  // namespace records
