/*
 * Prints the report with nested loops: products outside, headers inside them, lines innermost.
 * writeReferenceWalk reads the desk and runs walk over the documents, then perhaps a second time
 * over the open orders, both on one line printer. For a product, walk clears its figures, has
 * sumDocuments or sumOrders feed the matching lines through scanLines into a shared Totals, and
 * only then decides whether to print. Group and section sums live in that same Totals from product
 * to product, so the resets must stay where they are. A data file that does not open counts as one
 * without records.
 */
#include "tests/forms/product_sales/reference_walk.h"

#include <string>

#include "forms/common/record_access.h"
#include "forms/reports/product_sales_lines.h"
#include "platform/text/fit.h"
#include "platform/values/field.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/grupos.h"
#include "records/historico_r.h"
#include "records/historico_t.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/productos.h"

namespace ostrel::testing::product_sales {

using forms::common::KeyOrder;
using forms::common::OpenFile;
using forms::reports::ProductFigures;
using forms::reports::ProductSalesRequest;
using forms::reports::SalesOrigin;
using platform::values::Decimal;
using namespace records;

namespace {

// Lets codes be compared as numbers, so "07" and "7" are equal. Empty text gives 0, which
// deskCounts reads as no desk chosen.
long long valueOf(std::string_view digits) {
    long long value = 0;
    for (char c : digits) value = value * 10 + platform::values::digitOf(c);
    return value;
}

// Sums of three lifetimes: walk clears product before each product and the group pair at a change
// of group, while quantity, subtotal and tax run to the end of the section.
struct Totals {
    ProductFigures product;
    Decimal groupQuantity{0, 3}, groupAmount{0, 2}, quantity{0, 3}, subtotal{0, 2}, tax{0, 2};

