// The order header (PEDIDOS-T) kept with its lines, within one opening of
// the file: the figures worked out from the lines, the waiter, the decree
// rate and the exchange factors of the moment stored, and the header written
// or rewritten in a unit of its own (an unchanged header is not written
// again), with the order number it draws. A header to rewrite is read again
// under its lock first and held to its rewrite.
//
// The order screen keeps it at the end of each recomputation (keep): a new
// header starts cleared with its creation time and pre-bill flag "N", and an
// order number is drawn when the header is new or its total is zero. A line
// deletion keeps the figures of the table's header in its own unit
// (keepFigures), so that the header never counts a deleted line; it draws no
// number and makes no header, both left to the order screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/common/file_problem.h"
#include "forms/common/order/order_figures.h"
#include "platform/data/data_context.h"
#include "platform/data/indexed_file.h"
#include "platform/values/clock.h"
#include "platform/values/decimal.h"

namespace forms::common {

// Whether keeping the table's header after new lines may draw an order
// number (keep): no header yet, or one whose total is zero. A unit that
// writes lines before keeping the header holds the counters record from
// before its first write when this is true (CountersHeld, counters.h). A
// read that failed throws ReadFailed (record_access.h).
bool mayTakeOrderNumber(const platform::data::DataContext& data, std::string_view table);

class HeaderKeeper {
public:
    // Opens PEDIDOS-T for update and reads the table's header. A failed open
    // or read ends the operation in the data layer, as any does.
    HeaderKeeper(const platform::data::DataContext& data, std::string_view table);

    bool found() const { return found_; }
    const platform::data::IndexedFile& file() const { return file_; }
    // The factor of currency 1 the header kept; none without a header.
    std::optional<Decimal> storedFactor() const;

    struct Kept {
        std::string header;                 // the header as it stands
        std::vector<Words> messages;  // to show, in the order they arose
    };
    // The order screen's upkeep of `totals` (worked out from the lines) and
    // the decree rate: stores, numbers, writes and closes.
    Kept keep(platform::values::Clock& clock, const OrderFacts& facts, const OrderTotals& totals,
              std::string_view decreeRate);

    // A found header's figures stored and rewritten, in the caller's unit.
    // Empty when done (or when there is no header); otherwise the refusal of
    // the record in the form's words (a failure of the file ended the
    // operation at the rewrite).
    std::string keepFigures(const OrderFacts& facts, const OrderFigures& figures);

private:
    bool holdForRewrite(const OrderFacts& facts, const OrderTotals& totals, std::string_view decreeRate);
    void write(bool numbering, const OrderFacts& facts, Kept& kept);

    platform::data::DataContext data_;
    platform::data::IndexedFile file_;
    bool found_ = false;
    std::string asRead_;
};

}  // namespace forms::common
