/*
 * Builds the product search's rows by walking the product file in key order. Both lists share one
 * browse loop and differ only in the test they pass to it, which decides for each product whether
 * to keep it, skip it or stop.
 */
#include "forms/orderdialogs/product_search.h"

#include "forms/common/record_access.h"
#include "platform/text/fit.h"
#include "platform/values/field.h"
#include "records/productos.h"
#include "records/record.h"

namespace forms::orderdialogs {

namespace {

using platform::values::Decimal;
using records::ConstRecordRef;
using records::Productos;

ProductRow rowOf(const ConstRecordRef<Productos>& p, const ForeignPrices& foreign) {
    ProductRow row{std::string(p.text(Productos::productCode)), std::string(p.text(Productos::productName)),
                   p.number(Productos::price1), p.number(Productos::price1WithTax), p.number(Productos::stock)};
    // Both prices switch together on the net currency price, so a row never mixes a local price
    // with a converted one.
    if (foreign.on && !platform::values::isZero(p.number(Productos::currencyPrice1))) {
        row.price = platform::values::truncate(p.number(Productos::currencyPrice1) * foreign.factor, 2);
        row.priceWithTax = platform::values::truncate(p.number(Productos::currencyPrice1WithTax) * foreign.factor, 2);
    }
    return row;
}

// `keep` answers below 0 to stop the walk, 0 to skip the product and above 0 to list it.
template <class Keep>
std::vector<ProductRow> browse(const platform::data::DataContext& data, const ForeignPrices& foreign, Keep keep) {
    std::vector<ProductRow> rows;
    common::OpenFile file(data, Productos::file);
    // A file that does not open gives an empty list, which the caller cannot tell from no matches.
    if (!file.ok()) return rows;
    common::KeyOrder<Productos> products(file.file(), "");
    while (const auto* p = products.next()) {
        const int verdict = keep(*p);
        if (verdict < 0) break;
        if (verdict > 0) rows.push_back(rowOf(*p, foreign));
    }
    return rows;
}

}  // namespace

// "CAFE  X" searches for "CAFE", while a single blank inside the text stays part of the pattern. A
// result of length 0 becomes one blank, as an empty pattern would match every name.
std::string searchPattern(std::string_view text) {
    const std::string padded = platform::text::fit(text, 50);
    const std::size_t twoBlanks = padded.find("  ");
    const std::size_t length = twoBlanks == std::string::npos ? padded.size() : twoBlanks;
    return length == 0 ? std::string(" ") : padded.substr(0, length);
}

std::vector<ProductRow> openingList(const platform::data::DataContext& data, int limit, const ForeignPrices& foreign) {
    int count = 0;
    // The product after the last one wanted ends the walk: with a limit of 3 the fourth is read
    // but not listed, and a limit of 0 lists nothing.
    return browse(data, foreign, [&](const ConstRecordRef<Productos>&) { return ++count > limit ? -1 : 1; });
}

std::vector<ProductRow> filteredList(const platform::data::DataContext& data, std::string_view pattern,
                                     const ForeignPrices& foreign) {
    return browse(data, foreign, [&](const ConstRecordRef<Productos>& p) {
        // Status digit 1 drops the product before its name is compared. This list has no limit, so
        // the walk runs to the end of the file.
        if (platform::values::digitOf(p.text(Productos::status).front()) == 1) return 0;
        return p.text(Productos::productName).find(pattern) != std::string_view::npos ? 1 : 0;
    });
}

}  // namespace forms::orderdialogs
