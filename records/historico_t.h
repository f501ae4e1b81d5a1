// HISTORICO-T: the document headers moved to history by the Z cut, in the layout of FACTURAS-T.
#pragma once

#include <string_view>

#include "records/facturas_t.h"

namespace records {

struct HistoricoT : FacturasT {
    static constexpr std::string_view file = "HISTORICO-T";
};
static_assert(checkLayout<HistoricoT>());

}  // namespace records
