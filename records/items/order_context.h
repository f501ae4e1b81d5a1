// Order-screen items: what the order screen and the forms it opens hand to
// each other beyond the table context (records/items/table_context.h).
//
//   ITEM                       LENGTH  CONTENT
//   AMBIENTE-SELECCIONADO           1  the floor-plan area of the open table, one
//                                      digit: the last digit of AMBIENTE-TRABAJO
//   MESONERO-CAMBIADO               2  "SI": the options menu opened the waiter
//                                      change; the order screen presets "NO"
//   PEDIDO-ELIMINADO                1  "1": the options menu voided the whole order;
//                                      the order screen presets "0"
//   DESCUENTO-APLICADO              2  "SI": a whole-order discount or surcharge
//                                      was applied; the order screen presets "NO"
//
// Texts are written whole, blank-padded to the item's length.
#pragma once

#include <array>
#include <string_view>

#include "records/items/conventions.h"

namespace records::items {

inline constexpr ItemDecl kAmbienteSeleccionado{"AMBIENTE-SELECCIONADO", 1};
inline constexpr ItemDecl kMesoneroCambiado{"MESONERO-CAMBIADO", 2};
inline constexpr ItemDecl kPedidoEliminado{"PEDIDO-ELIMINADO", 1};
inline constexpr ItemDecl kDescuentoAplicado{"DESCUENTO-APLICADO", 2};

inline constexpr std::array orderContextItems{kAmbienteSeleccionado, kMesoneroCambiado, kPedidoEliminado,
                                              kDescuentoAplicado};

// PEDIDO-ELIMINADO values.
inline constexpr std::string_view kOrderKept = "0";
inline constexpr std::string_view kOrderVoided = "1";
// Lines voided, then the void stopped at a failure it told: the order
// screen leaves the table without sending it in that action.
inline constexpr std::string_view kOrderVoidStopped = "2";
static_assert(validFamily(orderContextItems));

}  // namespace records::items
