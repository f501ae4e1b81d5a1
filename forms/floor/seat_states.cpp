#include "forms/floor/seat_states.h"

#include <string>

#include "forms/common/pending_document.h"
#include "forms/common/seat_code.h"
#include "forms/floor/table_orders.h"
#include "platform/data/indexed_file.h"
#include "records/facturas_t.h"
#include "records/mesas.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::floor {

using platform::data::IndexedFile;
using platform::data::OpenMode;
using records::FacturasT;
using records::Mesas;
using records::PedidosT;

namespace {

constexpr std::size_t kSeatPrefix = Mesas::maxSplitCodeLength;

// The order header of `code` has a total other than zero; no header, or a
// failed read, counts as no order.
bool hasOpenOrder(IndexedFile& orders, std::string_view code) {
    if (!orders.isOpen()) return false;
    records::RecordRef<PedidosT> header(orders.area());
    header.clear();
    header.setText(PedidosT::tableCode, code);
    if (!orders.read().ok()) return false;
    return !platform::values::isZero(header.number(PedidosT::total));
}

}  // namespace

std::vector<SeatState> seatStates(const platform::data::DataContext& data, std::string_view tableCode) {
    std::vector<SeatState> states;
    const std::string table = tableKey(tableCode);
    if (!common::canTakeSeats(table)) return states;

    IndexedFile mesas(data, Mesas::file);
    IndexedFile orders(data, PedidosT::file);
    IndexedFile documents(data, FacturasT::file);
    if (!mesas.open(OpenMode::ReadOnly).ok()) return states;
    orders.open(OpenMode::ReadOnly);
    documents.open(OpenMode::ReadOnly);

    records::RecordRef<Mesas> record(mesas.area());
    record.clear();
    record.setText(Mesas::tableCode, table);
    if (mesas.start().ok()) {
        // The table and its seats follow one another in code order.
        while (mesas.readNext().ok()) {
            const std::string code(record.text(Mesas::tableCode));
            if (code.compare(0, kSeatPrefix, table, 0, kSeatPrefix) != 0) break;
            if (record.digit(Mesas::status) == 1) continue;
            const int button = common::seatButtonFor(table, code);
            if (button == 0) continue;
            const bool unpaid = common::pendingDocument(documents, code).has_value();
            states.push_back({button, hasOpenOrder(orders, code), unpaid});
        }
    }
    if (documents.isOpen()) documents.close();
    if (orders.isOpen()) orders.close();
    mesas.close();
    return states;
}

}  // namespace forms::floor
