// Stock consumption and its reversal; see stock.h.
#include "forms/common/stock.h"

#include <utility>

#include "forms/common/record_access.h"
#include "platform/log/log.h"
#include "platform/text/ascii.h"
#include "records/inventarios.h"
#include "records/operaciones.h"
#include "records/productos.h"
#include "records/record.h"

namespace forms::common {

namespace {

using platform::data::IndexedFile;
using platform::data::LockMode;
using platform::values::Decimal;
using records::Inventarios;
using records::Operaciones;
using records::Productos;
using records::RecordRef;

// The INVENTARIOS key of a recipe component: its 15 characters and 5 blanks.
std::string itemKey(std::string_view component) { return std::string(component) + std::string(5, ' '); }

// Each component until the first blank one.
template <class Visit>
void forEachComponent(const records::ConstRecordRef<Productos>& product, Visit visit) {
    // Components are numbered from 1, and a blank one ends the recipe even when later ones are
    // filled.
    for (int i = 1; i <= Productos::recipeComponents; ++i) {
        const std::string_view code = product.text(Productos::recipeComponent(i));
        if (platform::text::isBlank(code)) return;
        visit(code, product.number(Productos::recipeQuantity(i)));
    }
}

// Keeps the last three digits, padded with zeros: 7 gives "007", 1000 gives "000".
std::string threeDigits(int n) {
    std::string s = std::to_string(n % 1000);
    return std::string(3 - s.size(), '0') + s;
}

}  // namespace

// One object serves one document: its id and date go on every movement, and the movement counter
// runs on across consumeRecipe calls.
StockConsumption::StockConsumption(StockFiles files, std::string documentId, std::string date, StockNotice notice)
    : files_(files), documentId_(std::move(documentId)), date_(std::move(date)), notice_(std::move(notice)) {}

// For each component, writes the movement first and lowers the item's stock second. A refused
// write in either step is told through notice_ and the walk goes on to the next component.
void StockConsumption::consumeRecipe(std::string_view productCode, Decimal lineQuantity) {
    const auto product = findByKey<Productos>(files_.products, productCode, 0, LockMode::With);
    if (!product) return;
    // Whole units of the line: its three decimals cut.
    forEachComponent(*product, [&](std::string_view component, Decimal perUnit) {
        const std::string key = itemKey(component);
        const auto item = findByKey<Inventarios>(files_.items, key, 0, LockMode::With);
        // A missing item leaves before the counter moves, so the numbering has no gap for it.
        if (!item) return;
        ++counter_;
        // The cut falls on the product of both quantities, not on either factor: 1.5 x 3 = 4.5
        // takes 4, and 0.25 x 3 = 0.75 takes 0 yet still gets its movement. The absolute value
        // makes a line of -3 consume like one of 3.
        const Decimal quantity = platform::values::truncate(platform::values::abs(perUnit * lineQuantity), 0);

        records::Record<Operaciones> movement;
        movement.setText(Operaciones::documentId, documentId_);
        movement.setCode(Operaciones::movementNumber, threeDigits(counter_));
        movement.setText(Operaciones::documentId2, documentId_);
        movement.setCode(Operaciones::movementNumber2, threeDigits(counter_));
        movement.setText(Operaciones::itemCode, key);
        movement.setText(Operaciones::itemCode2, key);
        movement.setDate(Operaciones::movementDate, date_);
        movement.setDate(Operaciones::movementDate2, date_);
        movement.setText(Operaciones::itemName, item->text(Inventarios::itemName));
        movement.move(Operaciones::quantity, quantity);
        movement.setText(Operaciones::zeroField, "0000000000");
        files_.movements.setRecord(movement.bytes());
        if (!files_.movements.write().ok()) notice_(kMovementNotWritten);

        // Relies on the file's area still holding the item read above, so no other read of this
        // file may come between.
        RecordRef<Inventarios> area(files_.items.area());
        // A stock that does not fit its field skips the rewrite. The movement is already written
        // by then; consumed_ gets only quantities whose rewrite went through.
        if (!area.store(Inventarios::itemStock, area.number(Inventarios::itemStock) - quantity) ||
            !files_.items.rewrite().ok())
            notice_(kItemStockNotWritten);
        else consumed_.emplace_back(key, quantity);
    });
}

// A missing or stock-exempt product returns with no notice and no entry in lowered_.
void StockConsumption::lowerProductStock(std::string_view productCode, Decimal lineQuantity) {
    const auto product = findByKey<Productos>(files_.products, productCode, 0, LockMode::With);
    if (!product || product->digit(Productos::stockExempt) == 1) return;
    RecordRef<Productos> area(files_.products.area());
    // The difference is cut, not rounded: 10.00 - 1.255 = 8.745 is stored as 8.74.
    const Decimal stock = platform::values::truncate(area.number(Productos::stock) - lineQuantity, 2);
    if (!area.store(Productos::stock, stock) || !files_.products.rewrite().ok()) {
        notice_(kProductStockNotWritten);
        return;
    }
    // Reached only after a successful rewrite; the quantity is kept as the line gave it, uncut.
    lowered_.emplace_back(std::string(productCode), lineQuantity);
}

// Counts the movements consumeRecipe would number for this product by the same walk, leaving out
// missing items and writing nothing. A missing product counts 0.
int recipeMovements(StockFiles files, std::string_view productCode) {
    const auto product = findByKey<Productos>(files.products, productCode);
    if (!product) return 0;
    int count = 0;
    forEachComponent(*product, [&](std::string_view component, Decimal) {
        if (findByKey<Inventarios>(files.items, itemKey(component))) ++count;
    });
    return count;
}

// An empty result means the product is missing, which keeps it apart from a product with 0 hours.
// Decimals are dropped: 2.75 gives 2.
std::optional<int> blockHours(IndexedFile& products, std::string_view productCode) {
    const auto product = findByKey<Productos>(products, productCode);
    if (!product) return std::nullopt;
    return static_cast<int>(platform::values::wholePart(product->number(Productos::blockHours)));
}

// Works in two passes: the first gathers keys, the second reads each movement again under lock,
// marks it and returns its quantity through raiseItemStock. A movement that fails is listed in
// `done.failures` and the others still run.
void reverseMovements(StockFiles files, std::string_view documentId, Reversal& done) {
    // The document's movement keys first: marking one rewrites the record
    // the browse stands on.
    std::vector<std::string> keys;
    // Starts at number "000", just below the first movement, "001"; the walk ends at the first
    // record of another document.
    KeyOrder<Operaciones> order(files.movements, std::string(documentId) + "000");
    while (const auto* m = order.next()) {
        if (m->text(Operaciones::documentId) != documentId) break;
        keys.emplace_back(m->key());
    }
    for (const std::string& key : keys) {
        const auto movement = findByKey<Operaciones>(files.movements, key, 0, LockMode::With);
        if (!movement) {
            done.failures.push_back("movimiento " + key + " no se leyó");
            continue;
        }
        // A movement given back before is never given back twice.
        if (movement->text(Operaciones::status)[0] == Operaciones::reversed) continue;
        RecordRef<Operaciones> area(files.movements.area());
        area.setText(Operaciones::status, std::string(1, Operaciones::reversed));
        // Marking comes before the give-back: when the mark is refused the quantity stays taken,
        // and the movement, still unmarked, can be reversed by a later call.
        if (!files.movements.rewrite().ok()) {
            done.failures.push_back("movimiento " + key + " no se anuló");
            continue;
        }
        ++done.movementsMarked;
        raiseItemStock(files, movement->text(Operaciones::itemCode), movement->number(Operaciones::quantity), done);
    }
}

// A missing item returns without touching `done`, while a stock that does not fit or a refused
// rewrite adds a failure text.
void raiseItemStock(StockFiles files, std::string_view itemKey, Decimal quantity, Reversal& done) {
    const auto item = findByKey<Inventarios>(files.items, itemKey, 0, LockMode::With);
    if (!item) return;
    RecordRef<Inventarios> itemArea(files.items.area());
    if (itemArea.store(Inventarios::itemStock, itemArea.number(Inventarios::itemStock) + quantity) &&
        files.items.rewrite().ok())
        ++done.itemsRestored;
    else
        done.failures.push_back("existencia de " + std::string(platform::text::trimRight(itemKey)) + " no se devolvió");
}

// Mirrors lowerProductStock: an exempt product had nothing taken there, so it gets nothing back
// here.
void raiseProductStock(StockFiles files, std::string_view productCode, Decimal quantity, Reversal& done) {
    const auto product = findByKey<Productos>(files.products, productCode, 0, LockMode::With);
    if (!product || product->digit(Productos::stockExempt) == 1) return;
    RecordRef<Productos> area(files.products.area());
    // The sum is cut to two decimals as well: 5.00 + 0.125 is stored as 5.12.
    const Decimal stock = platform::values::truncate(area.number(Productos::stock) + quantity, 2);
    if (area.store(Productos::stock, stock) && files.products.rewrite().ok()) ++done.productsRestored;
    else
        done.failures.push_back("existencia del producto " + std::string(platform::text::trimRight(productCode)) +
                                " no se devolvió");
}

}  // namespace forms::common
