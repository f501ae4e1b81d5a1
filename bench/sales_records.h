// Records the benchmarks of sales write into their files, made alike in each
// so that their figures speak of the same data: products with a 3-component
// recipe and their stock items, a pending document, the kitchen's desk and
// printers.
#pragma once

#include <string>
#include <string_view>

#include "records/cajas.h"
#include "records/record.h"

namespace bench {

// Product "P%06d" of `n`, stock 1,000.00, its recipe 10 each of the items
// "I%04d" (n × 3 + c) % items, c = 1…3.
std::string recipeProduct(int n, int items);
// Stock item "I%04d" of `n`, 100,000,000 in stock.
std::string stockItem(int n);

// A pending document of 100.00 (customer V11111111, dated 20261214) under
// `key` (desk and number, 10 digits), its ten payment rows empty.
std::string pendingDocument(std::string_view key);

// Desk 01 printing kitchen tickets numbered in 3 + 1 + 1 digits.
records::Record<records::Cajas> kitchenDesk();
// Kitchen printer `code` ("COCINA <code>", its command "PRINT /D:LPT<code>").
std::string kitchenPrinter(int code);

}  // namespace bench
