// Cash-desk closing items: what the options menu hands to the closing form.
//
//   ITEM          LENGTH  CONTENT
//   TIPO-CIERRE       20  the kind of cut: "CORTE X" (report only) or
//                         "CORTE Z" (the closing of the desk), blank-padded
#pragma once

#include <array>
#include <string_view>

#include "records/items/conventions.h"

namespace records::items {

inline constexpr ItemDecl kTipoCierre{"TIPO-CIERRE", 20};

inline constexpr std::array closingItems{kTipoCierre};
static_assert(validFamily(closingItems));

// TIPO-CIERRE values.
struct TipoCierre {
    static constexpr std::string_view partialCut = "CORTE X";
    static constexpr std::string_view totalCut = "CORTE Z";
};

}  // namespace records::items
