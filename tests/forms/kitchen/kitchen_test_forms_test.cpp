// The supervisor's kitchen-order test forms on a station started with
// --kitchen-test: the four profiles of the kitchen job side by side (slots,
// titles, table check, command line, entries 44 and 49), what each test form
// prints, marks and leaves, and the frame's refusals on the first test form
// with the flags, counters and files after each.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "forms/common/record_access.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/monitor.h"
#include "tests/forms/kitchen/kitchen_fixture.h"

namespace {

using namespace kitchentest;
using records::Cajas;
using records::Empresas;
using records::FacturasR;
using records::Impresoras;

// Two digits of the issuing desk (01) followed by eight of the document number (00000009). The
// same ten characters open the key of the document's lines in FACTURAS-R.
const std::string kDocument = "0100000009";

// A kitchen station with the test forms, and document 0100000009 of table K1.
struct TestStation : KitchenStation {
    // Writes the document's header without lines. A test that prints the document adds them with
    // documentLine(), while the order tests can name an existing document that has nothing to
    // print.
    TestStation() {
        station.setKitchenTest(true);
        records::Record<records::FacturasT> header;
        header.setCode(records::FacturasT::issuingDesk, "01");
        header.setCode(records::FacturasT::documentNumber, "00000009");
        header.setText(records::FacturasT::dateAndId, "20261213");
        header.setText(records::FacturasT::tableCode, "K1");
        header.setCode(records::FacturasT::waiterCode, "001");
        station.put("FACTURAS-T", header.bytes());
    }

