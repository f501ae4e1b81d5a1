// The stock records an operation will change (products and inventory
// items), each locked before its unit's first write and held while the guard
// lives. Stock records are read for update waiting for their lock, as the
// counters are, in the ranked order of platform/data/lock_order.h (products,
// then items, each in key order, before the counters): held here first, each
// is found held by this station when the unit reads it, and the unit waits
// for nobody. A record missing (or its file) is passed over: the step that
// changes it meets that as before. A record another station still holds
// once its wait ran out stops the operation before its unit (nothing of it
// written), told once: in an operation by the data layer, which raises it
// where the wait ran out; elsewhere with heldElsewhereMessage(). Declared
// ahead of the unit, so that it ends after it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"
#include "records/productos.h"
#include "records/record.h"

namespace forms::common {

// What the operator is told of a stock record another station holds
// (Spanish, UTF-8): "Producto HAMB01 bloqueado por otra estación, intente de
// nuevo!", or the inventory item's ("Artículo de inventario CARNE …").
enum class StockRecord { Product, Item };
std::string heldElsewhereMessage(StockRecord kind, std::string_view key);

// Dooms the running operation with a stock record another station holds and
// ends it (platform::operation::Stopped), told once.
[[noreturn]] void stopHeldElsewhere(StockRecord kind, std::string_view key);

// Ends the running operation at a stock step that could not be made (the
// record of `key` in `file` refused with `status`), told once in `message`
// (Spanish, UTF-8), so that no step is skipped while the rest commits. An
// operation doomed already (a failure of the files) stops without words of
// its own: that failure is told, in its own shape.
[[noreturn]] void stopStockStep(std::string_view file, std::string_view key, int status, std::string_view message);

class StockHeld {
public:
    StockHeld(const platform::data::DataContext& data, std::vector<std::string> productCodes,
              std::vector<std::string> itemKeys);
    // Nothing held yet: holdProducts(), then holdItems(), each once.
    explicit StockHeld(const platform::data::DataContext& data);
    ~StockHeld();
    StockHeld(const StockHeld&) = delete;
    StockHeld& operator=(const StockHeld&) = delete;

    // Holds each of `codes` and hands back each product found, as the look-up
    // that took it found it, by code: one read of a product both plans the
    // operation and holds its record (no second read before the unit).
    std::map<std::string, records::Record<records::Productos>> holdProducts(std::vector<std::string> codes);
    // Holds each of `keys`; after the products.
    void holdItems(std::vector<std::string> keys);

    // The item keys of the document's movements not reversed yet (read
    // without lock): what a reversal of its movements gives back to.
    static std::vector<std::string> movementItems(const platform::data::DataContext& data,
                                                  std::string_view documentId);

private:
    const platform::data::DataContext& data_;
    struct Holds;
    std::unique_ptr<Holds> holds_;
};

}  // namespace forms::common
