// Table-transfer items: the destination of the lines a transfer moves.
//
//   ITEM                   LENGTH  CONTENT
//   MESA-DESTINO-LECTURA       20  code of the table or seat sub-table the
//                                  lines go to, blank-padded
#pragma once

#include <array>

#include "records/items/conventions.h"
#include "records/mesas.h"

namespace records::items {

inline constexpr ItemDecl kMesaDestinoLectura{"MESA-DESTINO-LECTURA", 20};

inline constexpr std::array transferItems{kMesaDestinoLectura};
static_assert(validFamily(transferItems));
static_assert(kMesaDestinoLectura.length == Mesas::tableCode.length);

}  // namespace records::items
