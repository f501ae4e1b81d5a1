#include "forms/common/sales/stock_held.h"

#include <algorithm>

#include "forms/common/record_access.h"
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
        if (held->held()) holds_->products.push_back(std::move(held));
    }
    for (const std::string& key : itemKeys) {
        auto held = std::make_unique<HeldRecord<records::Inventarios>>(data, key);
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
