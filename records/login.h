// LOGIN: the login log, one record per entry to and exit from the system on
// a station; every station writes into the same file and nothing is rewritten.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (not filled by the writer)
//        1     8  date YYYYMMDD of the writing
//        9     8  time HHMMSScc
//       17    12  kind: "ENTRADA" or "SALIDA", blank-padded
//       29    30  user name (as in USUARIOS bytes 13-42)
//
// The primary key, bytes 1-28, is date, time and kind together.
//
// Records of 1059 bytes; the filler after the user name is not used.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Login {
    using Layout = Login;
    static constexpr std::string_view file = "LOGIN";
    static constexpr int length = 1059;

    static constexpr TextField<Login> status{"status", 0, 1};
    static constexpr DateField<Login> date{"date", 1};
    static constexpr TextField<Login> time{"time", 9, 8};
    static constexpr TextField<Login> kind{"kind", 17, 12};
    static constexpr TextField<Login> userName{"userName", 29, 30};

    // The two kinds of record.
    static constexpr std::string_view entryKind = "ENTRADA";
    static constexpr std::string_view exitKind = "SALIDA";

    static constexpr auto fields = fieldList(status, date, time, kind, userName);
    static constexpr auto fillers = fillerList(Filler<Login>{"rest", 59, 1000});
    static constexpr auto keys = keyList(primaryKey(date, time, kind));
};
static_assert(checkLayout<Login>());

}  // namespace records
