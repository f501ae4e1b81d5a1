// The records of a table's order an operation will rewrite or delete (its
// header, its lines), held against other stations before the operation's
// unit writes anything and kept until the guard ends, after the commit
// (forms/common/held_records.h).
//
// The header stands for the whole order: every operation that writes any of
// an order's records holds its header first, so no other station changes a
// line of an order whose header this station holds. Lines::All also holds
// each line, for an operation that must meet a line held by a process that
// keeps no order (the data tool) before it prints or writes; one whose only
// writes of the lines are in its unit, after which it prints, needs the
// header alone: a line held elsewhere then stops its unit, with nothing of
// it written.
//
// A record another station holds stops the operation at its locking read,
// in the data layer's one failure value ("Problemas al grabar PEDIDOS-T:
// registro 0002 bloqueado por otra estación (99)!"), with nothing written:
// never a line moved, voided or deleted under a header the operation then
// cannot rewrite. A record that is not there needs no hold. Outside an
// operation (nothing is thrown there) held() is false and the caller writes
// nothing.
//
// The locks of the order files are tried once and never waited for (lock
// order: platform/data/lock_order.h), so the guard may be taken before or
// after the counters or the stock.
#pragma once

#include <optional>
#include <string_view>

#include "forms/common/held_records.h"
#include "platform/data/data_context.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"

namespace forms::common {

class OrderHeld {
public:
    enum class Lines { None, All };

    // The header of `table` held, and with Lines::All every line of it.
    OrderHeld(const platform::data::DataContext& data, std::string_view table, Lines lines = Lines::All);
    OrderHeld(const OrderHeld&) = delete;
    OrderHeld& operator=(const OrderHeld&) = delete;

    // Every record asked for that is there is held by this station.
    bool held() const { return held_; }
    // The header as the hold found it; none when the table has no order.
    const std::optional<records::Record<records::PedidosT>>& header() const { return header_; }

private:
    bool holdLines(std::string_view table);

    HeldRecords<records::PedidosT> headers_;
    std::optional<HeldRecords<records::PedidosR>> lines_;
    std::optional<records::Record<records::PedidosT>> header_;
    bool held_ = false;
};

}  // namespace forms::common
