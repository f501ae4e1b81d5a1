// Invoicing from the order screen, driven headless from frmPedidos over real
// files with the test doubles: the dine-in issue field by field, its stock and
// movements; the refusals that consume nothing; the undo of an issue that
// cannot complete.
#include <gtest/gtest.h>

#include "records/facturas_r.h"
#include "records/operaciones.h"
#include "tests/forms/order/invoice_fixture.h"

namespace {

using invoicetest::dec;
using platform::values::Decimal;
using invoicetest::InvoiceStation;
using records::ConstRecordRef;
using records::FacturasR;
using records::FacturasT;
using records::Inventarios;
using records::Operaciones;
using records::Productos;

Decimal stockOf(const InvoiceStation& s, std::string_view product) {
    return ConstRecordRef<Productos>(*s.find("PRODUCTOS", product)).number(Productos::stock);
}
Decimal itemStock(const InvoiceStation& s, std::string_view code) {
    return ConstRecordRef<Inventarios>(*s.find("INVENTARIOS", code)).number(Inventarios::itemStock);
}
std::string counterOfDesk1(const InvoiceStation& s) {
    return s.find("CONSECUTIVOS", "01")->substr(records::Consecutivos::documentCounter(1).offset, 8);
}

TEST(Invoicing, DineInIssuesTheOrderAsAPendingDocument) {
    InvoiceStation station;
    const auto run = station.invoice("click btnFacturar\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_NE(run.transcript.find("close FRMPEDIDOS"), std::string::npos) << run.transcript;

    const auto header = station.find("FACTURAS-T", "0100000041");
    ASSERT_TRUE(header) << run.transcript << run.diagnostics;
    const ConstRecordRef<FacturasT> doc(*header);
    EXPECT_EQ(doc.text(FacturasT::status), " ");
    EXPECT_EQ(doc.text(FacturasT::dateAndId), "20261214" "0100000041");
    EXPECT_EQ(doc.key(FacturasT::tableDateKey), std::string("0012") + std::string(16, ' ') + "20261214");
    EXPECT_EQ(doc.text(FacturasT::documentTime), "13300000");
    EXPECT_EQ(doc.text(FacturasT::fiscalNumber), "        ");
    EXPECT_EQ(doc.bytesOf(FacturasT::total), "0000000008120");  // 70.00 and its tax, as the screen left it
    EXPECT_EQ(doc.text(FacturasT::paymentRows), std::string(400, '\0'));  // pending: no payment
    EXPECT_EQ(doc.text(FacturasT::userKey), std::string(12, '\0'));
    EXPECT_EQ(doc.text(FacturasT::closingNumber), std::string(8, '\0'));
    EXPECT_EQ(doc.bytesOf(FacturasT::orderNumber), "00000009");

    const auto lines = station.all("FACTURAS-R");
    ASSERT_EQ(lines.size(), 2u);
    const ConstRecordRef<FacturasR> first(lines[0]);
    EXPECT_EQ(first.key(), "0100000041001");
    EXPECT_EQ(first.bytesOf(FacturasR::quantity), "00002000");  // plain digits, no sign zone
    EXPECT_EQ(first.text(FacturasR::entryTime), "12000000");
    EXPECT_EQ(first.date(FacturasR::issueDate), "20261214");
    EXPECT_EQ(first.bytesOf(FacturasR::sentFlag1), "0");
    EXPECT_EQ(first.bytes().substr(314), std::string(944, ' '));

    // Two units of HAMB01: 0.500 of bread and 0.200 of meat, movements 001 and 002.
    const auto movements = station.all("OPERACIONES");
    ASSERT_EQ(movements.size(), 2u);
    EXPECT_EQ(ConstRecordRef<Operaciones>(movements[0]).key(), "0100000041001");
    EXPECT_EQ(ConstRecordRef<Operaciones>(movements[0]).bytesOf(Operaciones::quantity), "0000000500");
    EXPECT_EQ(ConstRecordRef<Operaciones>(movements[1]).key(), "0100000041002");
    EXPECT_EQ(ConstRecordRef<Operaciones>(movements[1]).text(Operaciones::itemName).substr(0, 12), "CARNE MOLIDA");
    EXPECT_EQ(itemStock(station, "PAN"), (Decimal{99500, 0}));
    EXPECT_EQ(itemStock(station, "CARNE"), (Decimal{99800, 0}));
    EXPECT_EQ(stockOf(station, "HAMB01"), dec("48.00"));
    EXPECT_EQ(stockOf(station, "REF01"), dec("19.00"));

    EXPECT_TRUE(station.all("PEDIDOS-R").empty());
    EXPECT_FALSE(station.find("PEDIDOS-T", "0012"));
    EXPECT_EQ(counterOfDesk1(station), "00000042");
    EXPECT_NE(run.transcript.find("FRMIMPRIMIRDOCUMENTO: TIPO-FACTURA=\"1\" REFERENCIA-07=\"0100000041\""),
              std::string::npos)
        << run.transcript;
    EXPECT_NE(run.transcript.find("FRMIMPRIMIRCOMANDA: TIPO-FACTURA=\"3\" CAJA-LECTURA=\"01\""), std::string::npos)
        << run.transcript;
}

}  // namespace
