// LOGIN: the login and logout log.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    28  date, time and kind (primary key)
//
// Records of 1059 bytes; bytes not listed here are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Login {
    using Layout = Login;
    static constexpr std::string_view file = "LOGIN";
    static constexpr int length = 1059;
    static constexpr auto keys = keyList(primaryKey(1, 28));

    static constexpr TextField<Login> status{"status", 0, 1};

    static constexpr auto fields = fieldList(status);
};
static_assert(checkLayout<Login>());

}  // namespace records
