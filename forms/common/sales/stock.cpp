// Stock consumption and its reversal; see stock.h.
#include "forms/common/sales/stock.h"

#include <utility>

#include "forms/common/record_access.h"
#include "platform/log/log.h"
#include "platform/text/ascii.h"
#include "platform/text/fit.h"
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
    // A blank component ends the recipe, so codes stored after a gap are not visited.
    for (int i = 1; i <= Productos::recipeComponents; ++i) {
        const std::string_view code = product.text(Productos::recipeComponent(i));
        if (platform::text::isBlank(code)) return;
        visit(code, product.number(Productos::recipeQuantity(i)));
    }
}

// 7 gives "007". The remainder keeps the text at three characters, so 1000 would give "000";
// movement numbers stay distinct only below that.
std::string threeDigits(int n) {
    std::string s = std::to_string(n % 1000);
    return std::string(3 - s.size(), '0') + s;
}

}  // namespace

// The notice is called in the middle of a step, when a new stock does not fit its field; the step
// then goes on with the next record.
StockConsumption::StockConsumption(StockFiles files, std::string date, StockNotice notice)
    : files_(files), date_(std::move(date)), notice_(std::move(notice)) {}

// Only collects what the line will take; no file is touched until the later steps. Components are
// not merged, so an item used by two lines has two entries, each with its own stock change and
// movement.
void StockConsumption::planLine(const records::ConstRecordRef<Productos>& product, Decimal lineQuantity, bool recipe,
                                bool productStock) {
    // The cut comes after the multiplication: 0.400 per unit on a line of 3 is 1.200 and is
    // planned as 1, while 0.250 on the same line is 0.750 and is planned as 0.
    if (recipe)
        forEachComponent(product, [&](std::string_view component, Decimal perUnit) {
            // Whole units of the line: its three decimals cut.
            components_.push_back({itemKey(component),
                                   platform::values::truncate(platform::values::abs(perUnit * lineQuantity), 0),
                                   std::nullopt});
        });
    // Unlike a component's, this quantity keeps its decimals and its sign; the cut is made on the
    // resulting stock in lowerProductStocks.
    if (productStock) products_.emplace_back(product.text(Productos::productCode), lineQuantity);
}

// The planned components are an upper bound on the movements, so the files are read only when that
// bound passes the limit. The count then leaves out items that do not exist, since writeMovements
// writes nothing for them.
bool StockConsumption::movementsFit() {
    if (components_.size() <= static_cast<std::size_t>(kMaxMovements)) return true;
    int count = 0;
    for (const Component& c : components_)
        if (findByKey<Inventarios>(files_.items, c.itemKey)) ++count;
    // The count leaves no item record held; takeItemStock takes its own locks.
    files_.items.releaseLock();
    return count <= kMaxMovements;
}

std::vector<std::string> StockConsumption::productCodes() const {
    std::vector<std::string> codes;
    for (const auto& [code, quantity] : products_) codes.push_back(code);
    return codes;
}

std::vector<std::string> StockConsumption::itemKeys() const {
    std::vector<std::string> keys;
    for (const Component& c : components_) keys.push_back(c.itemKey);
    return keys;
}

// Returns false whatever the case, so that a step can end with it. The step's own words are set
// only when the status is not a file failure; for a failure refusal_ stays as it was.
bool StockConsumption::refused(const platform::data::IndexedFile& file, std::string_view own) {
    if (!platform::data::isFailure(file.last().status)) refusal_ = own;
    return false;
}

// Serves both a locked read that failed and one that found the record without getting its lock.
// The message names the record, and false ends the step.
bool StockConsumption::notHeld(StockRecord kind, std::string_view key) {
    platform::log::error("existencias: " + std::string(platform::text::trimRight(key)) +
                         " leído sin su bloqueo, otra estación lo tiene");
    refusal_ = heldElsewhereMessage(kind, key);
    return false;
}

// Must run before writeMovements, which relies on the item names noted here. It stops at the first
// refusal, with earlier items already rewritten. Each entry reads its record again, so a second
// entry for the same item subtracts from the stock the first one left.
bool StockConsumption::takeItemStock() {
    for (Component& c : components_) {
        const auto item = findByKey<Inventarios>(files_.items, c.itemKey, 0, LockMode::With);
        if (!item) {
            if (!item.notFound()) return notHeld(StockRecord::Item, c.itemKey);
            // A component with no inventory record is no error: its name stays empty, so it gets
            // no movement either.
            continue;
        }
        // Found is not enough: rewriting a record read without its lock could undo another
        // station's change to the stock.
        if (!files_.items.holdsLock()) return notHeld(StockRecord::Item, c.itemKey);
        c.itemName = std::string(item->text(Inventarios::itemName));
        RecordRef<Inventarios> area(files_.items.area());
        if (!area.store(Inventarios::itemStock, area.number(Inventarios::itemStock) - c.quantity)) {
            // Too large for its field: left as it is, told, and the sale goes on.
            files_.items.releaseLock();
            notice_(kItemStockNotWritten);
            continue;
        }
        if (!files_.items.rewrite().ok()) return refused(files_.items, kItemStockNotWritten);
        // Noted only after the rewrite succeeded, so the list holds just what was really taken.
        consumed_.emplace_back(c.itemKey, c.quantity);
    }
    return true;
}

