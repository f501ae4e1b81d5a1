// The payment form's shared items read and written as what they hold: a
// 2-digit index, a 13-digit amount with 2 decimals stored without sign, a
// "SI"/"NO" answer.
#pragma once

#include "platform/items/item.h"
#include "platform/values/decimal.h"

namespace forms::payment {

int itemIndex(const platform::items::Item& item);
void setItemIndex(platform::items::Item& item, int value);
platform::values::Decimal itemAmount(const platform::items::Item& item);
void setItemAmount(platform::items::Item& item, platform::values::Decimal value);
bool itemYes(const platform::items::Item& item);
void setItemYes(platform::items::Item& item, bool yes);

}  // namespace forms::payment
