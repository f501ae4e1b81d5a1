#include "forms/common/tables/table_lines.h"

namespace forms::common {

using platform::data::Status;
using records::PedidosR;

bool readTableLines(platform::data::IndexedFile& file, std::string_view table,
                    std::vector<records::Record<PedidosR>>& out) {
    records::RecordRef<PedidosR> area(file.area());
    area.clear();
    area.setText(PedidosR::lineTableCode, table);
    area.setCode(PedidosR::lineNumber, "000");
    const std::string key(area.text(PedidosR::lineTableCode));
    auto status = file.start(PedidosR::byLineNumber);
    if (status.status == Status::NotFound || status.status == Status::AtEnd) return true;
    if (!status.ok()) return false;
    for (;;) {
        status = file.readNext();
        if (!status.ok()) break;
        if (area.text(PedidosR::lineTableCode) != key) return true;
        out.emplace_back(file.record());
    }
    return status.status == Status::AtEnd;
}

}  // namespace forms::common