    // A document line with the printers of slots 1-4 and their sent flags.
    void documentLine(const char* number, const std::vector<std::string>& printers, std::string sent = "0000") {
        records::Record<FacturasR> r;
        r.setCode(FacturasR::issuingDesk, "01");
        r.setCode(FacturasR::documentNumber, "00000009");
        // One number serves as both the line's number in the document and its number at the table.
        r.setCode(FacturasR::lineNumber, number);
        r.setCode(FacturasR::tableLineNumber, number);
        r.setText(FacturasR::tableCode, "K1");
        r.setText(FacturasR::productCode, "HAMB01");
        r.setText(FacturasR::description, "HAMBURGUESA");
        r.move(FacturasR::quantity, dec("1.000"));
        r.setDigit(FacturasR::kitchenOrderFlag, 1);
        const records::CodeField<FacturasR> codes[] = {FacturasR::printer1, FacturasR::printer2, FacturasR::printer3,
                                                       FacturasR::printer4};
        const records::DigitField<FacturasR> flags[] = {FacturasR::sentFlag1, FacturasR::sentFlag2,
                                                        FacturasR::sentFlag3, FacturasR::sentFlag4};
        // Slots without a printer get "000": {"004", "005"} gives 004, 005, 000, 000. The flags
        // string must have at least four characters, since it is read by slot without a length
        // check.
        for (std::size_t s = 0; s < 4; ++s) {
            r.setCode(codes[s], s < printers.size() ? printers[s] : "000");
            r.setDigit(flags[s], sent[s] - '0');
        }
        station.put("FACTURAS-R", r.bytes());
    }
    // Gives the flags of slots 1 to 4 as one string, such as "0100" when slot 2 alone was sent.
    // The line must be on file, because the result of the lookup is dereferenced.
    std::string documentSent(const char* number) {
        const records::ConstRecordRef<FacturasR> r(*station.find("FACTURAS-R", kDocument + number));
        return std::to_string(r.digit(FacturasR::sentFlag1)) + std::to_string(r.digit(FacturasR::sentFlag2)) +
               std::to_string(r.digit(FacturasR::sentFlag3)) + std::to_string(r.digit(FacturasR::sentFlag4));
    }
    // Changes the switch in the REG-08-PAR item and leaves the MESAS file alone. These tests open
    // the forms directly, without the caller that would fill the item from the file.
    void tableNoPrint(int on) {
        records::Record<records::Mesas> table(station.item(items::kReg08Par).view());
        table.setDigit(records::Mesas::noPrintSwitch, on);
        station.item(items::kReg08Par).set(table.bytes());
    }
    // Sets the text that a printer's record adds to the command after the file name. Whether it
    // reaches the command line depends on the form.
    void afterText(std::string_view printer, std::string_view text) {
        edit<Impresoras>(printer, [&](auto& r) { r.setText(Impresoras::commandAfter, text); });
    }
    // Cuts the ticket at its first CR LF. With no line end in it, find gives npos and the whole
    // text is returned.
    std::string firstLine(std::string_view ticket) {
        const std::string text = output("COMANDAS/" + std::string(ticket));
        return text.substr(0, text.find("\r\n"));
    }
};

// ---- The four profiles against the frame ----

struct Profile {
    const char* name;
    const char* form;
    const char* flags;  // the order line's slots after the job (printers 003/004/003/004)
    // Both printers carry the after-text "/B" in this test. The rows show which forms append it to
    // the command and which ignore it.
    std::vector<std::string> commands;
    const char* deskTitle;
    const char* documentTitle;
    // When false, the form opened with the switch on shows no box and prints the order in that
    // same run.
    bool tableRefuses;
    const char* ticket;        // the first ticket of the order
    const char* orderLine;     // its first line: "E" @044 | @049 | @095 | @080
    const char* documentLine;  // the same of the document's first ticket
};

// gtest finds this overload through the type's namespace and uses it for the parameter in failure
// messages, in place of a dump of the bytes.
void PrintTo(const Profile& c, std::ostream* os) { *os << c.name; }

// Must stay above kProfiles: objects at namespace scope in one source file are initialised in
// order of definition, and the table builds its command strings from these two.
const std::string kFile3 = "COMANDAS\\01-03-00000001.TXT", kFile4 = "COMANDAS\\01-04-00000001.TXT";

// The order line sends its slots to 003, 004, 003 and 004, so the flags tell which slots a form
// handles: "1100" both of the first two, "1000" slot 1, "0100" slot 2. Slots 3 and 4 stay 0 in
// every row though they have printers. In the ticket lines an empty stretch between bars is an
// entry that the form leaves blank.
const Profile kProfiles[] = {
    {"Comanda",
     "frmImprimirComanda",
     "1100",
     {"PRINT /D:LPT3 " + kFile3 + " /B", "PRINT /D:LPT4 " + kFile4 + " /B"},
     "QV - frmImprimirComanda",
     "FrmImprimirComanda - ImprimirComanda",
     true,
     "01-03-00000001.TXT",
     "E  |  |0001|COCINA",
     "E09|09|0002|COCINA"},
    {"Comanda2",
     "frmImprimirComanda2",
     "0100",
     {"PRINT /D:LPT4 " + kFile4},
     "QV - frmImprimirComanda2",
     "FrmImprimirComanda2 - ImprimirComanda2",
     true,
     "01-04-00000001.TXT",
     "E  |09|    |",
     "E09|09|    |"},
    {"Prueba",
     "frmImprimirComandaPrueba",
     "1000",
     {"PRINT /D:LPT3 " + kFile3 + " /B"},
     "QV",
     "FrmImprimirComanda - ImprimirComanda",
     true,
     "01-03-00000001.TXT",
     "E  |  |    |",
     "E09|09|    |"},
    {"Prueba2",
     "frmImprimirComandaPrueba2",
     "0100",
     {"PRINT /D:LPT4 " + kFile4},
     "QV",
     "FrmImprimirComanda2 - ImprimirComanda2",
     false,
     "01-04-00000001.TXT",
     "E  |09|    |",
     "E09|09|    |"},
};

class KitchenProfiles : public ::testing::TestWithParam<Profile> {};

// One station goes through the whole sequence for a profile: three checks, then the order, then
// the document. The steps build on each other, since the order's ticket takes number 1 of its
// printer and the document's ticket then has to take number 2.
TEST_P(KitchenProfiles, SlotsTitlesTableCheckCommandAndEntries) {
    const Profile& p = GetParam();
    TestStation t;
    // The bars part the four entries, so that firstLine() shows for each one whether it was
    // filled.
    t.setTemplates({"E@044A02|@049A02|@095A04|@080A06"}, {"@103A20"}, {"F"});
    t.deskSizes(1, 1, 1, 1);
    t.afterText("003", "/B");
    t.afterText("004", "/B");
    // Slots 3 and 4 repeat the printers of slots 1 and 2. A form that handled them would be seen
    // in the flags, not in a new printer.
    t.lines({{"12000001", "001", "HAMB01", "HAMBURGUESA", "1.000", {"003", "004", "003", "004"}}});

    // The checks, each before anything is drawn or printed.
    t.station.item(items::kCajaLectura).set("77");
    // The second argument is the number of message boxes that the run has to answer.
    auto run = t.open(p.form, 1);
    EXPECT_NE(run.transcript.find(message("Caja no existe!", 48, p.deskTitle)), std::string::npos) << run.transcript;
    t.station.item(items::kCajaLectura).set("01");
    // Kind C together with an id that is not on file brings up the document check, under a title
    // of its own.
    t.station.item(items::kTipoFactura).set("C");
    t.station.item(items::kReferencia07).set("0199999999");
    run = t.open(p.form, 1);
    EXPECT_NE(run.transcript.find(message("Documento no existe!", 48, p.documentTitle)), std::string::npos)
        << run.transcript;
    // With kind 2 and a document that exists, the document check passes, and what gets printed is
    // still the table's order.
    t.station.item(items::kTipoFactura).set("2");
    t.station.item(items::kReferencia07).set(kDocument);
    t.tableNoPrint(1);
    // A profile that ignores the switch prints the order here, so it expects no box.
    run = t.open(p.form, p.tableRefuses ? 1 : 0);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(run.transcript.find("Mesa tiene en configuración no imprime documento!") != std::string::npos,
              p.tableRefuses);
    // After a refusal the line is still pending and no number was drawn, so the form is opened
    // again with the switch off. The other profile must not be opened twice: its slot is already
    // sent, and a second run would leave no commands to compare.
    if (p.tableRefuses) {
        EXPECT_EQ(t.sent("12000001"), "0000");
        EXPECT_EQ(t.counter(3), "00000001");
        t.tableNoPrint(0);
        run = t.open(p.form);
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    }

    // The order: the profile's slots, command lines and entries.
    EXPECT_EQ(t.sent("12000001"), p.flags);
    EXPECT_EQ(t.commands(), p.commands);
    EXPECT_EQ(t.firstLine(p.ticket), p.orderLine);

    // The document: entries 44 and 49 for every profile.
    t.documentLine("001", {"003", "004", "003", "004"});
    t.station.item(items::kTipoFactura).set("3");
    ASSERT_EQ(t.open(p.form).exitStatus, 0);
    EXPECT_EQ(t.documentSent("001"), p.flags);
    // Position 6 is where the eight digits begin: "01-03-00000001.TXT" becomes
    // "01-03-00000002.TXT", the printer's second ticket.
    const std::string ticket = std::string(p.ticket).replace(6, 8, "00000002");
    EXPECT_EQ(t.firstLine(ticket), p.documentLine);
}

INSTANTIATE_TEST_SUITE_P(Forms, KitchenProfiles, ::testing::ValuesIn(kProfiles),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- frmImprimirComandaPrueba ----

class KitchenTestForm : public ::testing::Test, public TestStation {};

TEST_F(KitchenTestForm, PrintsSlotOneOnlyAndLeavesSlotTwoToTheKitchen) {
    afterText("003", "/B  >  X");  // two blanks inside: measured to its last character
    lines({{"12000001", "001", "HAMB01", "HAMBURGUESA CLASICA", "2.000", {"003", "004"}},
           {"12000002", "002", "PAP01", "PAPAS FRITAS", "1.500", {"003", "005"}},
           {"12000003", "003", "REF01", "REFRESCO", "1.000", {"005", "003"}},
           {"12000004", "004", "JUG01", "JUGO YA ENVIADO", "1.000", {"003", "004"}, 1, 0, "1000"}});
    const auto run = open("frmImprimirComandaPrueba");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;

    EXPECT_EQ(output("COMANDAS/01-03-00000001.TXT"), golden("prueba_01-03-00000001.TXT"));
    EXPECT_EQ(commands(), (std::vector<std::string>{"PRINT /D:LPT3 COMANDAS\\01-03-00000001.TXT /B  >  X",
                                                    "PRINT /D:LPT5 COMANDAS\\01-05-00000001.TXT"}));
    // Each print command has to be run in the mode that waits for it to end.
    for (const auto& c : station.commands().commands()) EXPECT_EQ(c.mode, platform::run::RunMode::Wait);
    EXPECT_EQ(sent("12000001"), "1000");
    EXPECT_EQ(sent("12000002"), "1000");
    EXPECT_EQ(sent("12000003"), "1000");
    EXPECT_EQ(sent("12000004"), "1000");
    EXPECT_EQ(counter(3), "00000002");
    EXPECT_EQ(counter(4), "00000001");
    EXPECT_EQ(counter(5), "00000002");
    // The monitor printer's ticket left one MONITOR record (monitor counter 1).
    const auto monitor = station.find("MONITOR", "099999998");
    ASSERT_TRUE(monitor.has_value());
    const records::ConstRecordRef<records::Monitor> m(*monitor);
    // The code field is 15 wide, so REF01 is followed by ten blanks. The second entry is blank
    // because a single line went to printer 005.
    EXPECT_EQ(m.text(records::Monitor::entryCode(1)), "REF01          ");
    EXPECT_EQ(m.text(records::Monitor::entryCode(2)), std::string(15, ' '));
    EXPECT_EQ(counter(0), "00000002");
    // The lengths of the last command: before the file name and after it.
    EXPECT_EQ(station.item(items::kTamanoComando1).text(), "013");
    EXPECT_EQ(station.item(items::kTamanoComando).text(), "000");

    // A second test finds nothing left on slot 1.
    ASSERT_EQ(open("frmImprimirComandaPrueba").exitStatus, 0);
    EXPECT_TRUE(commands().empty());
}

// With this company name the first form prints one ticket file on two ports, LPT2 and LPT3, in
// place of the printer's own single command. It is one ticket under one number. The second form on
// the same station keeps to printer 004's port.
TEST_F(KitchenTestForm, TheFixedFirmPrintsOnItsTwoPortsAndTheSecondFormDoesNot) {
    edit<Empresas>("1", [](auto& r) { r.setText(Empresas::companyName, "EL PATIO GRUMO, C.A."); });
    lines({{"12000001", "001", "HAMB01", "HAMBURGUESA", "1.000", {"003", "004"}}});
    ASSERT_EQ(open("frmImprimirComandaPrueba").exitStatus, 0);
    EXPECT_EQ(commands(), (std::vector<std::string>{"PRINT /D:LPT2 COMANDAS\\01-03-00000001.TXT",
                                                    "PRINT /D:LPT3 COMANDAS\\01-03-00000001.TXT"}));
    // In this case the item reads 013, the length of "PRINT /D:LPT3", where the ordinary path
    // leaves the length of the after-text.
    EXPECT_EQ(station.item(items::kTamanoComando).text(), "013");
    ASSERT_EQ(open("frmImprimirComandaPrueba2").exitStatus, 0);
    EXPECT_EQ(commands(), std::vector<std::string>{"PRINT /D:LPT4 COMANDAS\\01-04-00000001.TXT"});
    EXPECT_EQ(sent("12000001"), "1100");
}

// The station's own switch (REG-07-PAR 165) closes the form silently; "A" reads 1.
TEST_F(KitchenTestForm, TheStationSwitchClosesTheFormWithoutAWord) {
    lines({{"12000001", "001", "HAMB01", "HAMBURGUESA", "1.000", {"003", "004"}}});
    auto d = desk();
    // The switch is turned off in the station's item alone. The same switch turned off in the
    // CAJAS file gives a message instead, as the refusal table below shows.
    d.setDigit(Cajas::kitchenOrdersPrinted, 0);
    station.item(items::kReg07Par).set(d.bytes());
    auto run = open("frmImprimirComandaPrueba");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript;
    // The word would appear in the transcript for any box shown, so its absence stands for a
    // silent close.
    EXPECT_EQ(run.transcript.find("message"), std::string::npos) << run.transcript;
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(sent("12000001"), "0000");
    // Written straight into the byte, because the value wanted is a letter and not a digit. The
    // form must then print as if the switch were on.
    d.mutableBytes()[static_cast<std::size_t>(Cajas::kitchenOrdersPrinted.offset)] = 'A';
    station.item(items::kReg07Par).set(d.bytes());
    ASSERT_EQ(open("frmImprimirComandaPrueba").exitStatus, 0);
    EXPECT_EQ(sent("12000001"), "1000");
}

// ---- frmImprimirComandaPrueba2 ----

TEST_F(KitchenTestForm, TheSecondFormPrintsADocumentOnSlotTwoDespiteTheTableSwitch) {
    setTemplates({"DOC @011A11 @044A02 @049A02"}, {"@101A03 @103A20"}, {"FIN"});
    deskSizes(1, 1, 1, 1);
    // Set so that the commands below, which end at the file name, show that this form leaves the
    // after-text out.
    afterText("004", "/B");
    tableNoPrint(1);
    documentLine("001", {"003", "004"});
    documentLine("002", {"004", "004"}, "0100");
    documentLine("003", {"004", "005"});
    station.item(items::kTipoFactura).set("3");
    ASSERT_EQ(open("frmImprimirComandaPrueba2").exitStatus, 0);
    EXPECT_EQ(commands(), (std::vector<std::string>{"PRINT /D:LPT4 COMANDAS\\01-04-00000001.TXT",
                                                    "PRINT /D:LPT5 COMANDAS\\01-05-00000001.TXT"}));
    // The first entry is eleven characters wide and shows the id with a dash: 01-00000009.
    EXPECT_EQ(output("COMANDAS/01-04-00000001.TXT"), "DOC 01-00000009 09 09\r\n001 HAMBURGUESA\r\nFIN\r\n");
    EXPECT_EQ(documentSent("001"), "0100");
    // This line had its flag before the run, so the value is unchanged rather than newly set.
    EXPECT_EQ(documentSent("002"), "0100");
    EXPECT_EQ(documentSent("003"), "0100");
}

// ---- The frame's refusals on the first test form ----

struct Refusal {
    const char* name;
    // Runs after the station and its two order lines are in place and before the form opens, so a
    // case may overwrite what is already loaded.
    std::function<void(TestStation&)> setUp;
    // Its size is also the number of boxes the run answers. An empty list means that the form must
    // stay silent.
    std::vector<std::string> messages;  // in order
    const char* flags3;                 // the printer-3 line's slots after the test
    const char* flags4;                 // the printer-4 line's slots
    // The number the printer's counter holds after the run: 00000001 when none was drawn. "none"
    // in this field skips the check of both counters.
    const char* counter3;
    const char* counter4;
    // The complete list of ticket files left behind, so an extra file fails the case just as a
    // missing one does.
    std::vector<std::string> tickets;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

// These two must be defined before kRefusals, which builds its messages from them during
// initialisation.
const std::string kTestFormPrintFailed = "Problemas al imprimir comanda!";
const std::string kPrinterMissing = "Impresora asignada al producto no existe!";

// Two kinds of refusal show in the flags. A fault of the desk, table, company, format or counters
// leaves both lines at "0000". A fault of one printer holds back its own line, while the line for
// printer 004 prints, is marked "1000" and moves that counter to 00000002.
const Refusal kRefusals[] = {
    {"desk missing",
     [](TestStation& t) { t.station.item(items::kCajaLectura).set("77"); },
     {message("Caja no existe!")},
     "0000",
     "0000",
     "00000001",
     "00000001",
     {}},
    {"desk prints no kitchen orders",
     [](TestStation& t) {
         // The desk's record is changed in the CAJAS file, which is the check that answers with a
         // message.
         auto d = t.desk();
         d.setDigit(Cajas::kitchenOrdersPrinted, 0);
         t.station.put("CAJAS", d.bytes());
     },
     {message("Caja tiene en configuración no imprime!")},
     "0000",
     "0000",
     "00000001",
     "00000001",
     {}},
    {"table no print",
     [](TestStation& t) { t.tableNoPrint(1); },
     {message("Mesa tiene en configuración no imprime documento!")},
     "0000",
     "0000",
     "00000001",
     "00000001",
     {}},
    {"company prints no kitchen orders",
     [](TestStation& t) { t.edit<Empresas>("1", [](auto& r) { r.setDigit(Empresas::kitchenPrinting, 0); }); },
     {},
     "0000",
     "0000",
     "00000001",
     "00000001",
     {}},
    {"order missing",
     [](TestStation& t) { t.station.item(items::kMesaLectura).set("K9"); },
     {message("Pedido no existe!")},
     "0000",
     "0000",
     "00000001",
     "00000001",
     {}},
    {"printer 3 missing",
     [](TestStation& t) { t.station.load("IMPRESORAS", {*t.station.find("IMPRESORAS", "004")}); },
     {message(kPrinterMissing)},
     "0000",
     "1000",
     "00000001",
     "00000002",
     {"01-04-00000001.TXT"}},
    {"printer 3 deactivated",
     [](TestStation& t) { t.edit<Impresoras>("003", [](auto& r) { r.mutableBytes()[0] = '1'; }); },
     {message(kPrinterMissing)},
     "0000",
     "1000",
     "00000001",
     "00000002",
     {"01-04-00000001.TXT"}},
    {"printer above 20",
     [](TestStation& t) {
         // The line is written again under the key of the first one, now for printer 021. The
         // second line stays in the order, which is why its ticket is still expected.
         t.lines({{"12000001", "001", "HAMB01", "HAMBURGUESA", "1.000", {"021"}}});
     },
     {message(kPrinterMissing)},
     "0000",
     "1000",
     "00000001",
     "00000002",
     {"01-04-00000001.TXT"}},
    {"failing command",
     [](TestStation& t) {
         // The ticket's file is written and its number drawn before the command runs. A failure at
         // LPT3 therefore leaves the file and a counter of 00000002, with the line still pending.
         t.station.commands().onProgram("PRINT", [](const auto& c) { return c.args.front() == "/D:LPT3" ? 1 : 0; });
     },
     {message(kTestFormPrintFailed)},
     "0000",
     "1000",
     "00000002",
     "00000002",
     {"01-03-00000001.TXT", "01-04-00000001.TXT"}},
    {"copies 0",
     [](TestStation& t) { t.deskSizes(3, 2, 1, 0); },
     {message("Nro. de copias es Cero (0)!")},
     "0000",
     "0000",
     "00000001",  // refused before any number is drawn
     "00000001",
     {}},
    {"header count 0",
     [](TestStation& t) { t.deskSizes(0, 2, 1, 1); },
     {message("Tamaño del documento inválido!")},
     "0000",
     "0000",
     "00000001",  // refused before any number is drawn
     "00000001",
     {}},
    {"missing template",
     [](TestStation& t) { fs::remove(t.path("DATA/RENGLONESCOM01.TXT")); },
     {message("Formato de comanda no existe!")},
     "0000",
     "0000",
     "00000001",
     "00000001",
     {}},
    {"no counters record",
     [](TestStation& t) { t.station.load("CONSECUTIVOS", {}); },
     {message("Tabla consecutivos no existe!", 16)},
     "0000",
     "0000",
     "none",
     "none",
     {}},
    {"counter held by another station",
     [](TestStation& t) {
         // A copy of the station's data access under another name takes the hold on counter record
         // 01. The hold is kept in the fixture because it has to last beyond this function, until
         // the form has tried to draw a number.
         auto other = t.station.data();
         other.station = "OTRA";
         t.keep = std::make_shared<forms::common::HeldRecord<records::Consecutivos>>(other, "01");
     },
     {message("Problemas al leer CONSECUTIVOS: registro 01 bloqueado por otra estación (99)!", 16)},
     "0000",
     "0000",
     "00000001",
     "00000001",
     {}},
};

class KitchenTestRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(KitchenTestRefusals, LeaveTheLinesPendingWithTheirMessage) {
    const Refusal& f = GetParam();
    TestStation t;
    t.lines({{"12000001", "001", "HAMB01", "HAMBURGUESA", "1.000", {"003", "004"}},
             {"12000002", "002", "REF01", "REFRESCO", "1.000", {"004", "003"}}});
    f.setUp(t);
    const auto run = t.open("frmImprimirComandaPrueba", static_cast<int>(f.messages.size()));
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    std::string::size_type at = 0;
    for (const auto& m : f.messages) {
        // The search goes on from the last match, so the boxes must come in the listed order.
        at = run.transcript.find(m, at);
        EXPECT_NE(at, std::string::npos) << m << "\n" << run.transcript;
    }
    if (f.messages.empty()) {
        EXPECT_EQ(run.transcript.find("message"), std::string::npos) << run.transcript;
    }
    EXPECT_EQ(t.sent("12000001"), f.flags3);
    EXPECT_EQ(t.sent("12000002"), f.flags4);
    // Wrapped in a string because comparing two char pointers would compare addresses and not
    // text. The case without a counters record has nothing to read here.
    if (std::string(f.counter3) != "none") {
        EXPECT_EQ(t.counter(3), f.counter3);
        EXPECT_EQ(t.counter(4), f.counter4);
    }
    std::vector<std::string> tickets;
    for (const auto& p : t.tickets()) tickets.push_back(p.string());
    EXPECT_EQ(tickets, f.tickets);
    // The item is still three blanks when no command was put together. It is filled whenever a
    // ticket was written, including the case where the command then failed.
    EXPECT_EQ(t.station.item(items::kTamanoComando1).text() != "   ", !f.tickets.empty());
}

// The first run fails at LPT3 and marks just the line for printer 004. After the mend, the second
// run must print the other line alone, with no second ticket for 004.
TEST(KitchenTestMend, ASecondTestAfterTheMendPrintsExactlyWhatWasLeft) {
    TestStation t;
    t.lines({{"12000001", "001", "HAMB01", "HAMBURGUESA", "1.000", {"003", "004"}},
             {"12000002", "002", "REF01", "REFRESCO", "1.000", {"004", "003"}}});
    t.station.commands().onProgram("PRINT", [](const auto& c) { return c.args.front() == "/D:LPT3" ? 1 : 0; });
    ASSERT_EQ(t.open("frmImprimirComandaPrueba", 1).exitStatus, 0);
    // Takes the place of the failing handler for the same program, so both printers now succeed.
    t.station.commands().onProgram("PRINT", [](const auto&) { return 0; });
    ASSERT_EQ(t.open("frmImprimirComandaPrueba").exitStatus, 0);
    // The ticket whose print failed is printed again under its own number.
    EXPECT_EQ(t.commands(), std::vector<std::string>{"PRINT /D:LPT3 COMANDAS\\01-03-00000001.TXT"});
    EXPECT_EQ(t.sent("12000001"), "1000");
    // Slot 2 of this line names 003 and stays pending: the mended run printed on that printer for
    // the first line's slot 1.
    EXPECT_EQ(t.sent("12000002"), "1000");
}

INSTANTIATE_TEST_SUITE_P(Cases, KitchenTestRefusals, ::testing::ValuesIn(kRefusals), [](const auto& p) {
    std::string name = p.param.name;
    // Case names contain blanks, which gtest does not accept: "printer 3 missing" becomes
    // "printer_3_missing". The cast is needed because isalnum is undefined for negative char
    // values.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace
