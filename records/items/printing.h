// Printing items: what the callers of the document print forms hand them, and
// the command lengths the print jobs leave behind. TIPO-FACTURA, the print
// kind, and REFERENCIA-07, the document to print (desk 2 digits, number 8),
// are declared with the order-entry items (records/items/order_entry.h).
//
//   ITEM                LENGTH  CONTENT
//   TAMANO-COMANDO           3  significant length of a printer command text
//   TAMANO-COMANDO1          3  the same, of the text before the file name
#pragma once

#include <array>

#include "records/items/conventions.h"
#include "records/items/order_entry.h"

namespace records::items {

inline constexpr ItemDecl kTamanoComando{"TAMANO-COMANDO", 3};
inline constexpr ItemDecl kTamanoComando1{"TAMANO-COMANDO1", 3};

inline constexpr std::array printingItems{kTamanoComando, kTamanoComando1};
static_assert(validFamily(printingItems));

}  // namespace records::items
