// AUDITORIAS: audit records of voided lines and orders.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    19  desk, date, time and kind (primary key)
//
// Records of 1185 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Auditorias {
    using Layout = Auditorias;
    static constexpr std::string_view file = "AUDITORIAS";
    static constexpr int length = 1185;
    static constexpr TextField<Auditorias> status{"status", 0, 1};
    static constexpr TextField<Auditorias> auditKey{"auditKey", 1, 19};

    static constexpr auto fields = fieldList(status, auditKey);
    static constexpr auto fillers = fillerList(Filler<Auditorias>{"rest", 20, 1165});
    static constexpr auto keys = keyList(primaryKey(auditKey));
};
static_assert(checkLayout<Auditorias>());

}  // namespace records
