#include "forms/common/sales/stock_held.h"

#include <algorithm>

#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "platform/data/status.h"
#include "platform/operation/operation.h"
#include "platform/text/fit.h"
#include "records/inventarios.h"
#include "records/operaciones.h"
#include "records/productos.h"

namespace forms::common {

namespace {

void sortUnique(std::vector<std::string>& keys) {
    std::ranges::sort(keys);
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

}  // namespace

std::string heldElsewhereMessage(StockRecord kind, std::string_view key) {
    const std::string what = kind == StockRecord::Product ? "Producto " : "Artículo de inventario ";
    return what + std::string(platform::text::trimRight(key)) + " bloqueado por otra estación, intente de nuevo!";
}

void stopHeldElsewhere(StockRecord kind, std::string_view key) {
    const std::string message = heldElsewhereMessage(kind, key);
    const auto status = static_cast<int>(platform::data::Status::Locked);
    const std::string file(kind == StockRecord::Product ? records::Productos::file : records::Inventarios::file);
    // The operation stops here, and nothing after it in that action commits.
    platform::operation::doom(status, file + ": " + std::string(platform::text::trimRight(key)) +
                                          " bloqueado por otra estación (99)", message);
    throw platform::operation::Stopped(message, std::string(kMessageTitle), status);
}

struct StockHeld::Holds {
    std::vector<std::unique_ptr<HeldRecord<records::Productos>>> products;
    std::vector<std::unique_ptr<HeldRecord<records::Inventarios>>> items;
};

StockHeld::StockHeld(const platform::data::DataContext& data, std::vector<std::string> productCodes,
                     std::vector<std::string> itemKeys)
    : holds_(std::make_unique<Holds>()) {
    sortUnique(productCodes);
    sortUnique(itemKeys);
    for (const std::string& code : productCodes) {
        auto held = std::make_unique<HeldRecord<records::Productos>>(data, code);
        if (held->heldElsewhere()) stopHeldElsewhere(StockRecord::Product, code);
        if (held->held()) holds_->products.push_back(std::move(held));
    }
    for (const std::string& key : itemKeys) {
        auto held = std::make_unique<HeldRecord<records::Inventarios>>(data, key);
        if (held->heldElsewhere()) stopHeldElsewhere(StockRecord::Item, key);
        if (held->held()) holds_->items.push_back(std::move(held));
    }
}

StockHeld::~StockHeld() = default;

std::vector<std::string> StockHeld::movementItems(const platform::data::DataContext& data,
                                                  std::string_view documentId) {
    std::vector<std::string> items;
    OpenFile movements(data, records::Operaciones::file, platform::data::OpenMode::ReadOnly);
    if (!movements.ok()) return items;
    KeyOrder<records::Operaciones> order(movements.file(), std::string(documentId) + "000");
    while (const auto* m = order.next()) {
        if (m->text(records::Operaciones::documentId) != documentId) break;
        if (m->text(records::Operaciones::status)[0] != records::Operaciones::reversed)
            items.emplace_back(m->text(records::Operaciones::itemCode));
    }
    return items;
}

}  // namespace forms::common
