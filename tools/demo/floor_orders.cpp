// The demo's open orders (PEDIDOS-T headers with their PEDIDOS-R lines) and
// its one unpaid document (FACTURAS-T), made on the demo date, so that the
// floor plan shows occupied, pre-billed, split, time-charged and
// pending-invoice tables (tools/demo/floor_parts.h).
#include <string>
#include <vector>

#include "records/facturas_t.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "tools/demo/floor_parts.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo::floor {

using platform::values::Decimal;
using records::FacturasT;
using records::PedidosR;
using records::PedidosT;

namespace {

Decimal cents(std::int64_t value) { return Decimal{value, 2}; }

struct Line {
    std::string_view time;  // HHMMSScc of entry
    std::string_view product;
    std::string_view text;
};

struct Order {
    std::string_view table;
    std::string_view waiter;
    std::int64_t subtotalCents = 0;
    bool preBillPrinted = false;
    std::vector<Line> lines;
};

// Service 10% and tax 16% of the subtotal, as the order screen keeps them.
std::string header(const DemoOptions& options, const Order& order) {
    records::Record<PedidosT> r;
    r.setText(PedidosT::tableCode, order.table);
    r.setCode(PedidosT::waiterCode, order.waiter);
    const std::int64_t service = order.subtotalCents / 10;
    const std::int64_t tax = order.subtotalCents * 16 / 100;
    r.move(PedidosT::subtotal, cents(order.subtotalCents));
    r.move(PedidosT::service, cents(service));
    r.move(PedidosT::tax, cents(tax));
    r.move(PedidosT::total, cents(order.subtotalCents + service + tax));
    r.setText(PedidosT::createdTime, options.date);
    r.setText(PedidosT::preBillFlag, order.preBillPrinted ? PedidosT::preBillPrinted : PedidosT::preBillPending);
    return std::string(r.bytes());
}

std::string line(const Order& order, const Line& l, int number) {
    records::Record<PedidosR> r;
    r.setText(PedidosR::tableCode, order.table);
    r.setText(PedidosR::entryTime, l.time);
    r.setText(PedidosR::lineTableCode, order.table);
    r.move(PedidosR::lineNumber, Decimal{number, 0});
    r.setText(PedidosR::productCode, l.product);
    r.setText(PedidosR::productText, l.text);
    return std::string(r.bytes());
}

// The unpaid document of the pending table: issued at desk 01 on the demo date.
std::string unpaidDocument(const DemoOptions& options) {
    records::Record<FacturasT> r;
    const std::string id(kPendingDocument);
    r.setCode(FacturasT::issuingDesk, id.substr(0, 2));
    r.setCode(FacturasT::documentNumber, id.substr(2));
    r.setKey(1, options.date + id);
    r.setCode(FacturasT::waiterCode, "002");
    r.setDate(FacturasT::waiterDate, options.date);
    r.setText(FacturasT::tableCode, kPendingTable);
    r.setDate(FacturasT::documentDate, options.date);
    r.setKey(4, std::string(12, ' ') + options.date);
    r.setKey(5, "00000000");
    r.setKey(6, "00000000");
    r.move(FacturasT::total, cents(6048));
    r.setText(FacturasT::documentTime, "13451200");
    r.mutableBytes()[FacturasT::status.offset] = FacturasT::issuedUnpaid;
    return std::string(r.bytes());
}

}  // namespace

void addOrders(const DemoOptions& options, const platform::data::DataContext& data) {
    const std::vector<Order> orders = {
        {"0002", "002", 4000, false,
         {{"12150000", "HAMB01", "HAMBURGUESA CLASICA"}, {"12151000", "REF01", "REFRESCO 355 ML"}}},
        {"0004S1", "003", 1800, false, {{"12300000", "PAS01", "PASTICHO"}}},
        {"0004S2", "003", 2200, false, {{"12301000", "POL01", "POLLO A LA PLANCHA"}}},
        {"0005", "002", 6500, true,
         {{"11450000", "PAR01", "PARRILLA MIXTA"}, {"11451500", "JUG01", "JUGO NATURAL"}}},
        {"T02", "003", 1500, false, {{"13050000", "CAF01", "CAFE MARRON"}}},
        {"B01", "001", 0, false, {{"14000000", "HORA", "HORA ENTRADA 14:00"}}},
    };
    std::vector<std::string> headers;
    std::vector<std::string> lines;
    for (const auto& order : orders) {
        headers.push_back(header(options, order));
        int number = 1;
        for (const auto& l : order.lines) lines.push_back(line(order, l, number++));
    }
    startup::writeRecords(data, PedidosT::file, headers);
    startup::writeRecords(data, PedidosR::file, lines);
    startup::writeRecords(data, FacturasT::file, {unpaidDocument(options)});
}

}  // namespace tools::demo::floor
