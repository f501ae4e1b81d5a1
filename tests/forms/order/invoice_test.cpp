// Invoicing from the order screen, driven headless from frmPedidos over real
// files with the test doubles: the dine-in issue field by field, its stock and
// movements; the refusals that consume nothing; the rollback of an issue
// that cannot complete.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include <sqlite3.h>

#include "platform/data/fault_seams.h"
#include "platform/data/indexed_file.h"
#include "platform/data/pg_connection.h"
#include "platform/data/pg_store.h"
#include "records/facturas_r.h"
#include "records/items/invoicing.h"
#include "records/items/order_entry.h"
#include "records/operaciones.h"
#include "records/tasasiva.h"
#include "tests/forms/order/invoice_fixture.h"
#include "tests/support/armed_faults.h"
#include "tests/support/case_name.h"
#include "tests/support/data_files.h"
#include "tests/support/read_faults.h"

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

// A trigger on the embedded store of data file `file` that refuses the
// writes `when` names ("BEFORE INSERT ON rec ...").
bool refuseOn(const InvoiceStation& s, std::string_view file, const std::string& when) {
    const std::string name(file);
    return ostrel::testing::sharedSql(
        s.workdir().path(), name,
        "CREATE TRIGGER \"refuse-" + name + "\" " + when + " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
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
    EXPECT_EQ(doc.text(FacturasT::dateAndId), "20261214"
                                              "0100000041");
    EXPECT_EQ(doc.key(FacturasT::tableDateKey), std::string("0012") + std::string(16, ' ') + "20261214");
    EXPECT_EQ(doc.text(FacturasT::documentTime), "13300000");
    EXPECT_EQ(doc.text(FacturasT::fiscalNumber), "        ");
    EXPECT_EQ(doc.bytesOf(FacturasT::total), "0000000008120");  // 70.00 and its tax, as the screen left it
    EXPECT_EQ(doc.text(FacturasT::paymentRowBlock), std::string(400, '\0'));  // pending: no payment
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
    EXPECT_NE(run.transcript.find("open FRMIMPRIMIRDOCUMENTO\n"), std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find("open FRMIMPRIMIRCOMANDA\n"), std::string::npos) << run.transcript;
    EXPECT_EQ(station.item(records::items::kTipoFactura).text(), "3");
    EXPECT_EQ(station.item(records::items::kCajaLectura).text(), "01");
}

// A read failing after the issue's commit (the print form's, the kitchen
// send's, the counter shown next): the document stays issued, and whatever
// the cashier is told of the failure begins with the document saved. Every
// read after the commit fails once.
TEST(Invoicing, AReadFailingAfterTheCommitIsToldAfterTheDocumentSaved) {
    int reads = 0;
    {
        InvoiceStation station;
        const auto start = platform::data::readsSoFar();
        const auto run = station.invoice("click btnFacturar\n");
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        reads = static_cast<int>(platform::data::readsSoFar() - start);
    }
    const int after = ostrel::testing::failEachReadAfterCommit(reads, [](int fail) {
        InvoiceStation station;
        ostrel::testing::ArmedReadFault readFault(static_cast<std::uint64_t>(fail));
        const auto run = station.invoice("click btnFacturar\n");
        readFault.disarm();
        if (!station.find("FACTURAS-T", "0100000041")) return false;
        const std::string told = run.transcript + run.diagnostics;
        EXPECT_NE(told.find("Documento 01-00000041 grabado; no se pudo seguir: Problemas al leer "), std::string::npos)
            << told;
        return true;
    });
    EXPECT_GT(after, 0) << "no read after the commit";
}
}  // namespace

