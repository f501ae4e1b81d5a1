// ESTADO-SISTEMA: the working state shared by every station, one record with
// key "01" (made by the installation, never by a station).
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte
//        1     2  key, always "01"
//       83    20  active table: the table last opened on an order screen of
//                 a desk that records it; blanks when none
//     1073     1  printing switch: 1 printing active ("SI"), 0 off ("NO")
//
// Records of 1074 bytes; every update rewrites the record as just read, so
// the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct EstadoSistema {
    using Layout = EstadoSistema;
    static constexpr std::string_view file = "ESTADO-SISTEMA";
    static constexpr int length = 1074;
    // An update waits up to 2 s for another station's hold, as on counters.
    static constexpr bool counter = true;
    static constexpr std::string_view recordKey = "01";

    static constexpr TextField<EstadoSistema> status{"status", 0, 1};
    static constexpr TextField<EstadoSistema> stateCode{"stateCode", 1, 2};
    static constexpr TextField<EstadoSistema> activeTable{"activeTable", 83, 20};
    static constexpr DigitField<EstadoSistema> printingSwitch{"printingSwitch", 1073};

    static constexpr auto fields = fieldList(status, stateCode, activeTable, printingSwitch);
    static constexpr auto fillers = fillerList(Filler<EstadoSistema>{"unused3", 3, 80},
                                               Filler<EstadoSistema>{"unused103", 103, 970});
    static constexpr auto keys = keyList(primaryKey(stateCode));
};
static_assert(checkLayout<EstadoSistema>());

}  // namespace records
