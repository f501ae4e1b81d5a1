/*
 * Turns kitchen lines into ticket rows in two steps. kitchenItems walks the lines once, giving
 * each a row or adding it to an open shared one, with product texts from a cache over PRODUCTOS;
 * writeKitchenItems then copies a slice of the rows into a ticket's value table. The index in
 * KitchenItem::text is the field's offset from its row's base, so both steps must agree on it.
 */
#include "forms/common/kitchen/kitchen_items.h"

#include <map>

#include "forms/common/kitchen/kitchen_print.h"
#include "forms/common/lookup.h"
#include "forms/common/record_access.h"
#include "platform/text/fit.h"
#include "records/productos.h"

namespace forms::common {
namespace {

using records::Productos;

// 25 groups of four characters fill the 100 blanks of an attached row's field 3 exactly.
constexpr int kAttachedPerRow = 25;

// The product's name and short text, "???.." when it is not on file (or
// PRODUCTOS is missing); a file that failed stops the job (ReadFailed).
struct ProductTexts {
    std::string name, shortText;
};

class Products {
public:
    explicit Products(const platform::data::DataContext& data) : file_(data, Productos::file) {}

    const ProductTexts& of(const std::string& code) {
        auto at = cache_.find(code);
        if (at != cache_.end()) return at->second;
        ProductTexts texts{unknownName(50), unknownName(50)};
        if (file_.ok()) {
            const auto found = findByKey<Productos>(file_.file(), code);
            if (found) texts = {std::string(found->text(Productos::productName)),
                                std::string(found->text(Productos::shortText))};
        }
        // Unknown codes are cached as well, so each code is looked up once. The returned reference
        // stays valid as the cache grows, since std::map does not move its elements.
        return cache_.emplace(code, texts).first->second;
    }

private:
    OpenFile file_;
    std::map<std::string, ProductTexts> cache_;
};

bool isComment(std::string_view productName) { return platform::text::holdsPadded(productName, Productos::commentName); }

KitchenItem lineItem(const KitchenLine& line, const KitchenItemRules& rules, bool comment) {
    KitchenItem item;
    item.keys.push_back(line.key);
    item.text[2] = line.productCode;
    item.text[3] = line.description;
    const bool noQuantity =
        (line.groupFlag == 1 && !rules.groupQuantity) || (comment && rules.commentRule && !rules.commentQuantity);
    if (!noQuantity) item.text[4] = kitchenQuantity(line.quantity, rules.decimals);
    item.text[5] = kitchenAmount(line.unitPrice);
    item.text[6] = kitchenAmount(line.lineAmount);
    item.text[7] = kitchenAmount(line.listPrice);
    item.text[8] = kitchenAmount(extendedAmount(line.listPrice, line.quantity));
    item.text[9] = kitchenAmount(line.taxRate);
    if (rules.monitor) item.monitor = MonitorEntry{line.productCode, line.description, line.quantityDigits};
    return item;
}

}  // namespace

std::vector<KitchenItem> kitchenItems(const platform::data::DataContext& data, const std::vector<KitchenLine>& lines,
                                      const KitchenItemRules& rules) {
    Products products(data);
    std::vector<KitchenItem> items;
    std::size_t row = 0;  // the open attached row, when `rowOpen`
    bool rowOpen = false;
    int attached = 0;
    for (const KitchenLine& line : lines) {
        if (rules.fold && line.groupFlag == 1) {
            if (!rowOpen || attached == kAttachedPerRow) {
                KitchenItem open;
                open.numbered = false;
                open.text[3] = std::string(100, ' ');
                items.push_back(std::move(open));
                // An index is kept, not a reference, because a later push_back may move the items.
                row = items.size() - 1;
                rowOpen = true;
                attached = 0;
            }
            KitchenItem& r = items[row];
            r.keys.push_back(line.key);
            // The third line of a row (`attached` 2) overwrites the characters at offsets 8 to 10.
            // Three replace three, so the row keeps its length.
            r.text[3].replace(static_cast<std::size_t>(4 * attached), 3,
                              platform::text::fit(products.of(line.productCode).shortText, 3));
            ++attached;
            continue;
        }
        // A plain line closes the row, so attached lines stay below the line they follow: A, a1,
        // a2, B, b1 gives A, a row of two, B, a row of one.
        rowOpen = false;
        const bool comment = rules.commentRule && isComment(products.of(line.productCode).name);
        items.push_back(lineItem(line, rules, comment));
    }
    return items;
}

void writeKitchenItems(const std::vector<KitchenItem>& items, std::size_t first, std::size_t count,
                       ValueTable& values) {
    for (std::size_t k = 0; k < count && first + k < items.size(); ++k) {
        const KitchenItem& item = items[first + k];
        const int base = kFirstItemField + kItemFields * static_cast<int>(k);
        if (item.numbered) {
            std::string number = std::to_string(k + 1);
            // Numbers restart at 1 on each ticket, and an attached row uses one up without showing
            // it: line, attached row, line print 001, nothing, 003. The min keeps the subtraction
            // from wrapping below zero past three digits.
            values.set(base + 1, std::string(3 - std::min<std::size_t>(3, number.size()), '0') + number);
        }
        values.setLiteral(base + 2, item.text[2]);
        values.setLiteral(base + 3, item.text[3]);
        for (int f = 4; f <= 9; ++f) values.set(base + f, item.text[static_cast<std::size_t>(f)]);
    }
}

}  // namespace forms::common
