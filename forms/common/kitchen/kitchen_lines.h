// The lines a kitchen job sends: a table's open order (PEDIDOS-R) or an issued
// document (FACTURAS-R), read into one shape with their four printer slots,
// and the marking of a slot as sent.
//
// A job reads the lines when it builds a ticket and keeps the keys of the
// lines the ticket placed; after the ticket has been printed it marks exactly
// those keys, so a line added meanwhile stays pending and a line is never
// marked that was not printed. A slot counts as sent at the value 1 ("1" or
// "A"); marking writes "1" and leaves a line already sent untouched.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"
#include "platform/data/status.h"
#include "platform/values/decimal.h"

namespace forms::common {

// Void: the void tickets a table owes the kitchen (void_tickets.h), which
// carry no lines.
enum class KitchenSource { Order, Document, Void };

struct KitchenSlot {
    int sent = 0;     // by value: 1 sent
    int printer = 0;  // 000 none
};

struct KitchenLine {
    std::string key;              // the primary key as stored
    std::string lineNumber;       // a document line's number (3); blank for order lines
    std::string tableLineNumber;  // the order line's number within the table's order (3)
    std::string productCode;      // 20
    std::string description;      // 50
    std::string quantityDigits;   // the 8 stored bytes
    platform::values::Decimal quantity, unitPrice, lineAmount, taxRate, listPrice;
    int kitchenFlag = 0;
    int groupFlag = 0;
    std::array<KitchenSlot, 4> slots{};

    // Slot 1..4.
    const KitchenSlot& slot(int c) const { return slots[static_cast<std::size_t>(c - 1)]; }
};

struct KitchenLines {
    bool onFile = false;  // false: the file is missing (logged)
    std::vector<KitchenLine> lines;
};

// The lines of table `owner` (order) or document `owner` (document), in key
// order. A failed open or read throws ReadFailed (record_access.h).
KitchenLines readKitchenLines(const platform::data::DataContext& data, KitchenSource source, std::string_view owner);

// Sets slot `slot` (1..4) of the lines whose keys are `keys` to "1" and
// rewrites them, one at a time, inside the caller's unit (one commit a
// ticket). `refused` runs once for every line whose rewrite (or read) was
// refused, with what the file answered: that line stays pending. False when
// the file is missing (nothing marked); a failed open or read throws
// ReadFailed.
bool markKitchenLines(const platform::data::DataContext& data, KitchenSource source, int slot,
                      const std::vector<std::string>& keys,
                      const std::function<void(const platform::data::FileOutcome&)>& refused);

// "Problemas al actualizar renglones de pedidos!" / "... de factura!"
std::string_view markRefusedMessage(KitchenSource source);

}  // namespace forms::common
