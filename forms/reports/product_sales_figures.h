// The figures of the sales-by-product report, gathered by product code in
// one reading of the origin's documents (SUMACAJAABIERTA, SUMACIERRES,
// SUMAFECHAS) or of the open orders (SUMAMESAS): each header that passes
// the filters is read once, and its lines once, by its id.
//
// A line adds its quantity and its amount, its own tax cut to the cent
// (amount × rate / 100: two lines of 10,05 at 16 % add 1,60 each) and one
// to the count of lines, from which the plates of a plate product come.
// Sums are exact: nothing is cut to a field's digits.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "forms/reports/product_sales_report.h"
#include "platform/data/data_context.h"
#include "platform/values/decimal.h"

namespace forms::reports {

struct ProductFigures {
    platform::values::Decimal quantity{0, 3};
    platform::values::Decimal amount{0, 2};
    platform::values::Decimal tax{0, 2};
    long long lines = 0;
};

// By the 20-character product code of the lines.
using FiguresByProduct = std::unordered_map<std::string, ProductFigures>;

// The lines of the origin's documents that the request counts: headers not
// "A", of the desk unless it is "00", in the closing range (origin 2) or in
// the dates and hours (origin 3; the hours bound only the first and the last
// date). nullopt, and `problem` naming the file, when a file could not be
// opened or read; a missing file reads as empty.
std::optional<FiguresByProduct> documentFigures(const platform::data::DataContext& data,
                                                const ProductSalesRequest& request, std::string& problem);

// The lines of every open order whose header is not "A", of every desk.
std::optional<FiguresByProduct> openOrderFigures(const platform::data::DataContext& data, std::string& problem);

}  // namespace forms::reports