namespace {

// The files an issue writes, as they stood before the click.
struct Files {
    explicit Files(const InvoiceStation& s)
        : lines(s.all("PEDIDOS-R")),
          headers(s.all("PEDIDOS-T")),
          documents(s.all("FACTURAS-T")),
          documentLines(s.all("FACTURAS-R")),
          items(s.all("INVENTARIOS")),
          products(s.all("PRODUCTOS")),
          counters(s.all("CONSECUTIVOS")) {}
    bool operator==(const Files&) const = default;
    std::vector<std::string> lines, headers, documents, documentLines, items, products, counters;
};

struct Refusal {
    const char* name;
    std::function<void(InvoiceStation&)> arrange;
    const char* message;
    bool numberDrawn;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

std::vector<Refusal> refusals() {
    return {
        {"desk without a counter",
         [](InvoiceStation& s) {
             auto desk = s.item(records::items::kReg07Par);
             records::RecordRef<records::Cajas>(desk.bytes()).setCode(records::Cajas::deskCode, "10");
         },
         "Caja 10 no tiene consecutivo de documentos!", false},
        {"a file that will not open",
         [](InvoiceStation& s) { ostrel::testing::removeDataFile(s.workdir().path(), "OPERACIONES"); },
         "Problemas al leer OPERACIONES: archivo no existe (35)!", false},
        {"more than 999 movements",
         [](InvoiceStation& s) {
             std::vector<std::pair<std::string_view, int>> recipe(20, {"PAN", 1});
             s.put("PRODUCTOS", invoicetest::product("HAMB01", "HAMBURGUESA", "50.00", recipe));
             std::vector<std::string> lines;
             for (int n = 1; n <= 50; ++n) {
                 const std::string number = (n < 10 ? "00" : "0") + std::to_string(n);
                 const std::string time = "12" + number + "000";
                 lines.push_back(invoicetest::orderLine("0012", {number, time, "HAMB01", "1.000", "1.00"}));
             }
             s.load("PEDIDOS-R", lines);
         },
         "Pedido con más de 999 movimientos de inventario, no se puede facturar!", false},
        {"a number already on file",
         [](InvoiceStation& s) {
             records::Record<FacturasT> old;
             old.setCode(FacturasT::issuingDesk, "01");
             old.setCode(FacturasT::documentNumber, "00000041");
             old.setText(FacturasT::status, "C");
             s.put("FACTURAS-T", old.bytes());
         },
         "Documento 01-00000041 ya existe! Revise consecutivos.", true},
    };
}

class InvoicingRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(InvoicingRefusals, IssueNothingAndConsumeNothingBeforeTheDraw) {
    const Refusal& c = GetParam();
    InvoiceStation station;
    c.arrange(station);
    station.settle();
    const Files before(station);
    const auto run = station.invoice("click btnFacturar\nexpect-message " + std::string(c.message) +
                                     "\nanswer ok\nexpect-form frmPedidos\nclick BtnMesas\n");
    EXPECT_EQ(run.exitStatus, 0) << c.name << run.transcript << run.diagnostics;
    Files after(station);
    if (c.numberDrawn) {
        EXPECT_EQ(counterOfDesk1(station), "00000042") << c.name;  // a gap: the number stays consumed
        after.counters = before.counters;
    }
    EXPECT_TRUE(after == before) << c.name;
    EXPECT_TRUE(station.all("OPERACIONES").empty()) << c.name;
    EXPECT_EQ(run.transcript.find("TIPO-FACTURA=\"3\""), std::string::npos) << c.name << run.transcript;
    EXPECT_EQ(run.transcript.find("FRMIMPRIMIRDOCUMENTO"), std::string::npos) << c.name << run.transcript;
}

INSTANTIATE_TEST_SUITE_P(Invoicing, InvoicingRefusals, ::testing::ValuesIn(refusals()), ostrel::testing::CaseNamer());

// A write refused by the file (a trigger on its store): the second document
// line, or the header. The issue's unit rolls back: nothing of it is
// written, its number is not consumed, and the document is told not written
// (nothing of it is on file): by the file's failure in its one shape (the
// lines, "93"), or after the issue's own words for a header the store
// refused as its record ("22").
struct RefusedWrite {
    const char* file;
    const char* when;
    const char* told;  // the boxes, as script lines
};

void PrintTo(const RefusedWrite& c, std::ostream* os) { *os << c.file; }

class InvoicingRefusedWrite : public ::testing::TestWithParam<RefusedWrite> {};

TEST_P(InvoicingRefusedWrite, RollsTheWholeIssueBack) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the refusal is injected into the embedded store";
    const RefusedWrite& c = GetParam();
    InvoiceStation station;
    station.settle();
    ASSERT_TRUE(refuseOn(station, c.file, std::string("BEFORE INSERT ON rec ") + c.when)) << c.file;
    const Files before(station);
    const auto run = station.invoice(
        "click btnFacturar\n" + std::string(c.told) + "expect-form frmPedidos\nclick BtnMesas\n");
    EXPECT_EQ(run.exitStatus, 0) << c.file << run.transcript << run.diagnostics;
    const Files after(station);
    // Counters as before (the number stays free), order whole, no lines
    // under the id, stock as before.
    EXPECT_TRUE(after == before) << c.file;
    EXPECT_TRUE(station.all("OPERACIONES").empty()) << c.file;
    // A refusal of the file ended the issue where it happened; a record's
    // refusal (a key there already) is the issue's own to tell.
    const bool byTheFile = std::string(c.told).find("Problemas al grabar ") != std::string::npos;
    EXPECT_NE(run.transcript.find(byTheFile ? "btnFacturar_Click: operación detenida: Problemas al grabar "
                                            : "documento 0100000041 no se grabó"),
              std::string::npos)
        << run.transcript;
    EXPECT_EQ(run.transcript.find("FRMIMPRIMIRDOCUMENTO"), std::string::npos) << run.transcript;
}

INSTANTIATE_TEST_SUITE_P(Invoicing, InvoicingRefusedWrite,
                         ::testing::Values(
                             RefusedWrite{"FACTURAS-R", "WHEN (SELECT count(*) FROM rec) >= 1",
                                          "expect-message Problemas al grabar FACTURAS-R: archivo dañado (93)!\n"
                                          "answer ok\n"},
                             RefusedWrite{"FACTURAS-T", "",
                                          "expect-message Problemas al agregar facturas titulos!\nanswer ok\n"
                                          "expect-message Documento 01-00000041 no se grabó, el pedido sigue en la "
                                          "mesa. Avise al supervisor!\nanswer ok\n"}),
                         ostrel::testing::CaseNamer());

// A script that stops at a box the issue held back (it ended there, or
// expected something else) ends with status 1 and its failing line: the
// held boxes are shown outside any destructor, so the stop unwinds from the
// box's wait. At a refused write, and with one of the run's reads failing,
// at spread reads.
TEST(Invoicing, AScriptStoppedAtAHeldBoxEndsWithItsFailingLine) {
    const std::string script = "click btnFacturar\n";
    if (ostrel::testing::testServer().empty()) {
        InvoiceStation station;
        station.settle();
        ASSERT_TRUE(refuseOn(station, "FACTURAS-T", "BEFORE INSERT ON rec "));
        const auto run = station.invoice(script);
        EXPECT_EQ(run.exitStatus, 1) << run.transcript << run.diagnostics;
        EXPECT_NE(run.diagnostics.find("Problemas al agregar facturas titulos!"), std::string::npos) << run.diagnostics;
    }
    int reads = 0;
    {
        InvoiceStation station;
        station.settle();
        const auto start = platform::data::readsSoFar();
        ASSERT_EQ(station.invoice(script).exitStatus, 0);
        reads = static_cast<int>(platform::data::readsSoFar() - start);
    }
    for (const int n : ostrel::testing::readPoints(reads)) {
        SCOPED_TRACE("read " + std::to_string(n) + " of " + std::to_string(reads));
        InvoiceStation station;
        station.settle();
        ostrel::testing::ArmedReadFault readFault(static_cast<std::uint64_t>(n));
        const auto run = station.invoice(script);
        readFault.disarm();
        EXPECT_EQ(run.exitStatus, 1) << run.transcript << run.diagnostics;
        EXPECT_NE(run.diagnostics.find("line "), std::string::npos) << run.diagnostics;
        if (::testing::Test::HasFailure()) return;
    }
}

// The issue not written, told by `why` (the failure in its one shape),
// back on the floor: every file as it was `before` (counters, order,
// documents, stock) and no movement written.
ostrel::testing::StationRun issueNotWritten(InvoiceStation& station, const Files& before, std::string_view why) {
    const auto run = station.invoice("click btnFacturar\nexpect-message " + std::string(why) +
                                     "\nanswer ok\nexpect-form frmPedidos\nclick BtnMesas\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const Files after(station);
    EXPECT_TRUE(after == before);
    EXPECT_TRUE(station.all("OPERACIONES").empty());
    return run;
}

// A stock file whose turn never comes (another station keeps writing it past
// the wait): the issue's unit cannot go on and rolls back whole, its number
// not consumed.
TEST(Invoicing, AStockFileThatCannotBeWrittenRollsTheIssueBack) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the server queues writers itself";
    InvoiceStation station;
    station.settle();
    const Files before(station);
    // Every rewrite of a product fails as a write the engine cannot make.
    ASSERT_TRUE(ostrel::testing::sharedSql(station.workdir().path(), "PRODUCTOS",
                                           "CREATE TRIGGER refuse BEFORE UPDATE ON rec BEGIN SELECT no_such(); END;"));
    const auto run = issueNotWritten(station, before, "Problemas al grabar PRODUCTOS: archivo dañado (93)!");
    // The refusal ended the issue where it happened: nothing after it.
    EXPECT_NE(run.transcript.find("btnFacturar_Click: operación detenida: Problemas al grabar "), std::string::npos)
        << run.transcript;
    EXPECT_EQ(run.transcript.find("FRMIMPRIMIRDOCUMENTO"), std::string::npos) << run.transcript;
}

// An item whose stock rewrite is refused for its record: the step is never
// skipped while the rest commits. The issue stops, told once in the step's
// own words, with nothing of it on file and nothing printed.
TEST(Invoicing, ARefusedStockRewriteStopsTheWholeIssue) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the refusal is injected into the embedded store";
    InvoiceStation station;
    station.settle();
    const Files before(station);
    ASSERT_TRUE(refuseOn(station, "INVENTARIOS", "BEFORE UPDATE ON rec"));
    const auto run = issueNotWritten(station, before, "Problemas al actualicar existencias de inventario!");
    EXPECT_EQ(ostrel::testing::boxesShown(run).size(), 1u) << run.transcript;
    EXPECT_EQ(run.transcript.find("FRMIMPRIMIRDOCUMENTO"), std::string::npos) << run.transcript;
}

