// frmImprimirBixolon over the demo's fiscal desk 03, opened by the test
// caller, the fiscal printer stand-in answering in process: the command files
// byte for byte, the command lines, the printer's journal and the fiscal
// number read back into the header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "records/items/table_context.h"

#include "tests/forms/fiscal/fiscal_fixture.h"
#include "tests/support/case_name.h"

namespace {

using ostrel::testing::FiscalStation;
using ostrel::testing::messageLine;

class BixolonPrint : public ::testing::Test, public FiscalStation {};

TEST_F(BixolonPrint, InvoiceIsSentPaidAndGetsThePrintersNumber) {
    addInvoice();
    ownPrinter();
    const auto run = print("0300000001");
    // An assertion, because the files and records read below exist as expected only after a run
    // that went through.
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(document("03-00000001.FAC"), golden("03-00000001.FAC"));
    EXPECT_EQ(document("03-00000001.PAG"), golden("03-00000001.PAG"));
    // The sequence is part of the check: the document goes before its payment, and the status
    // holding the number is asked for after both, between the two batch files.
    EXPECT_EQ(commands(), (std::vector<std::string>{
                              "BIXOLON.EXE    SendFileCmd(DOCUMENTOS\\03-00000001.FAC) > x.lst",
                              "BIXOLON.EXE    SendFileCmd(DOCUMENTOS\\03-00000001.PAG) > x.lst",
                              "DELS1.BAT",
                              "BIXOLON.EXE UploadStatusCmd(S1) > x.lst",
                              "BUSCARS1.BAT",
                          }));
    EXPECT_EQ(journal(station.workdir().station()), golden("invoice_journal.txt"));
    const std::string header = *station.find("FACTURAS-T", "0300000001");
    // The fiscal number has eight digits from byte 88; the field at 650 is compared at its full 20
    // characters, trailing blanks included.
    EXPECT_EQ(header.substr(88, 8), "00000001");
    EXPECT_EQ(header.substr(650, 20), "Z1B00000010001      ");
}

}  // namespace

