// TEMPORAL-R: the scratch copy of order lines, in the layout of PEDIDOS-R.
#pragma once

#include <string_view>

#include "records/pedidos_r.h"

namespace records {

struct TemporalR : PedidosR {
    static constexpr std::string_view file = "TEMPORAL-R";
    static constexpr bool scratch = true;
};
static_assert(checkLayout<TemporalR>());

}  // namespace records