// On the server, the issue's COMMIT reaches it and its connection is cut
// while the server still runs it (a deferred check that takes two seconds).
// The station ends that session itself, waits it out and finds nothing of
// the unit on file: the document is told as not written, and every file is
// as it was.
TEST(UnitConnection, AnIssueWhoseCommitTheStationEndedIsToldAsNotWritten) {
    if (ostrel::testing::testServer().empty()) GTEST_SKIP() << "sin servidor de pruebas (OSTREL_TEST_PG)";
    InvoiceStation station;
    station.settle();
    const Files before(station);
    std::string error;
    auto conn = platform::data::PgConnection::connect(station.workdir().dataLocation(), error);
    ASSERT_TRUE(conn) << error;
    ASSERT_TRUE(conn->command("CREATE FUNCTION slow_check() RETURNS trigger LANGUAGE plpgsql AS "
                              "'BEGIN PERFORM pg_sleep(2); RETURN NULL; END';"
                              "CREATE CONSTRAINT TRIGGER slow AFTER INSERT ON \"FACTURAS-T\" DEFERRABLE INITIALLY "
                              "DEFERRED FOR EACH ROW EXECUTE FUNCTION slow_check()")
                    .ok());
    platform::data::cutNextCommitAfterSending();
    const auto run = issueNotWritten(station, before,
                                     "Problemas al grabar PEDIDOS-T: se perdió la conexión con el servidor de datos (92)!");
    EXPECT_NE(run.transcript.find("conexión con el servidor perdida al grabar"), std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find("no se grabó nada"), std::string::npos) << run.transcript;
    EXPECT_EQ(run.transcript.find("incompleto"), std::string::npos) << run.transcript;
}

