/*
 * Walks the table records in code order from the table's own key and looks up the order header and
 * pending document of each one that has a button. The walk relies on a table and its seats sharing
 * their leading characters, which makes them neighbours in the file.
 */
#include "forms/floor/seat_states.h"

#include <string>

#include "forms/common/tables/pending_document.h"
#include "forms/common/record_access.h"
#include "forms/common/tables/seat_code.h"
#include "forms/floor/table_orders.h"
#include "platform/data/indexed_file.h"
#include "records/facturas_t.h"
#include "records/mesas.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::floor {

using platform::data::IndexedFile;
using records::FacturasT;
using records::Mesas;
using records::PedidosT;

namespace {

constexpr std::size_t kSeatPrefix = Mesas::maxSplitCodeLength;

// The order header of `code` has a total other than zero; no header, or a
// failed read, counts as no order.
bool hasOpenOrder(IndexedFile& orders, std::string_view code) {
    if (!orders.isOpen()) return false;
    const auto header = common::findByKey<PedidosT>(orders, code);
    return header && !platform::values::isZero(header->number(PedidosT::total));
}

}  // namespace

std::vector<SeatState> seatStates(const platform::data::DataContext& data, std::string_view tableCode) {
    std::vector<SeatState> states;
    // Padding to the full key length gives the walk its starting key and ensures the prefix
    // comparison has all its characters.
    const std::string table = tableKey(tableCode);
    if (!common::canTakeSeats(table)) return states;

    common::OpenFile mesas(data, Mesas::file);
    // Without the table file there is nothing to list. An order file that fails to open does not
    // stop the reading: its seats just show no order.
    if (!mesas.ok()) return states;
    common::OpenFile orders(data, PedidosT::file);
    common::OpenFile documents(data, FacturasT::file);

    // The table and its seats follow one another in code order.
    common::KeyOrder<Mesas> records(mesas.file(), table);
    while (const auto* record = records.next()) {
        const std::string code(record->text(Mesas::tableCode));
        // The first code with another prefix ends the walk: starting from "0012", a record "0013"
        // differs in the fourth character.
        if (code.compare(0, kSeatPrefix, table, 0, kSeatPrefix) != 0) break;
        // An inactive record is passed over without ending the walk, since active seats may follow
        // it.
        if (record->digit(Mesas::status) == 1) continue;
        const int button = common::seatButtonFor(table, code);
        if (button == 0) continue;
        const bool unpaid = common::pendingDocument(documents.file(), code).has_value();
        states.push_back({button, hasOpenOrder(orders.file(), code), unpaid});
    }
    return states;
}

}  // namespace forms::floor
