// Printing items: what the callers of the document print forms hand them, and
// the command lengths the print jobs leave behind. TIPO-FACTURA, the print
// kind, and REFERENCIA-07, the document to print (desk 2 digits, number 8),
// are declared with the order-entry items (records/items/order_entry.h).
//
//   ITEM                LENGTH  CONTENT
//   TAMANO-COMANDO           3  significant length of a printer command text
//   TAMANO-COMANDO1          3  the same, of the text before the file name
//   REG-ANULACION         1217  the order line being removed (PEDIDOS-R
//                                layout), the removal reason at 272-391
#pragma once

#include <array>

#include "records/items/conventions.h"
#include "records/items/order_entry.h"
#include "records/pedidos_r.h"

namespace records::items {

inline constexpr ItemDecl kTamanoComando{"TAMANO-COMANDO", 3};
inline constexpr ItemDecl kTamanoComando1{"TAMANO-COMANDO1", 3};

inline constexpr ItemDecl kRegAnulacion{"REG-ANULACION", PedidosR::length};
inline constexpr std::array printingItems{kTamanoComando, kTamanoComando1, kRegAnulacion};
static_assert(validFamily(printingItems));

}  // namespace records::items
