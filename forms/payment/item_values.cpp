/*
 * Reads and writes shared items in place through their bytes; a reader and its writer have to use
 * the same numeric shape, or a stored amount would come back with its decimal point moved.
 */
#include "forms/payment/item_values.h"

#include "platform/values/field.h"
#include "records/items/conventions.h"

namespace forms::payment {

using platform::values::NumericShape;

// Any decimals are dropped, not rounded.
int itemIndex(const platform::items::Item& item) {
    return static_cast<int>(platform::values::wholePart(platform::values::readNumeric(item.view(), NumericShape{})));
}

void setItemIndex(platform::items::Item& item, int value) {
    platform::values::moveNumeric(platform::values::Decimal{value, 0}, item.bytes(), NumericShape{});
}

platform::values::Decimal itemAmount(const platform::items::Item& item) {
    return platform::values::readNumeric(item.view(), NumericShape{2, false});
}

void setItemAmount(platform::items::Item& item, platform::values::Decimal value) {
    platform::values::moveNumeric(value, item.bytes(), NumericShape{2, false});
}

// The comparison is exact: whatever is not the yes text, a blank item included, reads as no.
bool itemYes(const platform::items::Item& item) { return item.view() == records::items::kYes; }

void setItemYes(platform::items::Item& item, bool yes) { item.set(yes ? records::items::kYes : records::items::kNo); }

}  // namespace forms::payment
