// The product search's rules apart from its form: the opening list (the
// first products in code order, at most the desk's limit, deactivated ones
// included) and the filter (active products whose 50-character name contains
// the pattern, byte for byte), each row with its two prices (converted from
// the foreign price 1 when the company asks and it is not zero, cut to cents)
// and its stock.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"
#include "platform/values/decimal.h"

namespace forms::orderdialogs {

struct ProductRow {
    std::string code;  // 20 characters
    std::string name;  // 50 characters
    platform::values::Decimal price;
    platform::values::Decimal priceWithTax;
    platform::values::Decimal stock;
};

struct ForeignPrices {
    bool on = false;
    platform::values::Decimal factor;
};

// The pattern of a 50-character search text: up to the first two blanks in a
// row; one blank when the text starts with two.
std::string searchPattern(std::string_view text);

std::vector<ProductRow> openingList(const platform::data::DataContext& data, int limit, const ForeignPrices& foreign);
std::vector<ProductRow> filteredList(const platform::data::DataContext& data, std::string_view pattern,
                                     const ForeignPrices& foreign);

}  // namespace forms::orderdialogs
