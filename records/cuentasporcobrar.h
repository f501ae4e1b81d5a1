// CUENTASPORCOBRAR: the accounts receivable.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (blank active, "A" deactivated or annulled)
//        1    28  primary key
//       29    28  key 2 (duplicates)
//       57    20  key 3 (duplicates)
//       77    20  key 4 (duplicates)
//       97    10  key 5 (duplicates)
//      107    18  key 6 (duplicates)
//
// Records of 1671 bytes; bytes not listed here are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct CuentasPorCobrar {
    using Layout = CuentasPorCobrar;
    static constexpr std::string_view file = "CUENTASPORCOBRAR";
    static constexpr int length = 1671;
    static constexpr auto keys = keyList(primaryKey(1, 28), duplicatesKey(29, 28), duplicatesKey(57, 20), duplicatesKey(77, 20), duplicatesKey(97, 10), duplicatesKey(107, 18));

    static constexpr TextField<CuentasPorCobrar> status{"status", 0, 1};

    static constexpr auto fields = fieldList(status);
};
static_assert(checkLayout<CuentasPorCobrar>());

}  // namespace records
