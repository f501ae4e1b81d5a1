// Records for the sales-by-product report's fixtures: products, groups,
// desks, document headers and lines of the open desk or of the history, and
// open orders, each written with the fields the report reads and blanks
// elsewhere.
#pragma once

#include <string>
#include <string_view>

#include "forms/common/reports/report_heading.h"
#include "platform/values/decimal.h"
#include "records/cajas.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/grupos.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/productos.h"
#include "records/record.h"

namespace ostrel::testing::product_sales {

using platform::values::Decimal;
using records::Record;

// The text must be a valid number, because the parsed value is taken without a check.
inline Decimal dec(std::string_view text) { return *platform::values::parseDecimal(text); }

// Date and hour are constants, so a report's heading does not change with the moment the test
// runs.
inline const forms::common::ReportHeading kHeading{
    "001", "RESTAURANT EL FARO, C.A.", "RIF", "J-12345678-9", "14/12/2026", "18:30:45"};

struct Product {
    std::string code, name, group;
    char status = ' ';
    int weighed = 0;
    int plate = 0;
};

inline std::string product(const Product& p) {
    using records::Productos;
    Record<Productos> r;
    r.setText(Productos::status, std::string(1, p.status));
    r.setText(Productos::productCode, p.code);
    r.setText(Productos::productName, p.name);
    r.setText(Productos::groupCode, p.group);
    // The name is stored a second time beside the group code, for the key that orders products by
    // group and then by name.
    r.setText(Productos::groupKeyName, p.name);
    r.setDigit(Productos::weighed, p.weighed);
    r.setDigit(Productos::plate, p.plate);
    return std::string(r.bytes());
}

inline std::string group(std::string_view code, std::string_view name, bool deactivated = false) {
    using records::Grupos;
    Record<Grupos> r;
    // The status is the first byte of the record and is written directly: 'A' for a deactivated
    // group, a blank otherwise.
    r.mutableBytes()[0] = deactivated ? 'A' : ' ';
    r.setText(Grupos::groupCode, code);
    r.setText(Grupos::groupName, name);
    return std::string(r.bytes());
}

// The defaults leave out the open orders and the plates line; a test switches on the one it is
// about.
struct Desk {
    std::string code;
    int decimals = 1;    // 45
    int openOrders = 0;  // 213
    int plates = 0;      // 245
    std::string name = "CAJA";
};

inline std::string desk(const Desk& d) {
    using records::Cajas;
    Record<Cajas> r;
    r.setCode(Cajas::deskCode, d.code);
    r.setText(Cajas::deskName, d.name);
    r.setDigit(Cajas::quantityDecimals, d.decimals);
    r.setDigit(Cajas::openOrdersSection, d.openOrders);
    r.setDigit(Cajas::platesLine, d.plates);
    return std::string(r.bytes());
}

// A document header (FACTURAS-T or HISTORICO-T): its id at 1 and again at 19.
struct Header {
    // Ten digits, the desk's two and then the number's eight: "0100000005" is document 00000005 of
    // desk 01. The builders cut it at that point, so a shorter id would shift the parts.
    std::string id;
    // Status 'A' makes the reference walk pass over the document; any other value lets it through.
    char status = 'C';
    std::string date = "20261214";
    std::string time = "12000000";
    std::string closing = "00000000";
};

inline std::string header(const Header& h) {
    using records::FacturasT;
    Record<FacturasT> r;
    r.setText(FacturasT::status, std::string(1, h.status));
    r.setCode(FacturasT::issuingDesk, h.id.substr(0, 2));
    r.setCode(FacturasT::documentNumber, h.id.substr(2));
    // Date and id stand together as one key. The history walk takes its date from offset 11 and
    // its id from offset 19, both out of this field, so it must agree with the two fields set
    // above.
    r.setText(FacturasT::dateAndId, h.date + h.id);
    r.setText(FacturasT::closingNumber, h.closing);
    r.setText(FacturasT::documentTime, h.time);
    return std::string(r.bytes());
}

// The id must be that of a header for the line to be reached. The rate is a percentage, so the
// default 16 on an amount of 100.00 makes 16.00 of tax.
inline std::string line(std::string_view id, int number, std::string_view product, std::string_view quantity,
                        std::string_view amount, std::string_view rate = "16") {
    using records::FacturasR;
    Record<FacturasR> r;
    r.setCode(FacturasR::issuingDesk, id.substr(0, 2));
    r.setCode(FacturasR::documentNumber, id.substr(2));
    // Adding 1000 and dropping the first character pads to three digits: 7 becomes "1007" and then
    // "007". This holds for numbers from 0 to 999.
    r.setCode(FacturasR::lineNumber, std::to_string(1000 + number).substr(1));
    r.setText(FacturasR::productCode, product);
    r.move(FacturasR::quantity, dec(quantity));
    r.move(FacturasR::lineAmount, dec(amount));
    r.move(FacturasR::taxRate, dec(rate));
    return std::string(r.bytes());
}

// An order is live with the blank default; with 'A' the reference walk leaves out its lines.
inline std::string order(std::string_view table, char status = ' ') {
    using records::PedidosT;
    Record<PedidosT> r;
    r.setText(PedidosT::status, std::string(1, status));
    r.setText(PedidosT::tableCode, table);
    return std::string(r.bytes());
}

// The table must be given as it was to order(), because an order's lines are found by the table
// code at the front of their key.
inline std::string orderLine(std::string_view table, std::string_view time, std::string_view product,
                             std::string_view quantity, std::string_view amount, std::string_view rate = "16") {
    using records::PedidosR;
    Record<PedidosR> r;
    r.setText(PedidosR::tableCode, table);
    r.setText(PedidosR::entryTime, time);
    r.setText(PedidosR::productCode, product);
    r.move(PedidosR::quantity, dec(quantity));
    r.move(PedidosR::lineAmount, dec(amount));
    r.move(PedidosR::taxRate, dec(rate));
    return std::string(r.bytes());
}

}  // namespace ostrel::testing::product_sales
