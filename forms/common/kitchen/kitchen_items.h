// The item rows of a kitchen ticket, built from the lines it takes.
//
// Every line becomes an item of its own (fields 2-9: code, description,
// quantity, unit price, line amount, price with tax, that price times the
// quantity, tax rate), except where the rules say otherwise:
// - folding (the first job, on a document, with the desk's folding switch):
//   lines of group digit 1 are attached lines, gathered into one row that
//   prints the first three characters of each product's short text at
//   positions 1, 5, 9 ... of its field 3 and no number; a 26th attached line
//   opens a new row; attached lines feed no kitchen-monitor entry;
// - a line of group digit 1 prints no quantity unless the desk's
//   attached-line quantity switch is on;
// - a "COMENTARIO" line (the first job) prints no quantity unless the desk's
//   comment quantity switch is on.
// Each item keeps the keys of the lines it placed, so the lines marked after
// the ticket are exactly those printed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "forms/common/kitchen/kitchen_lines.h"
#include "forms/common/kitchen/kitchen_monitor.h"
#include "forms/common/printing/print_values.h"
#include "platform/data/data_context.h"

namespace forms::common {

struct KitchenItemRules {
    bool fold = false;             // fold attached lines
    bool commentRule = false;      // comment lines print no quantity ...
    bool commentQuantity = false;  // ... unless this is on
    bool groupQuantity = false;    // attached lines print their quantity
    bool decimals = false;         // quantities with two decimals
    bool monitor = false;          // the ticket feeds the kitchen monitor
};

struct KitchenItem {
    std::vector<std::string> keys;     // the lines it placed
    bool numbered = true;              // field 1: the item's place on its ticket
    std::array<std::string, 10> text;  // fields 1..10 (index 0 unused by the writer)
    std::optional<MonitorEntry> monitor;
};

// The items of `lines`, in order.
std::vector<KitchenItem> kitchenItems(const platform::data::DataContext& data, const std::vector<KitchenLine>& lines,
                                      const KitchenItemRules& rules);

// Writes items [first, first + count) as the ticket's items 1..count.
void writeKitchenItems(const std::vector<KitchenItem>& items, std::size_t first, std::size_t count,
                       ValueTable& values);

}  // namespace forms::common