    void add(const Decimal& q, const Decimal& a, const Decimal& rate) {
        product.quantity = product.quantity + q;
        product.amount = product.amount + a;
        ++product.lines;
        groupQuantity = groupQuantity + q;
        groupAmount = groupAmount + a;
        quantity = quantity + q;
        subtotal = subtotal + a;
        // Tax is cut to two decimals after every line, not once at the end, so the order and
        // number of lines matter. Two lines of 10.55 at 16 give 1.688, cut to 1.68, then 3.368,
        // cut to 3.36; a single cut at the end would give 3.37.
        tax = platform::values::truncate(tax + *platform::values::divide(a * rate, Decimal{100, 0}, 4), 2);
    }
};

// SUMAFACTURAS, SUMAHISTORICO and SUMAPEDIDOS: one header's lines of `code`.
template <class Line>
void scanLines(const platform::data::DataContext& data, std::string_view id, std::string_view start,
               std::string_view code, Totals& totals) {
    OpenFile lines(data, Line::file);
    if (!lines.ok()) return;
    KeyOrder<Line> walk(lines.file(), start);
    while (const auto* line = walk.next()) {
        // Lines come in key order and start holds the lowest line of id, so the first key with
        // another prefix ends the document. For id "0100000005" the walk starts at "0100000005000"
        // and stops at the first line of "0100000006".
        if (line->key(0).substr(0, id.size()) != id) return;
        if (line->text(Line::productCode) != code) continue;
        totals.add(line->number(Line::quantity), line->number(Line::lineAmount), line->number(Line::taxRate));
    }
}

// Desk 0 in the request takes in all desks. Otherwise the two digits after the header's status
// byte, the issuing desk, must have the same value.
bool deskCounts(const ProductSalesRequest& request, std::string_view header) {
    return valueOf(request.desk) == 0 || valueOf(request.desk) == valueOf(header.substr(1, 2));
}

void sumDocuments(const platform::data::DataContext& data, const ProductSalesRequest& request, std::string_view code,
                  Totals& totals) {
    // The open desk is read whole: of the request only the desk number filters here, not the
    // dates, hours or closings.
    if (request.origin == SalesOrigin::OpenDesk) {
        OpenFile headers(data, FacturasT::file);
        if (!headers.ok()) return;
        KeyOrder<FacturasT> walk(headers.file(), "0000000000");
        while (const auto* h = walk.next()) {
            if (h->text(FacturasT::status) == "A" || !deskCounts(request, h->bytes())) continue;
            const std::string id(h->bytes().substr(1, 10));
            scanLines<FacturasR>(data, id, id + "000", code, totals);
        }
        return;
    }
    OpenFile headers(data, HistoricoT::file);
    if (!headers.ok()) return;
    const bool byClosing = request.origin == SalesOrigin::Closings;
    // Key 6 runs by closing number and key 1 by date and id. The ten zeros put the start before
    // the first document of dateFrom, as in "202612140000000000".
    KeyOrder<HistoricoT> walk(headers.file(), byClosing ? request.closingFrom : request.dateFrom + "0000000000",
                              byClosing ? 6 : 1);
    while (const auto* h = walk.next()) {
        if (h->text(HistoricoT::status) == "A") continue;
        const std::string_view date = h->bytes().substr(11, 8);
        const std::string_view time = h->text(HistoricoT::documentTime);
        // Hours trim only the two end days. From the 14th at 18:00 to the 15th at 02:00, a sale at
        // 09:00 on the 14th is dropped and one at 01:00 on the 15th is kept. With equal dates both
        // limits apply to the one day.
        if (!byClosing && date == request.dateFrom && time < request.hourFrom) continue;
        if (!byClosing && date == request.dateTo && time > request.hourTo) continue;
        if (!deskCounts(request, h->bytes())) continue;
        // The end tests may return because the chosen key rises with the closing or the date. They
        // stand after the filters, so a voided header past the range is merely skipped and the
        // next one that passes them ends the walk.
        if (byClosing && valueOf(h->text(HistoricoT::closingNumber)) > valueOf(request.closingTo)) return;
        if (!byClosing && date > request.dateTo) return;
        const std::string id(h->bytes().substr(19, 10));
        scanLines<HistoricoR>(data, id, id + "000", code, totals);
    }
}

// Orders are taken whatever their desk or date, since the request is not passed in. The lines hang
// from the table code, not from a document id.
void sumOrders(const platform::data::DataContext& data, std::string_view code, Totals& totals) {
    OpenFile headers(data, PedidosT::file);
    if (!headers.ok()) return;
    KeyOrder<PedidosT> walk(headers.file(), std::string(20, '0'));
    while (const auto* h = walk.next()) {
        if (h->text(PedidosT::status) == "A") continue;
        const std::string table(h->text(PedidosT::tableCode));
        scanLines<PedidosR>(data, table, table + "00000000", code, totals);
    }
}

std::string groupName(const platform::data::DataContext& data, std::string_view group) {
    const auto found = forms::common::findByKey<Grupos>(data, group);
    if (!found || found->digit(Grupos::status) == 1) return platform::text::fit("???..", 30);
    return std::string(found->text(Grupos::groupName));
}

void walk(const platform::data::DataContext& data, const ProductSalesRequest& request,
          forms::reports::ProductSalesLines& lines, bool documents) {
    using forms::reports::ProductOrder;
    OpenFile products(data, Productos::file);
    if (!products.ok()) return;
    const int order = static_cast<int>(request.order);
    // The start must have the shape of the key being walked. By group it is the ten characters of
    // the group code and fifty blanks, which sort before the names in that group.
    const std::string start = order == 1   ? request.from.substr(0, 20)
                              : order == 2 ? request.from
                                           : request.from.substr(0, 10) + std::string(50, ' ');
    KeyOrder<Productos> all(products.file(), start, order - 1);
    Totals totals;
    bool headed = false, detail = false;
    std::string current, name;
    while (const auto* p = all.next()) {
        if (platform::values::digitOf(p->bytes()[0]) == 1) continue;
        const std::string_view key = order == 1   ? p->text(Productos::productCode)
                                     : order == 2 ? p->text(Productos::productName)
                                                  : p->text(Productos::groupCode);
        // The key is padded to 50 so that both sides compare at one width. The limit itself is
        // included, and the break is right because products arrive in this same order.
        if (request.to && platform::text::fit(key, 50) > *request.to) break;
        const std::string group(p->text(Productos::groupCode));
        // The heading waits for the first product in range, sold or not, so an empty range prints
        // nothing at all.
        if (!headed) {
            documents ? lines.IMPRIMIRENCABEZADO() : lines.IMPRIMIRENCABEZADOMESAS();
            if (order == 3) {
                name = groupName(data, group);
                lines.IMPRIMIRGRUPO(name);
                current = group;
            }
            headed = true;
        }
        // The closing total needs the old name and sums, so it is printed before either is
        // replaced. A change of group also sets detail, which brings the final totals even when
        // nothing was sold.
        if (order == 3 && group != current) {
            lines.IMPRIMIRTOTALGRUPO(name, totals.groupQuantity, totals.groupAmount);
            name = groupName(data, group);
            lines.IMPRIMIRGRUPO(name);
            current = group;
            totals.groupQuantity = Decimal{0, 3};
            totals.groupAmount = Decimal{0, 2};
            detail = true;
        }
        totals.product = ProductFigures{};
        const std::string code(p->text(Productos::productCode));
        documents ? sumDocuments(data, request, code, totals) : sumOrders(data, code, totals);
        // Only the printed line depends on the quantity; the amounts are already in the sums.
        // Lines of 2 for 20.00 and -2 for -18.00 print no product yet leave 2.00 in the subtotal.
        if (!platform::values::isZero(totals.product.quantity)) {
            lines.IMPRIMIRPRODUCTO(*p, totals.product);
            detail = true;
        }
    }
    if (!detail) return;
    if (order == 3) lines.IMPRIMIRTOTALGRUPO(name, totals.groupQuantity, totals.groupAmount);
    if (documents) lines.IMPRIMIRTOTALES(totals.quantity, totals.subtotal, totals.tax);
    lines.closeSection();
}

}  // namespace

bool writeReferenceWalk(const platform::data::DataContext& data, const ProductSalesRequest& request,
                        const forms::reports::ProductSalesSettings& settings, forms::common::ReportFile& report) {
    const forms::reports::DeskLayout desk = forms::reports::LEERCAJA(data, request.desk, settings.stationDesk);
    forms::reports::ProductSalesLines lines(report, request, settings, desk);
    walk(data, request, lines, true);
    // The orders follow the documents in the same report, but walk starts with new Totals, so no
    // sum is carried from one section to the other.
    if (request.origin == SalesOrigin::OpenDesk && desk.openOrders) walk(data, request, lines, false);
    return report.finish();
}

}  // namespace ostrel::testing::product_sales
