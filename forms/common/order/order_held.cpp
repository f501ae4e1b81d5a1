// The order's records held before a unit: see order_held.h.
#include "forms/common/order/order_held.h"

#include "forms/common/tables/table_lines.h"
#include "platform/data/status.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"

namespace forms::common {

namespace {

using platform::data::LockMode;
using platform::data::OpenMode;
using platform::data::Status;
using records::PedidosR;
using records::PedidosT;

}  // namespace

OrderHeld::OrderHeld(const platform::data::DataContext& data, std::string_view table, Lines lines) {
    held_ = holdHeader(data, table) && (lines == Lines::None || holdLines(data, table));
}

// Each record a locking read takes (Hold: the record as found) is kept held
// while the next is read. A read that failed, or a record another station
// holds, ends the operation in the data layer; outside one it answers here,
// and the order is not held.
bool OrderHeld::holdHeader(const platform::data::DataContext& data, std::string_view table) {
    headers_.emplace(data, PedidosT::file, OpenMode::Update);
    if (!headers_->ok()) return headers_->missing();
    platform::data::IndexedFile& file = headers_->file();
    records::RecordRef<PedidosT> area(file.area());
    area.clear();
    area.setText(PedidosT::tableCode, table);
    const platform::data::FileOutcome read = file.read(0, LockMode::Hold);
    if (read.status == Status::NotFound) return true;
    if (!read.ok()) return false;
    file.keepHeld();
    return true;
}

// The table's lines found first without locks, then each taken by its key:
// no line of another table is ever tried.
bool OrderHeld::holdLines(const platform::data::DataContext& data, std::string_view table) {
    lines_.emplace(data, PedidosR::file, OpenMode::Update);
    if (!lines_->ok()) return lines_->missing();
    platform::data::IndexedFile& file = lines_->file();
    const TableLines found = readTableLines(file, table);
    for (const records::Record<PedidosR>& line : found.lines) {
        file.setRecord(line.bytes());
        const platform::data::FileOutcome read = file.read(0, LockMode::Hold);
        if (read.status == Status::NotFound) continue;  // gone meanwhile: nothing to rewrite
        if (!read.ok()) return false;
        file.keepHeld();
    }
    return true;
}

}  // namespace forms::common
