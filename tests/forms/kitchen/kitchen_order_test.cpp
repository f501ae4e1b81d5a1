// The kitchen-order forms over a test table: tickets byte for byte, the
// commands run to their end, the slots marked, the counters drawn, the
// kitchen-monitor records, the slot passes, the per-line mode of a document,
// the second job, and the kitchen display's ticket, also with a read failing
// at every read.
#include <gtest/gtest.h>

#include <ostream>

#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/monitor.h"
#include "records/productos.h"
#include "tests/forms/kitchen/kitchen_fixture.h"
#include "tests/support/case_name.h"

namespace {

using namespace kitchentest;
using records::Cajas;
using records::Empresas;
using records::Impresoras;

// gtest builds a new fixture object for each test, so the counters and records one test changes
// are not carried into the next through these members. The tests count on this when they expect
// the first number drawn to be 00000001.
class KitchenOrder : public ::testing::Test, public KitchenStation {};

TEST_F(KitchenOrder, EachPrinterGetsItsTicketItsCommandAndItsLinesMarked) {
    deskSizes(3, 2, 1, 2);
    auto d = desk();
    d.setDigit(Cajas::dependentLinesOnKitchenOrders, 0);   // attached lines print no quantity
    d.setDigit(Cajas::commentProductsOnKitchenOrders, 0);  // nor comments
    putDesk(d);
    lines({{"12000001", "001", "HAMB01", "HAMBURGUESA CLASICA", "2.000", {"003"}},
           {"12000002", "002", "COM", "SIN CEBOLLA", "1.000", {"003"}},
           {"12000003", "003", "PAP01", "PAPAS FRITAS", "1.500", {"003"}, 1, 1},
           {"12000004", "004", "REF01", "REFRESCO & HIELO", "3.000", {"004"}},
           {"12000005", "005", "JUG01", "JUGO YA ENVIADO", "1.000", {"003"}, 1, 0, "1000"},
           {"12000006", "006", "CAF01", "CAFE SIN COCINA", "1.000", {"003"}, 0}});
    const auto run = open("frmImprimirComanda");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;

    EXPECT_EQ(output("COMANDAS/01-03-00000001.TXT"), golden("orden_01-03-00000001.TXT"));
    // One command per printer, in printer order. The ticket's name is made of the desk, the
    // printer's last two digits and the eight-digit number, with backslashes in the command where
    // output() takes slashes.
    EXPECT_EQ(commands(), (std::vector<std::string>{"PRINT /D:LPT3 COMANDAS\\01-03-00000001.TXT",
                                                    "PRINT /D:LPT4 COMANDAS\\01-04-00000001.TXT"}));
    for (const auto& c : station.commands().commands()) EXPECT_EQ(c.mode, platform::run::RunMode::Wait);
    // All six lines end alike but not by the same road: 005 came in with 1000, and 006 is marked
    // although its kitchen flag is 0, so it does not stay pending for later sends.
    for (const char* time : {"12000001", "12000002", "12000003", "12000004", "12000005", "12000006"})
        EXPECT_EQ(sent(time), "1000") << time;
    EXPECT_EQ(counter(3), "00000002");
    EXPECT_EQ(counter(4), "00000002");
    // Each printer draws from its own counter here, so counter 1 stays where it was although two
    // tickets went out.
    EXPECT_EQ(counter(1), "00000001");
    // The stored length covers the command without the file name: "PRINT /D:LPT3" is 13
    // characters, written as three digits.
    EXPECT_EQ(station.item(items::kTamanoComando1).text(), "013");

    // Nothing left: a second send runs no command and draws no number.
    ASSERT_EQ(open("frmImprimirComanda").exitStatus, 0);
    // commands() holds only what the latest open() ran. The two commands of the first send are
    // gone from it, so an empty list here is about the second send alone.
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(counter(3), "00000002");
}

TEST_F(KitchenOrder, QuantitiesWithTwoDecimalsAndTheLastDigitsOfTheNumber) {
    // The bar right after the quantity field makes its last column visible, so a change in width
    // or in the sign's place shows up in the ticket's bytes.
    setTemplates({"N@048A02 @095A04"}, {"@104N14|"}, {"F"});
    deskSizes(1, 1, 1, 1);
    auto d = desk();
    d.setDigit(Cajas::kitchenQuantityDecimals, 1);
    putDesk(d);
    lines({{"12000001", "001", "HAMB01", "A", "1.500", {"003"}},
           {"12000002", "002", "HAMB01", "B", "-2.000", {"003"}},
           {"12000003", "003", "HAMB01", "C", "0.250", {"003"}}});
    ASSERT_EQ(open("frmImprimirComanda").exitStatus, 0);
    // Field 095 takes the last four digits of 00000001. A quantity fills 14 columns, the last one
    // kept for the sign: 1.500 becomes nine spaces, "1.50" and a blank, while -2.000 ends in
    // "2.00-".
    EXPECT_EQ(output("COMANDAS/01-03-00000001.TXT"),
              "N01 0001\r\n         1.50 |\r\n         2.00-|\r\n         0.25 |\r\nF\r\n");
}

TEST_F(KitchenOrder, AMonitorPrinterAddsOneRecordPerTicketNewestFirst) {
    lines({{"12000001", "001", "HAMB01", "HAMBURGUESA", "2.000", {"005"}},
           {"12000002", "002", "PAR01", "PARRILLA MIXTA PARA DOS PERSONAS", "-1.000", {"005"}}});
    ASSERT_EQ(open("frmImprimirComanda").exitStatus, 0);
    // The key counts down so that the newest record sorts first: 99999999 less the drawn number 1
    // is 99999998, with a 0 in front. The next draw, 2, would give 099999997 and come before it.
    const std::string record = *station.find("MONITOR", "099999998");  // counter 1 drawn
    const records::ConstRecordRef<records::Monitor> m(record);
    EXPECT_EQ(m.text(records::Monitor::time), "12000000");
    EXPECT_EQ(m.text(records::Monitor::tableCode).substr(0, 3), "K1 ");
    EXPECT_EQ(m.text(records::Monitor::entryCode(1)), "HAMB01         ");
    // Quantities are stored as digits with three implied decimals, so 2.000 reads 00002000.
    EXPECT_EQ(m.text(records::Monitor::entryQuantity(1)), "00002000");
    EXPECT_EQ(m.text(records::Monitor::entryDescription(2)).substr(0, 14), "PARRILLA MIXTA");
    EXPECT_EQ(m.text(records::Monitor::entryQuantity(2)), "00001000");  // the sign dropped
    // An entry with no line holds zeros in its quantity, not blanks.
    EXPECT_EQ(m.text(records::Monitor::entryQuantity(3)), "00000000");
    // The first byte and everything from offset 3688 on must be blank. The expected 1001 spaces
    // are 1 + 1000, which also fixes the record's length at 4688 bytes.
    EXPECT_EQ(record.substr(0, 1) + record.substr(3688), std::string(1001, ' '));
    EXPECT_EQ(counter(0), "00000002");

    // The company's switch off: no record.
    edit<Empresas>("1", [](auto& r) { r.setDigit(Empresas::kitchenMonitor, 0); });
    lines({{"12000003", "003", "HAMB01", "OTRA", "1.000", {"005"}}});
    ASSERT_EQ(open("frmImprimirComanda").exitStatus, 0);
    // The counter must stand still too: with the switch off no monitor number is used up, yet the
    // line is still marked as sent.
    EXPECT_EQ(counter(0), "00000002");
    EXPECT_EQ(sent("12000003"), "1000");
}

// Company byte 1553 pairs the slots: the table's second-pair switch (byte 54)
// chooses slots 1-2 or 3-4; a table with its own first printer runs 1-2.
struct PrinterPairsCase {
    const char* name;
    // Both are written as digits into records: pairs into the company's, secondPair into the
    // table's. secondPair only matters when pairs is 1.
    int pairs, secondPair;
    // 000 stands for a table without a printer of its own.
    const char* ownPrinter;
    // The sent flags expected afterwards, one digit a slot: 0011 means that slots 3 and 4 were run
    // and slots 1 and 2 were left pending.
    const char* flags;
};

// gtest finds this overload by argument-dependent lookup and shows the case's name in a failure,
// where it would otherwise dump the struct's raw bytes.
void PrintTo(const PrinterPairsCase& c, std::ostream* os) { *os << c.name; }

class PrinterPairs : public KitchenOrder, public ::testing::WithParamInterface<PrinterPairsCase> {};

TEST_P(PrinterPairs, ChooseTheSlotPasses) {
    const PrinterPairsCase& c = GetParam();
    // The case runs wholly on this local station. Calls must go through t, because an unqualified
    // edit() or lines() would act on the one inherited from the fixture.
    KitchenStation t;
    t.edit<Empresas>("1", [&](auto& r) { r.setDigit(Empresas::singleKitchenCopy, c.pairs); });
    t.edit<records::Mesas>("K1", [&](auto& r) {
        r.setDigit(records::Mesas::takeAwaySwitch, c.secondPair);
        r.setCode(records::Mesas::firstKitchenPrinter, c.ownPrinter);
        // The form's shared item gets the same bytes as the table's file. This has to follow the
        // two sets above, or the item would carry the table as it was before them.
        t.station.item(items::kReg08Par).set(r.bytes());
    });
    // Slots 1 and 3 share a printer, as do 2 and 4, so the tickets' printers could not tell which
    // pair ran. Only the sent flags can.
    t.lines({{"12000001", "001", "HAMB01", "HAMBURGUESA", "1.000", {"003", "004", "003", "004"}}});
    ASSERT_EQ(t.open("frmImprimirComanda").exitStatus, 0);
    EXPECT_EQ(t.sent("12000001"), c.flags);
}

// The first case keeps secondPair at 1 to show that it is ignored while pairs is 0. The last
// differs from the third only in printer 008, which alone turns 0011 back into 1100.
INSTANTIATE_TEST_SUITE_P(KitchenOrder, PrinterPairs,
                         ::testing::Values(PrinterPairsCase{"pairs off", 0, 1, "000", "1100"},
                                           PrinterPairsCase{"first pair", 1, 0, "000", "1100"},
                                           PrinterPairsCase{"second pair", 1, 1, "000", "0011"},
                                           PrinterPairsCase{"own printer", 1, 1, "008", "1100"}),
                         ostrel::testing::CaseNamer());

TEST_F(KitchenOrder, TheSecondJobPrintsSlotTwoOnlyWhatTheFirstLeft) {
    setTemplates({"SEGUNDA @048A02 @095A04 @049A02"}, {"@101A03 @103A20"}, {"FIN"});
    deskSizes(1, 1, 1, 1);
    // Both lines name printer 005 in slot 2, but REF01 comes in with that slot already sent, so
    // only HAMB01 is pending for the second job.
    lines({{"12000001", "001", "HAMB01", "HAMBURGUESA", "1.000", {"003", "005"}},
           {"12000002", "002", "REF01", "REFRESCO", "1.000", {"004", "005"}, 1, 0, "0100"}});
    ASSERT_EQ(open("frmImprimirComanda2").exitStatus, 0);
    EXPECT_EQ(output("COMANDAS/01-05-00000001.TXT"), golden("segunda_01-05-00000001.TXT"));
    EXPECT_EQ(commands(), std::vector<std::string>{"PRINT /D:LPT5 COMANDAS\\01-05-00000001.TXT"});
    // Slot 1 must stay 0, since the first job still has to print it.
    EXPECT_EQ(sent("12000001"), "0100");
    EXPECT_EQ(sent("12000002"), "0100");
    EXPECT_TRUE(station.find("MONITOR", "099999998").has_value());

    // The first job then prints slot 1; a second job after it finds nothing.
    ASSERT_EQ(open("frmImprimirComanda").exitStatus, 0);
    // Slot 1 is pending on both lines, for printers 003 and 004, hence two commands. A third would
    // mean that slot 2 had gone to 005 again.
    EXPECT_EQ(commands().size(), 2u);
    ASSERT_EQ(open("frmImprimirComanda2").exitStatus, 0);
    EXPECT_TRUE(commands().empty());
}

TEST_F(KitchenOrder, ADocumentFoldsAttachedLinesAndPrintsOneTicketPerLineWhenTheDeskSays) {
    setTemplates({"DOC @011A11"}, {"@101A03 @103A30"}, {"FIN"});
    deskSizes(1, 1, 1, 1);
    auto d = desk();
    d.setDigit(Cajas::dependentLineForm, 1);
    putDesk(d);
    // The desk's two digits and the document's eight; with a line number of three digits added it
    // is the key of a FACTURAS-R record.
    const std::string id = "0100000009";
    records::Record<records::FacturasT> header;
    header.setCode(records::FacturasT::issuingDesk, "01");
    header.setCode(records::FacturasT::documentNumber, "00000009");
    header.setText(records::FacturasT::dateAndId, "20261213");
    header.setText(records::FacturasT::tableCode, "K1");
    header.setCode(records::FacturasT::waiterCode, "001");
    station.put("FACTURAS-T", header.bytes());
    auto docLine = [&](const char* number, const char* product, const char* text, int group) {
        records::Record<records::FacturasR> r;
        r.setCode(records::FacturasR::issuingDesk, "01");
        r.setCode(records::FacturasR::documentNumber, "00000009");
        r.setCode(records::FacturasR::lineNumber, number);
        r.setCode(records::FacturasR::tableLineNumber, number);
        r.setText(records::FacturasR::productCode, product);
        r.setText(records::FacturasR::description, text);
        r.move(records::FacturasR::quantity, dec("1.000"));
        r.setDigit(records::FacturasR::kitchenOrderFlag, 1);
        r.setDigit(records::FacturasR::groupFlag, group);
        r.setDigit(records::FacturasR::sentFlag1, 0);
        r.setCode(records::FacturasR::printer1, "003");
        for (const auto& f : {records::FacturasR::printer2, records::FacturasR::printer3, records::FacturasR::printer4})
            r.setCode(f, "000");
        station.put("FACTURAS-R", r.bytes());
    };
    // Attached lines are folded into the first three letters of this short text, giving "HAM REF"
    // under PARRILLA. Their own descriptions, X and Y, must not appear in the ticket.
    edit<records::Productos>("HAMB01", [](auto& r) { r.setText(records::Productos::shortText, "HAMBURGUESA"); });
    edit<records::Productos>("REF01", [](auto& r) { r.setText(records::Productos::shortText, "REFRESCO"); });
    docLine("001", "PAR01", "PARRILLA", 0);
    docLine("002", "HAMB01", "X", 1);
    docLine("003", "REF01", "Y", 1);
    docLine("004", "POL01", "POLLO", 0);
    // With these two items set, the same form takes its lines from the document and not from the
    // table's order.
    station.item(items::kTipoFactura).set("3");
    station.item(items::kReferencia07).set(id);
    ASSERT_EQ(open("frmImprimirComanda").exitStatus, 0);
    EXPECT_EQ(output("COMANDAS/01-03-00000001.TXT"),
              "DOC 01-00000009\r\n001 PARRILLA\r\n    HAM REF\r\n003 POLLO\r\nFIN\r\n");
    for (const char* n : {"001", "002", "003", "004"}) {
        const records::ConstRecordRef<records::FacturasR> r(*station.find("FACTURAS-R", id + n));
        EXPECT_EQ(r.digit(records::FacturasR::sentFlag1), 1) << n;
    }

    // One ticket per line: each on its line's printer, all numbered from counter 1.
    auto perLine = desk();
    perLine.setDigit(Cajas::kitchenPassesPerLine, 1);
    putDesk(perLine);
    // Putting the line back with its flag at 0 makes it pending again. Only 001 and 004 are
    // reopened, so the next send has two lines and should make two tickets.
    station.put("FACTURAS-R", [&] {
        records::Record<records::FacturasR> r(*station.find("FACTURAS-R", id + "001"));
        r.setDigit(records::FacturasR::sentFlag1, 0);
        return std::string(r.bytes());
    }());
    station.put("FACTURAS-R", [&] {
        records::Record<records::FacturasR> r(*station.find("FACTURAS-R", id + "004"));
        r.setDigit(records::FacturasR::sentFlag1, 0);
        r.setCode(records::FacturasR::printer1, "004");
        return std::string(r.bytes());
    }());
    ASSERT_EQ(open("frmImprimirComanda").exitStatus, 0);
    // The second ticket is number 2 although printer 004 has printed nothing before, because both
    // numbers come from counter 1. It goes from 1 to 3, whatever counter 3 reached in the first
    // send.
    EXPECT_EQ(commands(), (std::vector<std::string>{"PRINT /D:LPT3 COMANDAS\\01-03-00000001.TXT",
                                                    "PRINT /D:LPT4 COMANDAS\\01-04-00000002.TXT"}));
    EXPECT_EQ(counter(1), "00000003");
}

TEST_F(KitchenOrder, AKitchenDisplayGetsAnEscapedXmlTicketOfThePassSlot) {
    // The display, 006, is in slot 1 of the first line and slot 2 of the second. Each slot is a
    // pass of its own, so the two lines land in two XML files and counter 6 is drawn twice.
    lines({{"12000001", "001", "HAMB01", "HAMBURGUESA <DOBLE> & QUESO", "2.000", {"006"}},
           {"12000002", "002", "REF01", "REFRESCO", "1.000", {"004", "006"}}});
    ASSERT_EQ(open("frmImprimirComanda").exitStatus, 0);
    EXPECT_EQ(output("BUMPBAR/COCINA/01-00000001.XML"), golden("pantalla_01-00000001.XML"));
    EXPECT_EQ(output("BUMPBAR/COCINA/01-00000002.XML"), golden("pantalla_01-00000002.XML"));
    // The display's tickets are only written as files; the one command is for printer 004.
    EXPECT_EQ(commands(), std::vector<std::string>{"PRINT /D:LPT4 COMANDAS\\01-04-00000001.TXT"});
    EXPECT_EQ(sent("12000001"), "1000");
    EXPECT_EQ(sent("12000002"), "1100");
    EXPECT_EQ(counter(6), "00000003");
}

// One of the send's reads failing, at every read, with a display's line:
// the line is marked whole or not at all, the cashier was told of the read,
// and the next send leaves it marked.
TEST_F(KitchenOrder, AFailedReadMarksADisplaysLineOrNothingAndSaysSo) {
    lines({{"12000001", "001", "HAMB01", "HAMBURGUESA", "2.000", {"006"}}});
    // The callback leaves its flag unused because the end is the same either way: a line the
    // failed send marked stays 1000, and one it left pending is marked by this next send.
    failEveryRead({"frmImprimirComanda", {"PEDIDOS-R", "CONSECUTIVOS"}, {"PEDIDOS-R"}, [&](bool) {
        const auto next = open("frmImprimirComanda");
        EXPECT_EQ(next.exitStatus, 0) << next.transcript << next.diagnostics;
        EXPECT_EQ(sent("12000001"), "1000");
    }});
}

}  // namespace
