// The sales of one desk's open documents by waiter, read for the waiter
// reports in one pass over each file (FACTURAS-T, then FACTURAS-R) instead
// of a scan per waiter: a header counts when it belongs to the desk (id
// characters 1-2) and is not voided ("A"); a line counts for the waiter its
// header names, and only when that header counts.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/data/data_context.h"
#include "platform/values/decimal.h"

namespace forms::common {

struct WaiterHeaderSums {
    platform::values::Decimal subtotal{0, 2};
    platform::values::Decimal service{0, 2};  // the service percentage amounts
    platform::values::Decimal tax{0, 2};
    platform::values::Decimal total{0, 2};
};

struct ProductSales {
    platform::values::Decimal quantity{0, 3};
    platform::values::Decimal amount{0, 2};
};

struct DeskSales {
    // By waiter code (3 characters).
    std::map<std::string, WaiterHeaderSums, std::less<>> headers;
    // By waiter code, then by product code (20 characters) in code order.
    std::map<std::string, std::map<std::string, ProductSales, std::less<>>, std::less<>> products;
};

// What stops a read outside an operation: the file named, as unreadFile() gives it.
struct SalesProblem {
    std::string what;
};

// The desk's header sums by waiter, and the counted lines of the products
// `products` names (20-character codes) by waiter and product. A missing
// file reads as empty; nullopt and `problem` when a file could not be
// opened or read.
std::optional<DeskSales> readDeskSales(const platform::data::DataContext& data, std::string_view desk,
                                       const std::set<std::string, std::less<>>& products, SalesProblem& problem);

}  // namespace forms::common
