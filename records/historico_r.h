// HISTORICO-R: the document lines moved to history by the Z cut, in the layout of FACTURAS-R.
#pragma once

#include <string_view>

#include "records/facturas_r.h"

namespace records {

struct HistoricoR : FacturasR {
    static constexpr std::string_view file = "HISTORICO-R";
};
static_assert(checkLayout<HistoricoR>());

}  // namespace records
