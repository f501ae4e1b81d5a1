#include "forms/common/sales/stock_held.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "forms/common/held_records.h"
#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "platform/data/failure.h"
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
    stopStockStep(kind == StockRecord::Product ? records::Productos::file : records::Inventarios::file, key,
                  static_cast<int>(platform::data::Status::Locked), heldElsewhereMessage(kind, key));
}

void stopStockStep(std::string_view file, std::string_view key, int status, std::string_view message) {
    // A failure of the files doomed the operation first: it ends with that
    // failure, told as it is.
    platform::data::stopAtFailure();
    const auto refused = static_cast<platform::data::Status>(status);
    // The operation stops here, and nothing after it in that action commits.
    const std::string cause =
        std::string(platform::text::trimRight(key)) + " " + std::string(platform::data::statusText(refused));
    platform::operation::doom(platform::data::stationRefusal(
        refused, platform::data::failureOf(platform::data::FailureKind::Write, file, refused, cause).problem(),
        std::string(message)));
    throw platform::operation::Stopped(std::string(message), std::string(kMessageTitle), status);
}

// One connection a file holds every record taken from it (HeldRecords).
struct StockHeld::Holds {
    std::optional<HeldRecords<records::Productos>> products;
    std::optional<HeldRecords<records::Inventarios>> items;
};

namespace {

// Each of `keys` of `L` held on `held` (opened here), in order, and each
// record found handed to `found` (key, record) as the look-up found it; a
// record another station holds past the wait stops the operation, one
// missing is passed over.
template <typename L, typename Found>
void holdEach(const platform::data::DataContext& data, std::optional<HeldRecords<L>>& held,
              const std::vector<std::string>& keys, StockRecord kind, Found found) {
    if (keys.empty()) return;
    held.emplace(data);
    for (const std::string& key : keys) {
        auto taken = held->hold(key);
        if (taken.taken == HeldRecords<L>::Taken::Elsewhere) stopHeldElsewhere(kind, key);
        if (taken) found(key, std::move(*taken.record));
    }
}

}  // namespace

StockHeld::StockHeld(const platform::data::DataContext& data) : data_(data), holds_(std::make_unique<Holds>()) {}

StockHeld::StockHeld(const platform::data::DataContext& data, std::vector<std::string> productCodes,
                     std::vector<std::string> itemKeys)
    : StockHeld(data) {
    holdProducts(std::move(productCodes));
    holdItems(std::move(itemKeys));
}

StockHeld::~StockHeld() = default;

std::map<std::string, records::Record<records::Productos>> StockHeld::holdProducts(std::vector<std::string> codes) {
    // Products before items, each file's records once.
    assert(!holds_->products && !holds_->items && "products held once, before the items");
    sortUnique(codes);
    std::map<std::string, records::Record<records::Productos>> found;
    holdEach<records::Productos>(data_, holds_->products, codes, StockRecord::Product,
                                 [&](const std::string& code, records::Record<records::Productos>&& product) {
                                     found.emplace(code, std::move(product));
                                 });
    return found;
}

void StockHeld::holdItems(std::vector<std::string> keys) {
    assert(!holds_->items && "items held once");
    sortUnique(keys);
    holdEach<records::Inventarios>(data_, holds_->items, keys, StockRecord::Item,
                                   [](const std::string&, records::Record<records::Inventarios>&&) {});
}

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
