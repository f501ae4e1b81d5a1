// How a new order header (PEDIDOS-T) starts, wherever it is created: a
// cleared record with every number at zero, the table code, the time of its
// creation and the pre-bill flag "N". The order screen's upkeep then stores
// its figures and draws its number.
#pragma once

#include <string_view>

#include "platform/values/clock.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::common {

void startOrderHeader(records::RecordRef<records::PedidosT> header, platform::values::Clock& clock,
                      std::string_view table);

}  // namespace forms::common
