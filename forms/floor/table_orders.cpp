/*
 * Builds the padded keys and plain codes used to reach records, and scans one table's order lines
 * for the time charge.
 */
#include "forms/floor/table_orders.h"

#include <cstdio>

#include "forms/common/record_access.h"
#include "platform/text/fit.h"
#include "records/pedidos_r.h"
#include "records/record.h"

namespace forms::floor {

using platform::data::IndexedFile;

std::string plainCode(platform::values::Decimal code) {
    char text[8];
    // Keeps the last three digits of the whole part: 7 gives "007" and 1234 gives "234".
    std::snprintf(text, sizeof text, "%03d", static_cast<int>(platform::values::wholePart(code) % 1000));
    return text;
}

std::string tableKey(std::string_view tableCode) {
    return platform::text::fit(tableCode, static_cast<std::size_t>(records::PedidosR::tableCode.length));
}

bool hasTimeChargeLine(IndexedFile& orderLines, std::string_view tableCode) {
    using records::PedidosR;
    const std::string code = tableKey(tableCode);
    // The line number of zeros places the start at or before the table's first line; the code must
    // be padded for those digits to fall in their place in the key.
    common::KeyOrder<PedidosR> lines(orderLines, code + "00000000");
    while (const auto* line = lines.next()) {
        if (line->text(PedidosR::tableCode) != code) break;
        if (line->text(PedidosR::productText).starts_with(kTimeChargeText)) return true;
    }
    return false;
}

}  // namespace forms::floor
