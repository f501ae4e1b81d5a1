// Repricing of one order line as the order is shown again, on companies that
// keep prices in a foreign currency: a line priced from a currency price
// follows the current exchange factor of currency 1, and an indexed line
// (a product whose price is typed) moves from the factor stored in the order
// header to the current one. The line's own price number chooses the level.
#pragma once

#include <optional>

#include "platform/values/decimal.h"
#include "records/empresas.h"
#include "records/mesas.h"
#include "records/pedidos_r.h"
#include "records/productos.h"
#include "records/record.h"

namespace forms::order {

struct RepricingFacts {
    records::ConstRecordRef<records::Empresas> company;
    records::ConstRecordRef<records::Mesas> table;
    // The header's factor of currency 1 at the last recomputation; none when
    // the table has no header yet.
    std::optional<platform::values::Decimal> storedFactor;
};

// Changes the line's unit price, line amount and list price in place. A
// line whose product is not on file (`product` null) is left alone.
void repriceLine(records::RecordRef<records::PedidosR> line, const records::ConstRecordRef<records::Productos>* product,
                 const RepricingFacts& facts);

}  // namespace forms::order