namespace {

TEST_F(BixolonPrint, CreditNoteSendsDMarkersAndKeepsItsHeader) {
    addInvoice();
    ownPrinter();
    // Taken after the set-up and before printing, so a difference at the end can come only from
    // the run.
    const std::string before = *station.find("FACTURAS-T", "0300000001");
    // Kind 2 is the credit note, which goes to an .NCR file in place of .FAC.
    ASSERT_EQ(print("0300000001", "2").exitStatus, 0);
    const std::string ncr = document("03-00000001.NCR");
    // The line break in front ties the match to the start of a command. The digits after d1 are
    // the same as those after the exclamation mark in an invoice; the marker alone tells the two
    // apart.
    EXPECT_NE(ncr.find("\r\nd1000000300000002000HAMBURGUESA CLASICA"), std::string::npos) << ncr;
    EXPECT_NE(ncr.find("\r\nd0000000070000001000SERVICIO"), std::string::npos) << ncr;
    EXPECT_FALSE(std::filesystem::exists(station.workdir().path() / "DOCUMENTOS" / "03-00000001.FAC"));
    EXPECT_NE(journal(station.workdir().station()).find("cerrado NOTA 00000001"), std::string::npos);
    EXPECT_EQ(*station.find("FACTURAS-T", "0300000001"), before);
}

// One refusal: what is asked for, the single thing changed beforehand, and the message box
// expected. The title belongs to the case, as the form does not use the same one for all its
// messages.
struct BixolonChecksCase {
    const char* name;
    const char* reference;
    const char* kind;
    std::function<void(FiscalStation&)> setUp;
    const char* title;
    const char* text;
};

void PrintTo(const BixolonChecksCase& c, std::ostream* os) { *os << c.name; }

// Starting from an invoice that would print, a case spoils one thing, so its message points to one
// check. The desk is taken from the first two digits of the reference: 7700000001 fails on the
// desk, while 0300000009 finds desk 03 and fails on the document. The reference of eight digits
// gives the same message as the absent document.
std::vector<BixolonChecksCase> bixolonChecksCases() {
    const std::vector<BixolonChecksCase> cases = {
        {"reference not ten digits", "03000001", "1", [](FiscalStation&) {}, "FrmImprimirBixolon - ImprimirBixolon",
         "Documento no existe!"},
        {"fiscal kind", "0300000001", "3", [](FiscalStation&) {}, "QV", "Tipo de documento fiscal inválido!"},
        {"desk missing", "7700000001", "1", [](FiscalStation&) {}, "QV - frmImprimirBixolon", "Caja no existe!"},
        {"desk does not print", "0300000001", "1", [](FiscalStation& s) { s.edit("CAJAS", "03", 149, "0"); }, "QV",
         "Caja tiene en configuración no imprime documento!"},
        {"table does not print", "0300000001", "1",
         [](FiscalStation& s) {
             // The table is a shared item, not a file record, so it is copied, changed at one byte
             // and set again as a whole.
             std::string table(s.station.item(records::items::kReg08Par).view());
             table[81] = '1';
             s.station.item(records::items::kReg08Par).set(table);
         },
         "QV", "Mesa tiene en configuración no imprime documento!"},
        {"template missing", "0300000001", "1",
         [](FiscalStation& s) { std::filesystem::remove(s.station.workdir().path() / "DATA" / "PIEPAGINA03.TXT"); },
         "QV", "Formato DATA\\\\PIEPAGINA03.TXT no existe o está dañado!"},
        {"document missing", "0300000009", "1", [](FiscalStation&) {}, "FrmImprimirBixolon - ImprimirBixolon",
         "Documento no existe!"},
        {"header lines 16", "0300000001", "1", [](FiscalStation& s) { s.edit("CAJAS", "03", 155, "16"); }, "QV",
         "Tamaños del documento inválidos!"},
        {"lines per item 3", "0300000001", "1", [](FiscalStation& s) { s.edit("CAJAS", "03", 157, "03"); }, "QV",
         "Tamaños del documento inválidos!"},
        {"no copies", "0300000001", "1", [](FiscalStation& s) { s.edit("CAJAS", "03", 161, "0"); }, "QV",
         "Nro. de copias es Cero (0)!"},
        {"unknown tax rate", "0300000001", "1",
         [](FiscalStation& s) { s.edit("FACTURAS-R", "0300000001002", 197, "0000000001200"); }, "QV",
         "Tasa de impuesto del renglón 002 no corresponde a la impresora fiscal, documento no impreso!"},
        {"price beyond the command", "0300000001", "1",
         [](FiscalStation& s) { s.edit("FACTURAS-R", "0300000001001", 171, "0010000000000"); }, "QV",
         "Monto no cabe en el comando fiscal, documento no impreso!"},
        {"relay without fiscal station", "0300000001", "1", [](FiscalStation& s) { s.edit("CAJAS", "03", 246, "1"); },
         "QV", "Estación fiscal no configurada!"},
    };
    return cases;
}

class BixolonChecks : public ::testing::TestWithParam<BixolonChecksCase> {};

// Each refusal: its message and title, no command file, no command.
TEST_P(BixolonChecks, StopBeforeAnyFileOrCommand) {
    const BixolonChecksCase& c = GetParam();
    FiscalStation s;
    s.addInvoice();
    s.ownPrinter();
    // Runs last, since the edits need the records and files that the steps above create.
    c.setUp(s);
    // The calls in these tests that expect a message pass 1 as third argument; those that expect
    // none leave it out.
    const auto run = s.print(c.reference, c.kind, 1);
    // A refusal is a normal end for the user, so the exit status stays 0 and the message is the
    // only sign.
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_NE(run.transcript.find(messageLine(c.title, c.text)), std::string::npos) << run.transcript;
    // Not even the folder may be there, which shows that the check came before the first file was
    // prepared.
    EXPECT_FALSE(std::filesystem::exists(s.station.workdir().path() / "DOCUMENTOS")) << c.name;
    EXPECT_TRUE(s.commands().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BixolonChecks, ::testing::ValuesIn(bixolonChecksCases()),
                         [](const ::testing::TestParamInfo<BixolonChecksCase>& named) {
                             // The case names contain blanks, which gtest does not accept in test
                             // names.
                             return ostrel::testing::caseName(named.param.name);
                         });

TEST_F(BixolonPrint, AMissingPrinterIsSaidAndTheJobGoesOnWithABlankRecord) {
    addInvoice();
    ownPrinter();
    // Gives desk 03 the printer code 099, which has no record.
    edit("CAJAS", "03", 150, "099");
    const auto run = print("0300000001", "1", 1);
    EXPECT_NE(run.transcript.find(messageLine("QV - frmImprimirBixolon", "Impresora asignada a caja no existe!")),
              std::string::npos);
    // The blank record: its heading markers stay text, its amount width gives
    // the offset 4, so the same item commands.
    const std::string fac = document("03-00000001.FAC");
    EXPECT_TRUE(fac.starts_with("|001RESTAURANTE")) << fac;
    const std::string expected = golden("03-00000001.FAC");
    // Compared from the first line break on: the first line differs by its marker and was checked
    // above, the rest must equal the usual file.
    EXPECT_EQ(fac.substr(fac.find("\r\n")), expected.substr(expected.find("\r\n")));
    // As many commands as in a normal print, so the message did not cut the job short.
    EXPECT_EQ(commands().size(), 5u);
}

// What the printer's status file answers after the document, and the message.
struct ReadBackCase {
    const char* name;
    std::string scenario;
    const char* text;
};

void PrintTo(const ReadBackCase& c, std::ostream* os) { *os << c.name; }

// In the prepared status line the number stands behind S1 and 19 further characters, eight digits
// long. 0000007X breaks the digits rule at its last character; 00000077 is well formed but already
// held by document 0300000002.
const ReadBackCase kReadBacks[] = {
    {"no answer", "SIN RESPUESTA\r\n", "No se obtuvo el número fiscal del documento 03-00000001!"},
    {"empty answer", "RESPUESTA VACIA\r\n", "No se obtuvo el número fiscal del documento 03-00000001!"},
    {"number not digits", "LINEA S1" + std::string(19, '0') + "0000007X\r\n",
     "No se obtuvo el número fiscal del documento 03-00000001!"},
    {"number taken", "RECHAZA\r\nLINEA S1" + std::string(19, '0') + "00000077\r\n",
     "Número fiscal 00000077 ya asignado al documento 03-00000002, revise la impresora fiscal!"},
};

// Takes the parameter through WithParamInterface, because the test class already comes from
// BixolonPrint and needs its station helpers.
class BixolonReadBack : public BixolonPrint, public ::testing::WithParamInterface<ReadBackCase> {};

TEST_P(BixolonReadBack, WithoutAFreshNumberOrWithANumberTakenLeavesTheHeader) {
    const ReadBackCase& c = GetParam();
    addInvoice();
    addInvoice("0300000002");
    const auto printer = ownPrinter();
    const std::string before = *station.find("FACTURAS-T", "0300000001");
    // 0300000002 holds the number 77 of the printer whose serial is blank.
    edit("FACTURAS-T", "0300000002", 88, "00000077");
    // The stream is a temporary, closed at the end of this statement, so the scenario is complete
    // on disk before the print starts. Binary mode keeps the line ends as written.
    std::ofstream(printer / "ESCENARIO.TXT", std::ios::binary) << c.scenario;
    const auto run = print("0300000001", "1", 1);
    EXPECT_NE(run.transcript.find(messageLine("QV", c.text)), std::string::npos) << run.transcript;
    // The whole record is compared, so neither a number nor any other field may have been written.
    EXPECT_EQ(*station.find("FACTURAS-T", "0300000001"), before);
}

INSTANTIATE_TEST_SUITE_P(BixolonPrint, BixolonReadBack, ::testing::ValuesIn(kReadBacks), ostrel::testing::CaseNamer());

}  // namespace

namespace {

// The desk's switch at byte 246 asks for the relay and the constructor's argument names the fiscal
// station. The same switch without that name is the refusal case above.
TEST(BixolonRelay, ADeskSharingThePrinterSendsEverythingThroughTheFiscalStation) {
    FiscalStation s("FISC01");
    s.addInvoice();
    s.edit("CAJAS", "03", 246, "1");
    const auto run = s.print("0300000001");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    // The same five steps as with an own printer: what is meant for the printer is handed to
    // FISC01, while the batch files run without the prefix.
    EXPECT_EQ(s.commands(), (std::vector<std::string>{
                                "CLIENT FISC01 #SendFileCmd(DOCUMENTOS\\03-00000001.FAC) > x.lst",
                                "CLIENT FISC01 #SendFileCmd(DOCUMENTOS\\03-00000001.PAG) > x.lst",
                                "DELS1.BAT",
                                "CLIENT FISC01 #UploadStatusCmd(S1) > x.lst",
                                "BUSCARS1.BAT",
                            }));
    EXPECT_EQ(s.journal("FISC01"), FiscalStation::golden("invoice_journal.txt"));
    // Printed elsewhere, yet the number must come back into this station's header.
    EXPECT_EQ(s.station.find("FACTURAS-T", "0300000001")->substr(88, 8), "00000001");
    // This station has no printer of its own: only the relayed answer.
    EXPECT_FALSE(std::filesystem::exists(s.printerOf(s.station.workdir().station()) / "DIARIO.TXT"));
}

}  // namespace

namespace {

TEST_F(BixolonPrint, ADocumentOfAClosedDeskIsReadFromTheHistoryAndNumberedThere) {
    addInvoice();
    ownPrinter();
    std::string header = *station.find("FACTURAS-T", "0300000001");
    // Byte 0 is the status and the ten after it are the id, so the replacement makes a new
    // document and leaves the rest of the record alone.
    header.replace(1, 10, "0300000005");
    station.put("HISTORICO-T", header);
    // The lines must get the new id too, since they are found by the document id followed by the
    // line number.
    for (const char* n : {"001", "002"}) {
        std::string line = *station.find("FACTURAS-R", std::string("0300000001") + n);
        line.replace(1, 10, "0300000005");
        station.put("HISTORICO-R", line);
    }
    ASSERT_EQ(print("0300000005").exitStatus, 0);
    const std::string fac = document("03-00000005.FAC");
    EXPECT_NE(fac.find("\r\n!000000300000002000HAMBURGUESA CLASICA"), std::string::npos) << fac;
    // The number goes to the file the header was read from, and the check below makes sure that no
    // copy appears among the open desks' documents.
    EXPECT_EQ(station.find("HISTORICO-T", "0300000005")->substr(88, 8), "00000001");
    EXPECT_FALSE(station.find("FACTURAS-T", "0300000005"));
}

}  // namespace
