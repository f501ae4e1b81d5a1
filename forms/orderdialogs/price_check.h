// The prices the price check shows for a product: local (price 1 and price 1
// with tax, no currency price) or, where the company prices from the first
// foreign currency and the product has such a price, the currency prices
// times the exchange factor, each cut to cents, and the price with tax in
// currency units (in reference units, rounded, where the company shows
// those). A zero reference value leaves the currency price empty.
#pragma once

#include <optional>

#include "platform/values/decimal.h"
#include "records/empresas.h"
#include "records/productos.h"
#include "records/record.h"

namespace forms::orderdialogs {

struct ShownPrices {
    platform::values::Decimal base;
    platform::values::Decimal withTax;
    std::optional<platform::values::Decimal> currency;  // none: the box stays empty
};

ShownPrices shownPrices(records::ConstRecordRef<records::Productos> product,
                        records::ConstRecordRef<records::Empresas> company);

}  // namespace forms::orderdialogs
