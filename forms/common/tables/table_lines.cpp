#include "forms/common/tables/table_lines.h"

#include "forms/common/record_access.h"
#include "platform/data/failure.h"

namespace forms::common {

using platform::data::Status;
using records::PedidosR;

TableLines readTableLines(platform::data::IndexedFile& file, std::string_view table) {
    TableLines out;
    records::RecordRef<PedidosR> area(file.area());
    area.clear();
    area.setText(PedidosR::lineTableCode, table);
    area.setCode(PedidosR::lineNumber, "000");
    const std::string key(area.text(PedidosR::lineTableCode));
    auto status = file.start(PedidosR::byLineNumber);
    if (status.status == Status::NotFound || status.status == Status::AtEnd) return out;
    while (status.ok()) {
        status = file.readNext();
        if (!status.ok()) break;
        if (area.text(PedidosR::lineTableCode) != key) return out;
        out.lines.emplace_back(file.record());
        out.ids.push_back(file.foundId());
    }
    // A read that failed has ended the operation in the data layer; outside
    // one it ends here the same way: no caller goes on from half the lines.
    if (status.status != Status::AtEnd) stopWith(file.failure(platform::data::FailureKind::Read));
    return out;
}

}  // namespace forms::common
