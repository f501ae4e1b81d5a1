// Line-operation items: what the order screen and its line dialogs hand each
// other, and the voided line the void-ticket forms print.
//
//   ITEM                  LENGTH  CONTENT
//   RENGLON-REPETIR            3  the line to repeat, 3 digits; "000" none
//
// The voided line itself travels in REG-ANULACION (records/items/printing.h),
// the reason at the bytes below.
#pragma once

#include <array>
#include <string_view>

#include "records/items/conventions.h"
#include "records/items/printing.h"
#include "records/pedidos_r.h"

namespace records::items {

inline constexpr ItemDecl kRenglonRepetir{"RENGLON-REPETIR", 3};
inline constexpr std::array lineOperationItems{kRenglonRepetir};
static_assert(validFamily(lineOperationItems));

// RENGLON-REPETIR: no line chosen.
inline constexpr std::string_view kNoLine = "000";

// Where the delete-line dialog puts the reason in REG-ANULACION.
inline constexpr TextField<PedidosR> kVoidReason{"voidReason", 272, 120};

}  // namespace records::items
