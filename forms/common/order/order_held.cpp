// The order's records held before a unit: see order_held.h.
#include "forms/common/order/order_held.h"

#include <string>
#include <vector>

#include "forms/common/tables/table_lines.h"

namespace forms::common {

OrderHeld::OrderHeld(const platform::data::DataContext& data, std::string_view table, Lines lines)
    : headers_(data) {
    // No header (or no order file) holds nothing; its lines are held still.
    auto header = headers_.hold(table);
    if (header.taken == HeldRecords<records::PedidosT>::Taken::Elsewhere) return;
    header_ = std::move(header.record);
    if (lines == Lines::All) lines_.emplace(data);
    held_ = lines == Lines::None || holdLines(table);
}

// The table's lines found first without locks, then all taken at once as
// found: no line of another table is ever tried.
bool OrderHeld::holdLines(std::string_view table) {
    if (!lines_->ok()) return true;
    const TableLines found = readTableLines(lines_->file(), table);
    std::vector<platform::data::IndexedFile::Found> lines;
    for (std::size_t i = 0; i < found.lines.size(); ++i)
        lines.push_back({found.ids[i], std::string(found.lines[i].key())});
    return lines_->holdFound(lines) == HeldRecords<records::PedidosR>::Taken::Held;
}

}  // namespace forms::common
