// Stock kept by sales: the recipe consumption and the product stock update
// of a document line, and their reversal (a voided document, a reopened
// table, an issue that could not be completed).
//
// Recipe consumption: each inventory item a product's recipe names (up to 20
// components, ending at the first blank one; a missing item is skipped) loses
// |component quantity x line quantity| (the line quantity's decimals cut) and
// gets one OPERACIONES movement, numbered 001 upward within the document.
// Product stock update: the product's own stock loses the line quantity
// (kept at 2 decimals, cut), unless its stock-exempt switch is 1. Reversal:
// every movement of the document is marked "A" and its quantity given back
// to its item; product stocks are given back line by line.
//
// PRODUCTOS and INVENTARIOS are read under the record's lock, waiting as the
// counters do, and rewritten, so two stations never lose each other's
// change. A consumption runs inside its caller's unit, which holds its
// records first (stock_held.h): a step never waits for a record there, and a
// record not held or a write refused stops the consumption (its step is
// never skipped while the rest commits). A stock that would not fit its
// field is left unchanged with that message and the work goes on. A
// reversal (a give-back) holds its records the same way: a record another
// station still holds, or a rewrite refused, ends the running operation
// there (stopStockStep, stock_held.h), nothing of it committed, told once.
// The caller opens the three files for update and shows the messages.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/common/sales/stock_held.h"
#include "platform/data/indexed_file.h"
#include "platform/values/decimal.h"
#include "records/productos.h"
#include "records/record.h"

namespace forms::common {

struct StockFiles {
    platform::data::IndexedFile& products;
    platform::data::IndexedFile& items;
    platform::data::IndexedFile& movements;
};

// Shows one message (a stop box) and returns when it was answered.
using StockNotice = std::function<void(std::string_view message)>;

inline constexpr std::string_view kMovementNotWritten = "Problemas al agregar operaciones de inventario!";
inline constexpr std::string_view kItemStockNotWritten = "Problemas al actualicar existencias de inventario!";
inline constexpr std::string_view kProductStockNotWritten =
    "Problemas al actualicar existencias de inventario de productos!";
// A give-back's step refused for its record: the operation stops with these.
inline constexpr std::string_view kMovementNotReversed = "Problemas al anular operaciones de inventario!";
inline constexpr std::string_view kItemStockNotGivenBack = "Problemas al actualizar existencias de inventario!";
inline constexpr std::string_view kProductStockNotGivenBack =
    "Problemas al actualizar existencias de inventario de productos!";

// The highest movement number a document can take.
inline constexpr int kMaxMovements = 999;

// The consumption of one document's lines, in line order: planned from the
// lines before anything is written, then written one file at a time, each
// step inside the caller's scope of its file, in this order:
// takeItemStock (INVENTARIOS), writeMovements (OPERACIONES),
// lowerProductStocks (PRODUCTOS). An item's stock is taken before its
// movement is written, so a movement on file stands for stock taken.
class StockConsumption {
public:
    StockConsumption(StockFiles files, std::string date, StockNotice notice);

    // Plans one line: the components of `product`'s recipe when `recipe`
    // (up to the first blank one), its own stock step when `productStock`.
    void planLine(const records::ConstRecordRef<records::Productos>& product, platform::values::Decimal lineQuantity,
                  bool recipe, bool productStock);
    // Whether the planned recipes write at most kMaxMovements movements: the
    // items are looked up (their locks let go) only when the components
    // alone number more.
    bool movementsFit();

    bool hasItemSteps() const { return !components_.empty(); }
    bool hasProductSteps() const { return !products_.empty(); }
    // The records the planned steps change, for the caller to hold before
    // its unit (StockHeld): the products' codes and the items' keys.
    std::vector<std::string> productCodes() const;
    std::vector<std::string> itemKeys() const;

    // Each step below false: a record found but not held by this station,
    // or a write refused; the consumption stops there and refusal() says
    // why (empty for a failure of the file, which doomed the unit and is
    // told once in its one shape by the unit's owner).
    //
    // Each component's item read under lock and its stock lowered; a missing
    // item is passed over and gets no movement.
    [[nodiscard]] bool takeItemStock();
    // One movement per component whose item was found, numbered 001 upward
    // within the document, written even where the item's stock would not fit.
    [[nodiscard]] bool writeMovements(std::string_view documentId);
    // Each product's stock lowered, unless it is stock-exempt or missing.
    [[nodiscard]] bool lowerProductStocks();
    // Why a step stopped the consumption (Spanish, UTF-8); empty otherwise.
    const std::string& refusal() const { return refusal_; }

    // Movements numbered so far (the document's movement counter).
    int movements() const { return counter_; }
    // The product stocks lowered, for a give-back: product code and quantity.
    const std::vector<std::pair<std::string, platform::values::Decimal>>& lowered() const { return lowered_; }
    // The item stocks lowered: item key and quantity.
    const std::vector<std::pair<std::string, platform::values::Decimal>>& consumed() const { return consumed_; }

private:
    struct Component {
        std::string itemKey;
        platform::values::Decimal quantity;
        std::optional<std::string> itemName;  // once the item was found
    };

    StockFiles files_;
    std::string date_;
    // A write of `file` that did not go: false, with `own` words as the
    // refusal when its record was refused; a failure of the file (it dooms
    // the unit) is left to the unit's owner, who tells it once in its one shape.
    bool refused(const platform::data::IndexedFile& file, std::string_view own);
    // A record read but not held by this station (its wait ran out): false.
    bool notHeld(StockRecord kind, std::string_view key);

    StockNotice notice_;
    std::vector<Component> components_;
    std::vector<std::pair<std::string, platform::values::Decimal>> products_;
    int counter_ = 0;
    std::string refusal_;
    std::vector<std::pair<std::string, platform::values::Decimal>> lowered_;
    std::vector<std::pair<std::string, platform::values::Decimal>> consumed_;
};

// The product's block hours (whole hours).
int blockHours(const records::ConstRecordRef<records::Productos>& product);

// The kinds of trouble a reversal meets and goes on after, for a caller
// that names each one once its unit committed. A record held elsewhere or a
// rewrite refused is none of them: it stops the operation (stock.h's top).
enum class ReversalProblem {
    ItemMissing,          // the movement's item is not on file
    ItemNotRewritten,     // the item's stock with the quantity back would not fit its field
    ProductMissing,       // the line's product is not on file
    ProductNotRewritten,  // the product's stock with the quantity back would not fit its field
};

// What a reversal did and passed over, for the caller's log line.
struct Reversal {
    int movementsMarked = 0;
    int itemsRestored = 0;
    int productsRestored = 0;
    std::vector<std::string> failures;      // one text per stock that would not fit (a missing record is no failure)
    std::vector<ReversalProblem> problems;  // every problem met, in walk order, missing records too
};

// Each function below runs inside its caller's unit, whose records it holds
// first (StockHeld): a movement, item or product held by another station or
// refused stops the running operation there (platform::operation::Stopped).
//
// Marks every movement of `documentId` "A" and gives its quantity back to
// its item (a missing item is passed over); a movement already "A" is left.
void reverseMovements(StockFiles files, std::string_view documentId, Reversal& done);

// Gives `quantity` back to an item's stock, its movements left as they are
// (a missing item is passed over).
void raiseItemStock(StockFiles files, std::string_view itemKey, platform::values::Decimal quantity, Reversal& done);

// Gives `quantity` back to the product's own stock (a stock-exempt or
// missing product is passed over).
void raiseProductStock(StockFiles files, std::string_view productCode, platform::values::Decimal quantity,
                       Reversal& done);

}  // namespace forms::common
