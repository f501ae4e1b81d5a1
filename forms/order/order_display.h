// The order shown again (the screen's MOSTRARPEDIDO), apart from the form:
// the table's lines read in line-number order, repriced where the company
// asks, renumbered 001, 002, ... and rewritten; their sums, service, tax and
// total kept in the order header, which gets an order number when it is new
// or its total is zero, and is written or rewritten. The form only shows the
// result and shows its messages.
//
// Every line read is renumbered, summed and rewritten exactly once: the lines
// are gathered first and rewritten after, so a rewritten number can never
// bring a line back under the reading position. The lines it changed are
// rewritten in one unit of work (platform/data/unit_of_work.h), committed
// only when a line changed: on a server a table whose lock was lost is
// refused there and told as lost, like every other write of the table.
// Before that unit the order's header and lines are held (order_held.h)
// until the header has been kept: a record another station holds stops the
// showing there, no line rewritten under a header that cannot follow.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/common/file_problem.h"
#include "forms/common/order/order_figures.h"
#include "platform/data/data_context.h"
#include "platform/values/clock.h"
#include "platform/values/decimal.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::order {

using common::OrderFacts;
using common::OrderTotals;
using platform::values::Decimal;

// One row of the order list.
struct ShownLine {
    int number = 0;
    bool onlyNumber = false;  // a combo component that shows its number alone
    Decimal quantity;
    std::string description;
    std::optional<Decimal> amount;  // none for a user who sees no amounts
    int priceNumber = 0;
};

struct OrderDisplay {
    std::vector<ShownLine> lines;
    // The working values new lines are numbered from.
    int lineCounter = 0;
    int lastLineNumber = 0;
    int lastFlag0LineNumber = 0;

    records::Record<records::PedidosT> header;
    bool headerFound = false;
    OrderTotals totals;
    // Set when a line's rate matched a rate of the period (decree switch on).
    std::optional<std::string> decreeRate;         // 4 digits
    std::optional<std::string_view> decreeActive;  // "0" or "1"
    // The converted total for lblVR, when the company shows one.
    std::optional<Decimal> converted;
    // Messages to show, in the order they arose.
    std::vector<common::Words> messages;
};

OrderDisplay showOrder(const platform::data::DataContext& data, platform::values::Clock& clock,
                       const OrderFacts& facts);

// Three digits, 999 followed by 000.
std::string lineNumberText(int number);

}  // namespace forms::order