TEST(Invoicing, TakeAwayTablePaysFirstAndIssuesPaid) {
    InvoiceStation station;
    records::Record<records::Mesas> table(*station.find("MESAS", "0012"));
    table.setDigit(records::Mesas::takeAwaySwitch, 1);
    station.item(records::items::kReg08Par).set(table.bytes());
    const auto run = station.invoice("click btnFacturar\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto header = station.find("FACTURAS-T", "0100000041");
    ASSERT_TRUE(header);
    const ConstRecordRef<FacturasT> doc(*header);
    EXPECT_EQ(doc.text(FacturasT::status), "C");
    EXPECT_EQ(doc.text(FacturasT::userKey), "1234        ");
    const auto rows = doc.text(FacturasT::paymentRowBlock);
    EXPECT_EQ(rows.substr(0, 4), "1001");            // cash, payment form 001
    EXPECT_EQ(rows.substr(24, 12), "000000000812");  // the total paid, copied as the row holds it
    EXPECT_EQ(doc.bytesOf(FacturasT::amountReceived), "0000000008120");
    EXPECT_NE(run.transcript.find("open FRMCANCELACION"), std::string::npos);
    EXPECT_NE(run.transcript.find("close FRMPEDIDOS"), std::string::npos);  // an ordinary desk closes
}

TEST(Invoicing, APaymentLeftUnpaidIssuesNothing) {
    InvoiceStation station;
    records::Record<records::Mesas> table(*station.find("MESAS", "0012"));
    table.setDigit(records::Mesas::takeAwaySwitch, 1);
    station.item(records::items::kReg08Par).set(table.bytes());
    station.answer(ostrel::testing::kPaymentAnswer, "NO");
    station.settle();
    const Files before(station);
    const auto run = station.invoice("click btnFacturar\nexpect-form frmPedidos\nclick BtnMesas\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_TRUE(Files(station) == before);
}

// A take-away desk works on its fixed table: after the issue, the fiscal
// desk's copy is offered and the screen opens the table's next order.
TEST(Invoicing, TakeAwayDeskStartsTheNextOrderOnTheSameTable) {
    InvoiceStation station({.desk = {{records::Cajas::fixedTableSwitch, '1'}}});
    auto desk = station.item(records::items::kReg07Par);
    records::RecordRef<records::Cajas>(desk.bytes()).setCode(records::Cajas::fiscalDesk, "00");
    const auto run = station.invoice(
        "click btnFacturar\nexpect-message Desea Continuar?\nanswer yes\n"
        "expect-message Caja 00 no tiene consecutivo de documentos!\nanswer ok\nexpect-form frmPedidos\n"
        "expect-rows ListViewPedido 0\nexpect-caption lblProximoDocumento 01-00000042\nclick BtnMesas\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_NE(run.transcript.find("open FRMGENERARFACTURA"), std::string::npos) << run.transcript;
    EXPECT_EQ(ConstRecordRef<FacturasT>(*station.find("FACTURAS-T", "0100000041")).text(FacturasT::status), "C");
}

TEST(Invoicing, NoSaleTableIssuesAnnulledConsumingNoRecipe) {
    InvoiceStation station;
    records::Record<records::Mesas> table(*station.find("MESAS", "0012"));
    table.setDigit(records::Mesas::noSaleTableSwitch, 1);
    station.item(records::items::kReg08Par).set(table.bytes());
    const auto run = station.invoice("click btnFacturar\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(ConstRecordRef<FacturasT>(*station.find("FACTURAS-T", "0100000041")).text(FacturasT::status), "A");
    EXPECT_TRUE(station.all("OPERACIONES").empty());
    EXPECT_EQ(itemStock(station, "PAN"), (Decimal{100000, 0}));
    EXPECT_EQ(stockOf(station, "HAMB01"), dec("48.00"));  // the product's own stock still goes down
    EXPECT_NE(run.transcript.find("open FRMIMPRIMIRDOCUMENTO\n"), std::string::npos) << run.transcript;
}

struct PrintCase {
    const char* name;
    // The station, made here: a set-up's switch lists live only as long as
    // the expression that names them.
    std::function<std::unique_ptr<InvoiceStation>()> open;
    const char* script;  // after the click
    bool issued;
    bool printed;
};

void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

std::vector<PrintCase> printCases() {
    using records::Cajas;
    using records::Usuarios;
    return {
        {"supervisor refuses",
         [] {
             return std::make_unique<InvoiceStation>(ordertest::Setup{.user = {{Usuarios::rightPrintDocument, '0'}}});
         },
         "expect-form frmAutorizacion\nclick btnSalir\nexpect-form frmPedidos\nclick BtnMesas\n", false, false},
        {"print question answered no",
         [] {
             return std::make_unique<InvoiceStation>(ordertest::Setup{.desk = {{Cajas::printQuestionB, '1'}}});
         },
         "expect-message Desea Imprimir?\nanswer no\n", true, false},
        {"print question answered yes",
         [] {
             return std::make_unique<InvoiceStation>(ordertest::Setup{.desk = {{Cajas::printQuestionB, '1'}}});
         },
         "expect-message Desea Imprimir?\nanswer yes\n", true, true},
        {"desk prints only no-sale tables",
         [] {
             return std::make_unique<InvoiceStation>(
                 ordertest::Setup{.desk = {{Cajas::printQuestionA, '1'}, {Cajas::printQuestionB, '1'}}});
         },
         "", true, false},
    };
}

class InvoicingDineInPrinting : public ::testing::TestWithParam<PrintCase> {};

TEST_P(InvoicingDineInPrinting, AsTheDeskAndTheUserSay) {
    const PrintCase& c = GetParam();
    const auto opened = c.open();
    InvoiceStation& station = *opened;
    const auto run = station.invoice("click btnFacturar\n" + std::string(c.script));
    EXPECT_EQ(run.exitStatus, 0) << c.name << run.transcript << run.diagnostics;
    EXPECT_EQ(station.find("FACTURAS-T", "0100000041").has_value(), c.issued) << c.name;
    EXPECT_EQ(run.transcript.find("FRMIMPRIMIRDOCUMENTO") != std::string::npos, c.printed) << c.name;
    EXPECT_EQ(station.item(records::items::kTipoFactura).text() == "3", c.issued) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Invoicing, InvoicingDineInPrinting, ::testing::ValuesIn(printCases()),
                         ostrel::testing::CaseNamer());

TEST(Invoicing, FiscalPrinterNotReadyStopsBeforeAnything) {
    InvoiceStation station({.desk = {{records::Cajas::fiscalStatusCheck, '1'}}});
    station.load("IMPRESORAS", {invoicetest::printer("BIXOLON 350")});
    station.answer(ostrel::testing::kFiscalAnswer, "0");
    station.settle();
    const Files before(station);
    const auto run = station.invoice(
        "click btnFacturar\nexpect-message Documento no puede ser impreso, impresora fiscal no está lista!\n"
        "answer ok\nclick BtnMesas\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_TRUE(Files(station) == before);

    station.answer(ostrel::testing::kFiscalAnswer, "1");
    // The fiscal driver gets the document; this desk prints none.
    const auto ready = station.invoice(
        "click btnFacturar\nexpect-message Caja tiene en configuración no imprime documento!\nanswer ok\n");
    EXPECT_EQ(ready.exitStatus, 0) << ready.transcript << ready.diagnostics;
    EXPECT_NE(ready.transcript.find("open FRMIMPRIMIRBIXOLON"), std::string::npos) << ready.transcript;
    EXPECT_EQ(station.item(records::items::kTipoFiscal).text(), "1");
    EXPECT_EQ(station.item(records::items::kReferencia07).text(), "0100000041");
}

TEST(Invoicing, UnknownPrinterModelLeavesTheDocumentUnprinted) {
    InvoiceStation station;
    station.load("IMPRESORAS", {invoicetest::printer("TFHK")});
    const auto run = station.invoice(
        "click btnFacturar\nexpect-message Modelo de impresora desconocido, documento no impreso!\nanswer ok\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_TRUE(station.find("FACTURAS-T", "0100000041"));
}

TEST(Invoicing, TheBlockHoursOfTheOrdersProductsBlockTheTable) {
    InvoiceStation station({.company = {{records::Empresas::tableTimeBlock, '1'}}});
    station.put("PRODUCTOS", invoicetest::product("REF01", "REFRESCO", "20.00", {}, 30));
    station.put("PRODUCTOS", invoicetest::product("HAMB01", "HAMBURGUESA", "50.00", {}, 2));
    const auto run = station.invoice("click btnFacturar\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const ConstRecordRef<records::Mesas> table(*station.find("MESAS", "0012"));
    EXPECT_EQ(table.date(records::Mesas::blockUntilDate), "20261215");  // 13:30 + 30 h
    EXPECT_EQ(table.text(records::Mesas::blockUntilTime), "19300000");
    EXPECT_EQ(table.digit(records::Mesas::blockFlag), 1);
}

// The company's decree switch re-taxes the order right before the issue:
// on an order taxed at a decree rate, the document lines carry the decree
// rate the subtotal (70.00) picks by the limit; at the general rate they keep it.
TEST(Invoicing, TheDecreeRetaxesTheLinesBeforeTheIssue) {
    struct Case {
        const char* lineRate;
        const char* limit;
        const char* rate;
    };
    for (const Case c :
         {Case{"8.00", "50.00", "12.00"}, Case{"12.00", "100.00", "8.00"}, Case{"16.00", "50.00", "16.00"}}) {
        InvoiceStation station({.company = {{records::Empresas::decree2602, '1'}}});
        records::Record<records::Empresas> company(station.item(records::items::kRegEmpPar).view());
        company.move(records::Empresas::decree2602AmountLimit, dec(c.limit));
        station.item(records::items::kRegEmpPar).set(company.bytes());
        records::Record<records::Tasasiva> rates;
        rates.move(records::Tasasiva::rate1, dec("16.00"));
        rates.move(records::Tasasiva::rate2, dec("8.00"));
        rates.move(records::Tasasiva::rate3, dec("12.00"));
        station.item(records::items::kRegIvaPar).set(rates.bytes());
        std::vector<std::string> lines = station.all("PEDIDOS-R");
        for (auto& bytes : lines)
            records::RecordRef<records::PedidosR>(bytes).move(records::PedidosR::taxRate, dec(c.lineRate));
        station.load("PEDIDOS-R", lines);
        const auto run = station.invoice("click btnFacturar\n");
        ASSERT_EQ(run.exitStatus, 0) << c.lineRate << run.transcript << run.diagnostics;
        const auto documentLines = station.all("FACTURAS-R");
        ASSERT_EQ(documentLines.size(), 2u) << c.lineRate;
        for (const auto& bytes : documentLines)
            EXPECT_EQ(ConstRecordRef<FacturasR>(bytes).number(FacturasR::taxRate), dec(c.rate)) << c.lineRate;
    }
}

// The re-tax before the issue with its second line's rewrite refused, as by
// a damaged file: the lines are re-taxed all together or not at all, so
// both keep their rate; the refusal is told once, in the one shape, and no
// document is issued (no number drawn). Refused again by the tax button,
// the same.
TEST(Invoicing, ARetaxRefusedHalfWayStopsTheIssueWithNoLineRetaxed) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the refusal is injected into the embedded store";
    InvoiceStation station({.company = {{records::Empresas::decree2602, '1'}}});
    records::Record<records::Tasasiva> rates;
    rates.move(records::Tasasiva::rate1, dec("16.00"));
    rates.move(records::Tasasiva::rate2, dec("8.00"));
    rates.move(records::Tasasiva::rate3, dec("12.00"));
    station.item(records::items::kRegIvaPar).set(rates.bytes());
    records::Record<records::Empresas> company(station.item(records::items::kRegEmpPar).view());
    company.move(records::Empresas::decree2602AmountLimit, dec("50.00"));
    station.item(records::items::kRegEmpPar).set(company.bytes());
    // Taxed at rate 2: the issue's re-tax and the button both change every line.
    std::vector<std::string> taxed = station.all("PEDIDOS-R");
    for (auto& bytes : taxed) records::RecordRef<records::PedidosR>(bytes).move(records::PedidosR::taxRate, dec("8.00"));
    station.load("PEDIDOS-R", taxed);
    station.settle();
    ASSERT_TRUE(ostrel::testing::sharedSql(
        station.workdir().path(), "PEDIDOS-R",
        "CREATE TABLE retaxed(n); "
        "CREATE TRIGGER counted AFTER UPDATE ON rec BEGIN INSERT INTO retaxed VALUES (1); END; "
        "CREATE TRIGGER refused BEFORE UPDATE ON rec WHEN (SELECT count(*) FROM retaxed) >= 1 "
        "BEGIN SELECT abs(-9223372036854775808); END;"));
    const std::string refused = "Problemas al grabar PEDIDOS-R: archivo dañado (93)!";
    const std::string counter = counterOfDesk1(station);
    for (const char* click : {"btnFacturar", "btnIva"}) {
        const auto run = station.invoice("click " + std::string(click) + "\nexpect-message " + refused +
                                         "\nanswer ok\nexpect-form frmPedidos\nclick BtnMesas\n");
        ASSERT_EQ(run.exitStatus, 0) << click << run.transcript << run.diagnostics;
        EXPECT_EQ(ostrel::testing::boxTexts(run), std::vector<std::string>{refused}) << click;
        const auto lines = station.all("PEDIDOS-R");
        ASSERT_EQ(lines.size(), 2u) << click;
        for (const auto& bytes : lines)
            EXPECT_EQ(ConstRecordRef<records::PedidosR>(bytes).number(records::PedidosR::taxRate), dec("8.00"))
                << click;
        EXPECT_TRUE(station.all("FACTURAS-T").empty()) << click;
        EXPECT_EQ(counterOfDesk1(station), counter) << click;
    }
}

}  // namespace

namespace {

// After a take-away desk's issue the fixed table is taken up again: an
// unpaid document of it goes to the payment form, unless the user is barred.
struct FixedTableCase {
    const char* name;
    char barred;
    const char* script;
    bool toPayment;
};

void PrintTo(const FixedTableCase& c, std::ostream* os) { *os << c.name; }

class InvoicingFixedTable : public ::testing::TestWithParam<FixedTableCase> {};

TEST_P(InvoicingFixedTable, UnpaidDocumentGoesToPaymentFirst) {
    const FixedTableCase& c = GetParam();
    InvoiceStation station(
        {.user = {{records::Usuarios::settleTablesBar, c.barred}}, .desk = {{records::Cajas::fixedTableSwitch, '1'}}});
    records::Record<FacturasT> older;
    older.setCode(FacturasT::issuingDesk, "01");
    older.setCode(FacturasT::documentNumber, "00000007");
    older.setText(FacturasT::tableCode, "0012");
    older.setDate(FacturasT::documentDate, "20261213");
    older.setText(FacturasT::status, " ");
    station.put("FACTURAS-T", older.bytes());
    const auto run = station.invoice("click btnFacturar\n" + std::string(c.script) +
                                     "expect-form frmPedidos\nclick BtnMesas\n");
    EXPECT_EQ(run.exitStatus, 0) << c.name << run.transcript << run.diagnostics;
    EXPECT_EQ(station.item(records::items::kDocumentoACancelar).view(), "0100000007") << c.name;
    EXPECT_EQ(run.transcript.find("DOCUMENTO-A-CANCELAR=\"0100000007\"") != std::string::npos, c.toPayment)
        << c.name << run.transcript;
}

INSTANTIATE_TEST_SUITE_P(
    Invoicing, InvoicingFixedTable,
    ::testing::Values(FixedTableCase{"paid by the payment form", '0', "", true},
                      FixedTableCase{"barred user", '1',
                                     "expect-message Usuario no tiene autorización para cancelar mesas!\nanswer ok\n",
                                     false}),
    ostrel::testing::CaseNamer());

}  // namespace

namespace {

// Equal lines are folded before the issue (desk byte 162).
TEST(Invoicing, RegroupingBeforeTheIssue) {
    InvoiceStation station({.desk = {{records::Cajas::groupBeforeInvoicing, '1'}}});
    station.put("PEDIDOS-R", invoicetest::orderLine("0012", {"003", "12020000", "HAMB01", "1.500", "30.00"}));
    const auto run = station.invoice("click btnFacturar\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto lines = station.all("FACTURAS-R");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(ConstRecordRef<FacturasR>(lines[0]).key(), "0100000041001");
    EXPECT_EQ(ConstRecordRef<FacturasR>(lines[0]).bytesOf(FacturasR::quantity), "00003500");
    EXPECT_EQ(ConstRecordRef<FacturasR>(lines[0]).bytesOf(FacturasR::lineAmount), "0000000010500");
    EXPECT_EQ(ConstRecordRef<FacturasR>(lines[1]).key(), "0100000041002");
}

// Equal lines are folded before F8 sends the kitchen orders (desk byte 228);
// a take-away table sends none unless the company says so (byte 788).
struct SendingCase {
    const char* name;
    char takeAway;
    char alsoTakeAway;
    bool sent;
};

void PrintTo(const SendingCase& c, std::ostream* os) { *os << c.name; }

class RegroupingBeforeSending : public ::testing::TestWithParam<SendingCase> {};

TEST_P(RegroupingBeforeSending, FoldsAndSendsUnlessTakeAway) {
    const SendingCase& c = GetParam();
    InvoiceStation f8({.desk = {{records::Cajas::groupBeforeSending, '1'}},
                       .company = {{records::Empresas::automaticKitchenOrders, c.alsoTakeAway}}});
    records::Record<records::Mesas> table(*f8.find("MESAS", "0012"));
    table.setDigit(records::Mesas::takeAwaySwitch, c.takeAway == '1' ? 1 : 0);
    f8.item(records::items::kReg08Par).set(table.bytes());
    f8.put("PEDIDOS-R", invoicetest::orderLine("0012", {"003", "12020000", "REF01", "2.000", "10.00"}));
    const auto sent = f8.invoice("key F8\nexpect-form frmPedidos\nclick BtnMesas\n");
    EXPECT_EQ(sent.exitStatus, 0) << sent.transcript << sent.diagnostics;
    EXPECT_EQ(sent.transcript.find("open FRMIMPRIMIRCOMANDA\n") != std::string::npos, c.sent)
        << c.takeAway << c.alsoTakeAway << sent.transcript;
    EXPECT_EQ(f8.all("PEDIDOS-R").size(), 2u);  // REF01 folded: 1.000 + 2.000
}

INSTANTIATE_TEST_SUITE_P(Invoicing, RegroupingBeforeSending,
                         ::testing::Values(SendingCase{"a take-away table sends none", '1', '0', false},
                                           SendingCase{"a take-away table when the company says so", '1', '1', true},
                                           SendingCase{"a table served at its place", '0', '0', true}),
                         ostrel::testing::CaseNamer());

}  // namespace
