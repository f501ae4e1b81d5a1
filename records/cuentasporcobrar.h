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
// Records of 1671 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct CuentasPorCobrar {
    using Layout = CuentasPorCobrar;
    static constexpr std::string_view file = "CUENTASPORCOBRAR";
    static constexpr int length = 1671;

    static constexpr TextField<CuentasPorCobrar> status{"status", 0, 1};
    static constexpr TextField<CuentasPorCobrar> key1{"key1", 1, 28};
    static constexpr TextField<CuentasPorCobrar> key2{"key2", 29, 28};
    static constexpr TextField<CuentasPorCobrar> key3{"key3", 57, 20};
    static constexpr TextField<CuentasPorCobrar> key4{"key4", 77, 20};
    static constexpr TextField<CuentasPorCobrar> key5{"key5", 97, 10};
    static constexpr TextField<CuentasPorCobrar> key6{"key6", 107, 18};

    static constexpr auto fields = fieldList(status, key1, key2, key3, key4, key5, key6);
    static constexpr auto fillers = fillerList(Filler<CuentasPorCobrar>{"rest", 125, 1546});
    static constexpr auto keys = keyList(
        primaryKey(key1), duplicatesKey(key2), duplicatesKey(key3), duplicatesKey(key4), duplicatesKey(key5),
        duplicatesKey(key6));
};
static_assert(checkLayout<CuentasPorCobrar>());

}  // namespace records
