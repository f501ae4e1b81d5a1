// The demo's open orders (PEDIDOS-T headers with their PEDIDOS-R lines) and
// its one unpaid document (FACTURAS-T, with its FACTURAS-R lines and the
// OPERACIONES movements its sale made), made on the demo date, so that the
// floor plan shows occupied, pre-billed, split, time-charged and
// pending-invoice tables (tools/demo/floor_parts.h), and a reopen of the
// pending table has lines, stock and movements to give back.
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/common/order/order_totals.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/operaciones.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "tools/demo/demo_amounts.h"
#include "tools/demo/document_parts.h"
#include "tools/demo/floor_parts.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo::floor {

using platform::values::Decimal;
using records::FacturasR;
using records::FacturasT;
using records::Operaciones;
using records::PedidosR;
using records::PedidosT;

namespace {

struct Line {
    std::string_view time;  // HHMMSScc of entry
    std::string_view product;
    std::string_view text;
    std::int64_t cents = 0;  // one unit at this price, taxed at the general rate
    int groupFlag = 0;       // the product group's attached-line flag
};

struct Order {
    std::string_view table;
    std::string_view waiter;
    bool preBillPrinted = false;
    std::vector<Line> lines;
    bool service = true;  // the table charges the desk's service
    std::string_view customer = {};
};

// Exactly what the order screen's recomputation keeps for these orders:
// every line taxed at the general rate 16 %, the tables charging the desks'
// service of 10 % (the take-away table none), the company's exchange factors of the moment, and the
// time the order was started (its first line's).
std::string orderHeader(const Order& order, int orderNumber) {
    records::Record<PedidosT> r;
    for (const records::FieldInfo& f : PedidosT::fields)
        if (f.kind != records::FieldKind::Text)
            platform::values::moveNumeric(Decimal{}, r.mutableBytes().subspan(f.offset, f.length),
                                          {f.decimals, f.isSigned});
    r.setText(PedidosT::tableCode, order.table);
    r.setCode(PedidosT::waiterCode, order.waiter);
    std::int64_t subtotal = 0;
    for (const Line& l : order.lines) subtotal += l.cents;
    const std::int64_t service = order.service ? subtotal / 10 : 0;
    const std::int64_t tax = (subtotal * 16 + 50) / 100;
    r.move(PedidosT::subtotal, cents(subtotal));
    r.move(PedidosT::taxableBase, cents(subtotal));
    r.move(PedidosT::servicePercentage, Decimal{order.service ? 10 : 0, 0});
    r.move(PedidosT::service, cents(service));
    r.move(PedidosT::tax, cents(tax));
    r.move(PedidosT::total, cents(subtotal + service + tax));
    r.move(PedidosT::appliedTaxRate, cents(1600));
    r.setCode(PedidosT::orderNumber, std::string(7, '0') + std::to_string(orderNumber));
    r.move(PedidosT::currency1Factor, cents(3650));
    r.move(PedidosT::currency2Factor, cents(3980));
    r.setText(PedidosT::createdTime, order.lines.front().time);
    r.setText(PedidosT::customerCode, order.customer);
    r.setText(PedidosT::preBillFlag, order.preBillPrinted ? PedidosT::preBillPrinted : PedidosT::preBillPending);
    return std::string(r.bytes());
}

std::string orderLine(const Order& order, const Line& l, int number) {
    records::Record<PedidosR> r;
    r.setText(PedidosR::tableCode, order.table);
    r.setText(PedidosR::entryTime, l.time);
    r.setText(PedidosR::lineTableCode, order.table);
    r.move(PedidosR::lineNumber, Decimal{number, 0});
    r.setText(PedidosR::productCode, l.product);
    r.setText(PedidosR::productText, l.text);
    r.move(PedidosR::quantity, Decimal{1000, 3});
    r.move(PedidosR::unitPrice, cents(l.cents));
    r.move(PedidosR::lineAmount, cents(l.cents));
    r.move(PedidosR::taxRate, cents(l.cents > 0 ? 1600 : 0));
    r.move(PedidosR::listPrice, cents(l.cents * 116 / 100));
    r.setDigit(PedidosR::kitchenOrderFlag, 1);
    for (const auto* flag : {&PedidosR::sentFlag1, &PedidosR::sentFlag2, &PedidosR::sentFlag3, &PedidosR::sentFlag4})
        r.setDigit(*flag, 1);
    r.setCode(PedidosR::printer1, kKitchenPrinter);
    r.setCode(PedidosR::printer2, "000");
    r.setCode(PedidosR::printer3, "000");
    r.setCode(PedidosR::printer4, "000");
    r.move(PedidosR::reservedAmount, Decimal{});
    r.setDigit(PedidosR::groupFlag, l.groupFlag);
    r.setDigit(PedidosR::priceNumber, 1);
    r.setDigit(PedidosR::comboComponentFlag, 0);
    r.setText(PedidosR::comboLinkTime, "00000000");
    return std::string(r.bytes());
}

// A line of the pending document, as the invoice wrote it from the table's
// order line.
struct DocumentLine {
    std::string_view time;  // HHMMSScc of entry on the table
    std::string_view product;
    std::string_view text;
    std::int64_t quantityThousandths;
    std::int64_t priceCents;
    std::int64_t taxRateCents;
    int priceNumber = 1;
};

// Subtotal 48,00: with the desk's service of 10 % (4,80) and the tax of 16 %
// (7,68) the document's total of 60,48. The hamburger was sold at price
// number 2, the cheese weighed, and the time charge is a product without
// stock of its own.
const std::vector<DocumentLine> kPendingLines = {
    {"13000000", "HAMB01", "HAMBURGUESA CLASICA", 1000, 3150, 1600, 2},
    {"13001000", "JUG01", "JUGO NATURAL", 1000, 1500, 1600},
    {"13002000", "QSO01", "QUESO DE MANO AL PESO", 125, 1200, 1600},
    {"13003000", "HORA", "HORA ENTRADA 13:00", 1000, 0, 0},
};

Decimal lineAmount(const DocumentLine& l) {
    return platform::values::roundHalfAway(cents(l.priceCents) * Decimal{l.quantityThousandths, 3}, 2);
}

Decimal listPrice(const DocumentLine& l) { return cents(l.priceCents + l.priceCents * l.taxRateCents / 10000); }

// The totals the order screen kept for the pending table's order before the
// issue copied them: its lines taxed by their rates, and the service of
// desk 01 (10 %), which the table charges.
forms::common::OrderTotals pendingTotals() {
    std::vector<forms::common::LineFigures> figures;
    for (const DocumentLine& l : kPendingLines)
        figures.push_back({Decimal{l.quantityThousandths, 3}, lineAmount(l), cents(l.taxRateCents), listPrice(l)});
    forms::common::TotalsRules rules;
    rules.tableChargesService = true;
    rules.deskServicePercentage = Decimal{10, 0};
    return forms::common::computeTotals(figures, rules);
}

// The unpaid document of the pending table: issued at desk 01 on the demo
// date, its header's figures those of its lines.
std::string unpaidDocument(const DemoOptions& options) {
    records::Record<FacturasT> r;
    const std::string id(kPendingDocument);
    r.setCode(FacturasT::documentId, id);
    r.setKey(1, options.date + id);
    r.setCode(FacturasT::waiterCode, "002");
    r.setDate(FacturasT::waiterDate, options.date);
    r.setText(FacturasT::tableCode, kPendingTable);
    r.setDate(FacturasT::documentDate, options.date);
    r.setText(FacturasT::customerCode, kDemoDocumentCustomer);
    r.setKey(4, std::string(12, ' ') + options.date);
    r.setKey(5, "00000000");
    r.setKey(6, "00000000");
    const forms::common::OrderTotals totals = pendingTotals();
    r.move(FacturasT::subtotal, totals.subtotal);
    r.move(FacturasT::service, totals.service);
    r.move(FacturasT::tax, totals.tax);
    r.move(FacturasT::total, totals.total);
    r.move(FacturasT::exemptBase, totals.exemptBase);
    r.move(FacturasT::taxableBase, totals.taxableBase);
    r.move(FacturasT::servicePercentage, Decimal{totals.servicePercentage, 0});
    r.move(FacturasT::appliedTaxRate, cents(1600));
    r.setText(FacturasT::documentTime, "13451200");
    r.mutableBytes()[FacturasT::status.offset] = FacturasT::issuedUnpaid;
    return std::string(r.bytes());
}

std::string pendingLine(const DemoOptions& options, const DocumentLine& l, int number) {
    const std::string id(kPendingDocument);
    const std::string lineNumber = std::string(2, '0') + std::to_string(number);
    records::Record<FacturasR> r;
    r.setText(FacturasR::status, " ");
    r.setCode(FacturasR::documentId, id);
    r.setCode(FacturasR::lineNumber, lineNumber);
    r.setText(FacturasR::tableCode, kPendingTable);
    r.setCode(FacturasR::tableLineNumber, lineNumber);
    for (const auto* f : {&FacturasR::productCode, &FacturasR::productKey4, &FacturasR::productKey5})
        r.setText(*f, l.product);
    r.setDate(FacturasR::issueDate, options.date);
    r.setDate(FacturasR::issueDateKey5, options.date);
    r.setText(FacturasR::description, l.text);
    const Decimal quantity{l.quantityThousandths, 3};
    r.move(FacturasR::quantity, quantity);
    r.move(FacturasR::unitPrice, cents(l.priceCents));
    r.move(FacturasR::lineAmount, lineAmount(l));
    r.move(FacturasR::taxRate, cents(l.taxRateCents));
    r.move(FacturasR::listPrice, listPrice(l));
    r.setDigit(FacturasR::kitchenOrderFlag, 1);
    r.setDigit(FacturasR::sentFlag1, 1);
    r.setCode(FacturasR::printer1, kKitchenPrinter);
    r.move(FacturasR::carriedField, Decimal{});
    r.setDigit(FacturasR::groupFlag, 0);
    for (const auto* flag : {&FacturasR::sentFlag2, &FacturasR::sentFlag3, &FacturasR::sentFlag4}) r.setDigit(*flag, 1);
    for (const auto* printer : {&FacturasR::printer2, &FacturasR::printer3, &FacturasR::printer4})
        r.setCode(*printer, "000");
    r.setText(FacturasR::entryTime, l.time);
    r.setDigit(FacturasR::priceNumber, l.priceNumber);
    r.setDigit(FacturasR::hiddenComponentFlag, 0);
    return std::string(r.bytes());
}

// What the hamburger's recipe took from the inventory when the document was
// issued, one movement per component.
struct Movement {
    std::string_view item, name;
    int quantity;
};
const std::vector<Movement> kPendingMovements = {
    {"PAN", "PAN DE HAMBURGUESA", 1},
    {"CARNE", "CARNE DE RES (GR)", 150},
    {"QUESO", "QUESO AMARILLO (GR)", 30},
};

std::string pendingMovement(const DemoOptions& options, const Movement& m, int number) {
    return saleMovement(kPendingDocument, number, options.date, m.item, m.name, m.quantity);
}

}  // namespace

