#include "forms/floor/table_orders.h"

#include <cstdio>

#include "records/pedidos_r.h"
#include "records/record.h"

namespace forms::floor {

using platform::data::IndexedFile;

std::string plainCode(platform::values::Decimal code) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", static_cast<int>(platform::values::wholePart(code) % 1000));
    return text;
}

std::string tableKey(std::string_view tableCode) {
    std::string key(tableCode.substr(0, 20));
    key.resize(20, ' ');
    return key;
}

bool hasTimeChargeLine(IndexedFile& orderLines, std::string_view tableCode) {
    using records::PedidosR;
    const std::string code = tableKey(tableCode);
    records::RecordRef<PedidosR> line(orderLines.area());
    line.clear();
    line.setKey(0, code + "00000000");
    if (!orderLines.start(0).ok()) return false;
    while (orderLines.readNext().ok()) {
        if (line.text(PedidosR::tableCode) != code) break;
        if (line.text(PedidosR::productText).substr(0, kTimeChargeText.size()) == kTimeChargeText) return true;
    }
    return false;
}

}  // namespace forms::floor