// Writes one movement for each component that takeItemStock found. reverseMovements later works
// from these records alone, so each must carry the item key and the quantity taken.
bool StockConsumption::writeMovements(std::string_view documentId) {
    for (const Component& c : components_) {
        if (!c.itemName) continue;
        // Advanced only for components that get a movement, so skipped ones leave no gaps. The
        // counter is a member, so a second call goes on from the last number.
        ++counter_;
        records::Record<Operaciones> movement;
        // Document id, number, item and date each go into two fields, which must receive the same
        // value.
        movement.setText(Operaciones::documentId, documentId);
        movement.setCode(Operaciones::movementNumber, threeDigits(counter_));
        movement.setText(Operaciones::documentId2, documentId);
        movement.setCode(Operaciones::movementNumber2, threeDigits(counter_));
        movement.setText(Operaciones::itemCode, c.itemKey);
        movement.setText(Operaciones::itemCode2, c.itemKey);
        movement.setDate(Operaciones::movementDate, date_);
        movement.setDate(Operaciones::movementDate2, date_);
        movement.setText(Operaciones::itemName, *c.itemName);
        movement.move(Operaciones::quantity, c.quantity);
        movement.setText(Operaciones::zeroField, "0000000000");
        files_.movements.setRecord(movement.bytes());
        if (!files_.movements.write().ok()) return refused(files_.movements, kMovementNotWritten);
    }
    return true;
}

// Works like takeItemStock, on the products planned with their own stock. A product that no longer
// exists is passed over without a notice.
bool StockConsumption::lowerProductStocks() {
    for (const auto& [code, lineQuantity] : products_) {
        const auto product = findByKey<Productos>(files_.products, code, 0, LockMode::With);
        if (!product) {
            if (!product.notFound()) return notHeld(StockRecord::Product, code);
            continue;
        }
        if (!files_.products.holdsLock()) return notHeld(StockRecord::Product, code);
        // The flag is read under the lock, so it is the current one; an exempt product is let go
        // unchanged and is not listed in lowered_.
        if (product->digit(Productos::stockExempt) == 1) {
            files_.products.releaseLock();
            continue;
        }
        RecordRef<Productos> area(files_.products.area());
        // The third decimal is cut after the subtraction: 10.00 less 1.255 is 8.745, stored as
        // 8.74.
        const Decimal stock = platform::values::truncate(area.number(Productos::stock) - lineQuantity, 2);
        if (!area.store(Productos::stock, stock)) {
            files_.products.releaseLock();
            notice_(kProductStockNotWritten);
            continue;
        }
        if (!files_.products.rewrite().ok()) return refused(files_.products, kProductStockNotWritten);
        lowered_.emplace_back(code, lineQuantity);
    }
    return true;
}

// The fraction is dropped, not rounded: 2.75 gives 2.
int blockHours(const records::ConstRecordRef<Productos>& product) {
    return static_cast<int>(platform::values::wholePart(product.number(Productos::blockHours)));
}

namespace {

// A give-back's record read under its lock: found and held by this station,
// or missing (false). A record another station still holds, or one that
// could not be taken, stops the operation there (stopStockStep): its stock
// is never left ungiven while the rest commits.
template <typename L>
bool heldForGiveBack(IndexedFile& file, std::string_view key, StockRecord kind, std::string_view words) {
    const auto found = findByKey<L>(file, key, 0, LockMode::With);
    if (found && file.holdsLock()) return true;
    if (!found && found.notFound()) return false;
    // A record found at this point was read without its lock, since the found and held case has
    // already returned; it is treated like a locked one.
    if (found.outcome.status == platform::data::Status::Locked || found) stopHeldElsewhere(kind, key);
    // Neither stop call may return: no value is returned after them.
    stopStockStep(L::file, key, static_cast<int>(found.outcome.status), words);
}

// The give-back's rewrite of `file`'s record `key`; refused, the operation
// stops there (a refusal of the files ended it at the write already).
void rewriteForGiveBack(IndexedFile& file, std::string_view key, std::string_view words) {
    const platform::data::FileOutcome done = file.rewrite();
    if (!done.ok()) stopStockStep(file.entry().name, key, static_cast<int>(done.status), words);
}

}  // namespace