void addOrders(const DemoOptions& options, const platform::data::DataContext& data) {
    const std::vector<Order> orders = {
        {"0002",
         "002",
         false,
         {{"12150000", "HAMB01", "HAMBURGUESA CLASICA", 3000}, {"12151000", "REF01", "REFRESCO 355 ML", 1000}}},
        {"0004S1", "003", false, {{"12300000", "PAS01", "PASTICHO", 1800}}},
        {"0004S2", "003", false, {{"12301000", "POL01", "POLLO A LA PLANCHA", 2200}}},
        {"0005",
         "002",
         true,
         {{"11450000", "PAR01", "PARRILLA MIXTA", 5000}, {"11451500", "JUG01", "JUGO NATURAL", 1500}}},
        {"T02", "003", false, {{"13050000", "CAF01", "CAFE MARRON", 1500}}},
        {"B01", "001", false, {{"14000000", "HORA", "HORA ENTRADA 14:00", 0}}},
        {"L02",
         "001",
         false,
         {{"12450000", "HAMB01", "HAMBURGUESA CLASICA", 3000}, {"12451000", "REF01", "REFRESCO 355 ML", 1000}},
         false},
        // The pre-bill's table: a customer and a zero-priced attached line.
        {"T03",
         "002",
         false,
         {{"13200000", "HAMB01", "HAMBURGUESA CLASICA", 3000},
          {"13201000", "PREC02", "CORTESIA DE LA CASA", 0, 1},
          {"13202000", "REF01", "REFRESCO 355 ML", 1000}},
         true,
         kDemoDocumentCustomer},
    };
    std::vector<std::string> headers;
    std::vector<std::string> lines;
    int orderNumber = 1;
    for (const auto& order : orders) {
        headers.push_back(orderHeader(order, orderNumber++));
        int number = 1;
        for (const auto& l : order.lines) lines.push_back(orderLine(order, l, number++));
    }
    // The order counter must stay ahead of every order written here.
    if (orderNumber != kNextOrderNumber) throw std::logic_error("demo: the order counter is not the next order number");
    startup::writeRecords(data, PedidosT::file, headers);
    startup::writeRecords(data, PedidosR::file, lines);
    startup::writeRecords(data, FacturasT::file, {unpaidDocument(options)});
    std::vector<std::string> documentLines;
    for (std::size_t i = 0; i < kPendingLines.size(); ++i)
        documentLines.push_back(pendingLine(options, kPendingLines[i], static_cast<int>(i) + 1));
    startup::writeRecords(data, FacturasR::file, documentLines);
    std::vector<std::string> movements;
    for (std::size_t i = 0; i < kPendingMovements.size(); ++i)
        movements.push_back(pendingMovement(options, kPendingMovements[i], static_cast<int>(i) + 1));
    startup::writeRecords(data, Operaciones::file, movements);
}

}  // namespace tools::demo::floor
