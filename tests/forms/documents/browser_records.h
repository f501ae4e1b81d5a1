// Records of the document browsers' fixtures: desk 01's documents with their
// lines, movements and stocks, worked out by hand beside the tests.
#pragma once

#include <string>
#include <string_view>

#include "forms/common/record_access.h"
#include "platform/text/fit.h"
#include "platform/values/decimal.h"
#include "records/cajas.h"
#include "records/clientes.h"
#include "records/empresas.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/impresoras.h"
#include "records/inventarios.h"
#include "records/operaciones.h"
#include "records/productos.h"
#include "records/usuarios.h"
#include "tests/support/station_fixture.h"

namespace browsertest {

using platform::values::Decimal;
using records::FacturasR;
using records::FacturasT;

// Turns plain arguments into single fixture records, so that a test can state a document, a line,
// a movement, a stock or a desk in one call. Integers become decimals of a fixed scale: hundredths
// for money and product stock, thousandths for line quantities, whole units for item stock and
// movements. A header comes back as a typed record the caller can still change; the other builders
// return bytes ready to load. A document id is ten characters, two of desk and eight of number,
// and must be the same in a header, its lines and its movements.
struct Payment {
    int type;
    std::int64_t cents;
};

// A header of `id` on 14/12/2026 at 12:34, waiter `waiter`, table `table`.
inline records::Record<FacturasT> header(std::string_view id, char status, std::int64_t totalCents,
                                         std::string_view table = "10", std::string_view waiter = "007",
                                         std::initializer_list<Payment> payments = {}) {
    records::Record<FacturasT> r;
    // The status is the record's first byte, written directly: 'C' paid, blank unpaid, 'A'
    // annulled, 'P' sent to receivables.
    r.mutableBytes()[0] = status;
    r.setCode(FacturasT::issuingDesk, id.substr(0, 2));
    r.setCode(FacturasT::documentNumber, id.substr(2));
    // The date stands before the id as year, month, day: id 0100000001 gives 202612140100000001,
    // and the document list shows 14/12/2026.
    r.setText(FacturasT::dateAndId, std::string("20261214") + std::string(id));
    r.setCode(FacturasT::waiterCode, waiter);
    r.setText(FacturasT::tableCode, table);
    r.move(FacturasT::subtotal, Decimal{totalCents, 2});
    r.move(FacturasT::total, Decimal{totalCents, 2});
    r.setText(FacturasT::documentTime, "12345600");
    r.move(FacturasT::referenceValue, Decimal{3650, 2});
    r.move(FacturasT::currency2Factor, Decimal{450, 2});
    int n = 1;
    std::int64_t paid = 0;
    for (const Payment& p : payments) {
        // Payment rows count from 1 and keep the order of the list, which matters where a later
        // row replaces what an earlier one showed.
        const auto row = FacturasT::paymentRow(n++);
        r.setDigit(row.type, p.type);
        r.move(row.amountPaid, Decimal{p.cents, 2});
        paid += p.cents;
    }
    // The sum of the payments, not the total. Without payments it is zero, and the list then shows
    // no payment cells even for status 'C'.
    r.move(FacturasT::amountReceived, Decimal{paid, 2});
    return r;
}

// Quantity and amount are independent: 1505 is 1,505 units and 1000 is 10,00, and neither is
// computed from the other. Line numbers may leave gaps.
inline std::string line(std::string_view id, int n, std::string_view product, std::int64_t thousandths,
                        std::int64_t cents) {
    records::Record<FacturasR> r;
    r.mutableBytes()[0] = ' ';
    r.setCode(FacturasR::issuingDesk, id.substr(0, 2));
    r.setCode(FacturasR::documentNumber, id.substr(2));
    r.move(FacturasR::lineNumber, Decimal{n, 0});
    r.setText(FacturasR::productCode, product);
    r.setText(FacturasR::description, "PRODUCTO " + std::string(product));
    r.move(FacturasR::quantity, Decimal{thousandths, 3});
    r.move(FacturasR::lineAmount, Decimal{cents, 2});
    return std::string(r.bytes());
}

// `cents` is the stock in hundredths, not a price: 1000 means 10,00 in stock. An exempt product
// keeps its stock when a document is voided.
inline std::string product(std::string_view code, std::int64_t cents, bool exempt = false) {
    records::Record<records::Productos> r;
    r.setText(records::Productos::productCode, code);
    r.move(records::Productos::stock, Decimal{cents, 2});
    r.setDigit(records::Productos::stockExempt, exempt ? 1 : 0);
    return std::string(r.bytes());
}

// Status 'A' makes a movement that was already reversed, which a void must not give back again.
inline std::string movement(std::string_view id, int n, std::string_view item, std::int64_t qty, char status = ' ') {
    using records::Operaciones;
    records::Record<Operaciones> r;
    r.mutableBytes()[0] = status;
    r.setText(Operaciones::documentId, id);
    r.move(Operaciones::movementNumber, Decimal{n, 0});
    r.setText(Operaciones::itemCode, item);
    r.move(Operaciones::quantity, Decimal{qty, 0});
    return std::string(r.bytes());
}

inline std::string stockItem(std::string_view code, std::int64_t stock) {
    records::Record<records::Inventarios> r;
    r.setText(records::Inventarios::itemCode, code);
    r.move(records::Inventarios::itemStock, Decimal{stock, 0});
    return std::string(r.bytes());
}

inline std::string desk(std::string_view code, std::string_view name, std::string_view printer, char status = ' ') {
    records::Record<records::Cajas> r;
    r.mutableBytes()[0] = status;
    r.setCode(records::Cajas::deskCode, code);
    r.setText(records::Cajas::deskName, name);
    r.setCode(records::Cajas::documentPrinter, printer);
    return std::string(r.bytes());
}

inline std::string printer(std::string_view code, std::string_view model) {
    records::Record<records::Impresoras> r;
    r.setCode(records::Impresoras::printerCode, code);
    r.setText(records::Impresoras::model, model);
    return std::string(r.bytes());
}

inline std::string customer(std::string_view code, std::string_view name, std::string_view address) {
    records::Record<records::Clientes> r;
    r.setText(records::Clientes::customerCode, code);
    r.setText(records::Clientes::customerName, name);
    r.setText(records::Clientes::address, address);
    return std::string(r.bytes());
}

}  // namespace browsertest