// Marks each movement of the document as reversed and gives its quantity back to the item. Running
// it again for the same document raises nothing twice, because marked movements are skipped. A
// movement whose item is missing is marked all the same, and the gap is reported in the problems.
void reverseMovements(StockFiles files, std::string_view documentId, Reversal& done) {
    // The document's movement keys first: marking one rewrites the record
    // the browse stands on.
    std::vector<std::string> keys;
    // Keys begin with the document id, so the browse starts at its lowest possible number and ends
    // at the first movement of another document.
    KeyOrder<Operaciones> order(files.movements, std::string(documentId) + "000");
    while (const auto* m = order.next()) {
        if (m->text(Operaciones::documentId) != documentId) break;
        keys.emplace_back(m->key());
    }
    for (const std::string& key : keys) {
        // Listed a moment ago: a movement gone or held elsewhere now stops
        // the give-back as a refused one does.
        const auto movement = findByKey<Operaciones>(files.movements, key, 0, LockMode::With);
        if (!movement || !files.movements.holdsLock())
            stopStockStep(Operaciones::file, key, static_cast<int>(movement ? platform::data::Status::Locked
                                                                             : movement.outcome.status),
                          kMovementNotReversed);
        // A movement given back before is never given back twice.
        if (movement->text(Operaciones::status)[0] == Operaciones::reversed) continue;
        RecordRef<Operaciones> area(files.movements.area());
        area.setText(Operaciones::status, std::string(1, Operaciones::reversed));
        rewriteForGiveBack(files.movements, key, kMovementNotReversed);
        ++done.movementsMarked;
        // The quantity comes from the movement, not from the recipe, so a recipe changed since the
        // sale does not alter what is given back.
        raiseItemStock(files, movement->text(Operaciones::itemCode), movement->number(Operaciones::quantity), done);
    }
}

// Ends in one of three ways: restored and counted, item missing (a problem only), or too large for
// the field (a problem and a text in failures). A lock held elsewhere or a refused rewrite does
// not come back to the caller.
void raiseItemStock(StockFiles files, std::string_view itemKey, Decimal quantity, Reversal& done) {
    if (!heldForGiveBack<Inventarios>(files.items, itemKey, StockRecord::Item, kItemStockNotGivenBack)) {
        done.problems.push_back(ReversalProblem::ItemMissing);
        return;
    }
    RecordRef<Inventarios> itemArea(files.items.area());
    if (!itemArea.store(Inventarios::itemStock, itemArea.number(Inventarios::itemStock) + quantity)) {
        // Too large for its field: left as it is, told, and the rest goes on.
        files.items.releaseLock();
        done.failures.push_back("existencia de " + std::string(platform::text::trimRight(itemKey)) +
                                " no se devolvió: no cabe en su campo");
        done.problems.push_back(ReversalProblem::ItemNotRewritten);
        return;
    }
    rewriteForGiveBack(files.items, itemKey, kItemStockNotGivenBack);
    ++done.itemsRestored;
}

// Reports as raiseItemStock does, with one more quiet ending: an exempt product is neither counted
// as restored nor reported as a problem.
void raiseProductStock(StockFiles files, std::string_view productCode, Decimal quantity, Reversal& done) {
    if (!heldForGiveBack<Productos>(files.products, productCode, StockRecord::Product, kProductStockNotGivenBack)) {
        done.problems.push_back(ReversalProblem::ProductMissing);
        return;
    }
    // The same test as in lowerProductStocks, so a product whose stock is not kept is not raised
    // either.
    if (RecordRef<Productos>(files.products.area()).digit(Productos::stockExempt) == 1) {
        files.products.releaseLock();
        return;
    }
    RecordRef<Productos> area(files.products.area());
    // Cut as on the way down: 8.50 plus 1.255 is 9.755, stored as 9.75.
    const Decimal stock = platform::values::truncate(area.number(Productos::stock) + quantity, 2);
    if (!area.store(Productos::stock, stock)) {
        files.products.releaseLock();
        done.failures.push_back("existencia del producto " + std::string(platform::text::trimRight(productCode)) +
                                " no se devolvió: no cabe en su campo");
        done.problems.push_back(ReversalProblem::ProductNotRewritten);
        return;
    }
    rewriteForGiveBack(files.products, productCode, kProductStockNotGivenBack);
    ++done.productsRestored;
}

}  // namespace forms::common
