/*
 * Fills records field by field and returns their bytes as strings; only the desk comes back as a
 * record, so a caller can still set fields on it. One formatter turns numbers into zero-padded
 * codes, which is what makes a recipe's component codes match the stock items' own.
 */
#include "bench/sales_records.h"

#include <cstdio>

#include "platform/values/decimal.h"
#include "records/facturas_t.h"
#include "records/impresoras.h"
#include "records/inventarios.h"
#include "records/productos.h"

namespace bench {

using platform::values::Decimal;
using namespace records;

namespace {

// The format must take exactly one int. With "P%06d", 7 gives "P000007"; a result over 23
// characters would be cut to fit `text`.
std::string code(const char* format, int n) {
    char text[24];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

}  // namespace

std::string recipeProduct(int n, int items) {
    Record<Productos> r;
    r.setText(Productos::productCode, code("P%06d", n));
    r.move(Productos::stock, Decimal{100000, 2});
    for (int c = 1; c <= 3; ++c) {
        // The remainder keeps components within 0 to items - 1, so `items` must not be 0. With 300
        // items, product 5 takes I0016, I0017 and I0018, and product 299 wraps round to I0298,
        // I0299 and I0000.
        r.setText(Productos::recipeComponent(c), code("I%04d", (n * 3 + c) % items));
        r.move(Productos::recipeQuantity(c), Decimal{10, 0});
    }
    return std::string(r.bytes());
}

std::string stockItem(int n) {
    Record<Inventarios> r;
    r.setText(Inventarios::itemCode, code("I%04d", n));
    r.move(Inventarios::itemStock, Decimal{100000000, 0});
    return std::string(r.bytes());
}

std::string pendingDocument(std::string_view key) {
    Record<FacturasT> r;
    r.setKey(0, key);
    // The date goes before the key: 0900000001 gives "202612140900000001".
    r.setText(FacturasT::dateAndId, "20261214" + std::string(key));
    r.setText(FacturasT::customerCode, "V11111111");
    r.move(FacturasT::total, Decimal{10000, 2});
    for (int row = 1; row <= 10; ++row) r.move(FacturasT::paymentRow(row).amountPaid, Decimal{0, 2});
    return std::string(r.bytes());
}

Record<Cajas> kitchenDesk() {
    Record<Cajas> desk;
    desk.setCode(Cajas::deskCode, "01");
    desk.move(Cajas::kitchenTicketSize1, Decimal{3, 0});
    desk.move(Cajas::kitchenTicketSize2, Decimal{1, 0});
    desk.move(Cajas::kitchenTicketSize3, Decimal{1, 0});
    desk.setDigit(Cajas::kitchenTicketDigit, 1);
    return desk;
}

std::string kitchenPrinter(int printer) {
    Record<Impresoras> r;
    r.setDigit(Impresoras::status, 0);
    r.setCode(Impresoras::printerCode, code("%03d", printer));
    r.setText(Impresoras::printerName, "COCINA " + std::to_string(printer));
    r.setText(Impresoras::commandBefore, "PRINT /D:LPT" + std::to_string(printer));
    return std::string(r.bytes());
}

}  // namespace bench
