// The order header's upkeep at the end of a recomputation: the computed
// figures and the waiter stored, an order number drawn when the header is new
// or its total is zero, the exchange factors of the moment kept, and the
// header written (new: a cleared record with its creation time and pre-bill
// flag "N") or rewritten, within one opening of PEDIDOS-T.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/data_context.h"
#include "platform/data/indexed_file.h"
#include "platform/values/clock.h"
#include "platform/values/decimal.h"

namespace forms::order {

struct OrderFacts;
struct OrderDisplay;

class HeaderKeeper {
public:
    // Opens PEDIDOS-T for update and reads the table's header.
    HeaderKeeper(const platform::data::DataContext& data, std::string_view table);

    bool found() const { return found_; }
    // The factor of currency 1 the header kept; none without a header.
    std::optional<platform::values::Decimal> storedFactor() const;

    // Stores the figures of `out` and the waiter, numbers, writes and closes;
    // leaves the header image, the converted total and any message in `out`.
    void keep(platform::values::Clock& clock, const OrderFacts& facts, OrderDisplay& out, std::string_view decreeRate);

private:
    void prepareNew(platform::values::Clock& clock, std::string_view table);

    platform::data::DataContext data_;
    platform::data::IndexedFile file_;
    bool found_ = false;
    std::string asRead_;
};

}  // namespace forms::order
