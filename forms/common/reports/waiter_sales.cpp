/*
 * Sums one desk's sales by waiter, joining two files through a map held in memory. The first pass
 * adds up the headers that count and notes each one's waiter under its document id. The second
 * looks each line's document up in that map, so the headers must be read first. Header sums cover
 * whole documents while product sums cover just the requested codes, so the two need not agree.
 */
#include "forms/common/reports/waiter_sales.h"

#include <unordered_map>

#include "forms/common/record_access.h"
#include "forms/common/reports/report_file.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"

namespace forms::common {

using records::FacturasR;
using records::FacturasT;

namespace {

// Called after opening and again after each loop: the loops end on a null record, and this check
// tells a failed read from the end of the file.
bool failed(OpenFile& file, SalesProblem& problem) {
    if (readFine(file)) return false;
    problem.what = unreadFile(file);
    return true;
}

}  // namespace

std::optional<DeskSales> readDeskSales(const platform::data::DataContext& data, std::string_view desk,
                                       const std::set<std::string, std::less<>>& products, SalesProblem& problem) {
    DeskSales sales;
    std::unordered_map<std::string, std::string> waiterOf;  // document id -> waiter, of the headers that count
    {
        OpenFile headers(data, FacturasT::file);
        if (failed(headers, problem)) return std::nullopt;
        if (headers.ok()) {
            KeyOrder<FacturasT> documents(headers.file(), desk);
            while (const auto* h = documents.next()) {
                if (h->code(FacturasT::issuingDesk) != desk) break;
                // A voided header gets no entry in waiterOf, which is what drops its lines in the
                // second pass.
                if (h->text(FacturasT::status) == "A") continue;
                const std::string waiter(h->code(FacturasT::waiterCode));
                WaiterHeaderSums& sums = sales.headers[waiter];
                sums.subtotal = sums.subtotal + h->number(FacturasT::subtotal);
                sums.service = sums.service + h->number(FacturasT::service);
                sums.tax = sums.tax + h->number(FacturasT::tax);
                sums.total = sums.total + h->number(FacturasT::total);
                waiterOf.emplace(h->key(0), waiter);
            }
            if (failed(headers, problem)) return std::nullopt;
        }
    }
    OpenFile lines(data, FacturasR::file);
    if (failed(lines, problem)) return std::nullopt;
    // Without a lines file the header sums are still returned, with no products.
    if (!lines.ok()) return sales;
    KeyOrder<FacturasR> all(lines.file(), desk);
    while (const auto* line = all.next()) {
        if (line->code(FacturasR::issuingDesk) != desk) break;
        const std::string_view product = line->text(FacturasR::productCode);
        if (!products.contains(product)) continue;
        const auto header = waiterOf.find(std::string(line->code(FacturasR::documentId)));
        if (header == waiterOf.end()) continue;
        ProductSales& sold = sales.products[header->second][std::string(product)];
        sold.quantity = sold.quantity + line->number(FacturasR::quantity);
        sold.amount = sold.amount + line->number(FacturasR::lineAmount);
    }
    if (failed(lines, problem)) return std::nullopt;
    return sales;
}

}  // namespace forms::common
