// The PP9 and DT 230 fiscal drivers over the demo's fiscal desk 03, opened by
// the test caller with the fiscal printer stand-in answering in process:
// their command files byte for byte, their send lines, the "DT" templates of
// a credit note, and where the two families part from each other and from
// the Bixolon driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/forms/fiscal/fiscal_fixture.h"
#include "tests/support/case_name.h"

namespace {

using ostrel::testing::FiscalStation;
using ostrel::testing::messageLine;

// One row for each driver under test. The tests read from here what differs between the two
// families in commands, golden names and titles, so a new family needs its own row and its own
// golden files.
struct Family {
    const char* form;
    const char* tag;      // golden files' prefix
    const char* program;  // before a send's command
    const char* gap;      // between the relay's "#" and the command
    const char* title;    // the form's own name in its titles
};

// The trailing blanks of the program field are part of the expected command: five for PP9, four
// for DT230. The array must outlive the tests, since FamilyRefusal keeps pointers to its rows.
const Family kFamilies[] = {
    {"frmImprimirPP9", "pp9", "BIXOLON.EXE     ", " ", "PP9"},
    {"frmImprimirDT230", "dt230", "BIXOLON.EXE    ", "", "DT230"},
};

// Desk 03's footer closing with the code both families fill.
void closeWith75(FiscalStation& s) {
    // Replaces the whole footer file, so it has to run before the print that reads it.
    s.writeTemplate("PIEPAGINA03.TXT", {"@090A15", "@091A15", "@092A15", "@093A15", "@094A15", "@095A15", "@075A03",
                                        "TOTAL @033N14", "PAGOS @071A20"});
}

// Compares the whole text, line ends included. A missing file reads as an empty string, so a
// document that was never written fails against a golden that has content.
void expectGolden(const std::string& actual, const std::string& name) {
    EXPECT_EQ(actual, FiscalStation::golden(name)) << name;
}

// The five commands of a direct print, in the order they must be logged. Only the two sends carry
// the family's blanks; the status command has a single blank on both. For DT230 and "NCR" the
// first is "BIXOLON.EXE    SendFileCmd(DOCUMENTOS\03-00000001.NCR) > x.lst".
std::vector<std::string> sends(const Family& f, const char* extension) {
    const std::string file = std::string("SendFileCmd(DOCUMENTOS\\03-00000001.") + extension + ") > x.lst";
    return {f.program + file, f.program + std::string("SendFileCmd(DOCUMENTOS\\03-00000001.PAG) > x.lst"), "DELS1.BAT",
            "BIXOLON.EXE UploadStatusCmd(S1) > x.lst", "BUSCARS1.BAT"};
}

// GoogleTest finds this through the argument's namespace, so it has to stay beside Family. Without
// it a failing case would be shown as raw bytes.
void PrintTo(const Family& f, std::ostream* os) { *os << f.form; }

// Each test runs on either family.
class FiscalFamily : public ::testing::TestWithParam<Family> {};

// Tests of this fixture written further down are run as well, because GoogleTest expands the
// parameters only after all static registration is done.
INSTANTIATE_TEST_SUITE_P(FiscalFamilies, FiscalFamily, ::testing::ValuesIn(kFamilies), ostrel::testing::CaseNamer());

// The good path of an invoice. No answers are scripted, so the transcript must hold no message at
// all, and the printer's number must end up in bytes 88 to 95 of the header record.
TEST_P(FiscalFamily, InvoiceIsSentInTheFamilysLinesAndGetsThePrintersNumber) {
    const Family& f = GetParam();
    FiscalStation s;
    s.driver = f.form;
    s.addInvoice();
    s.ownPrinter();
    closeWith75(s);
    const auto run = s.print("0300000001");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(run.transcript.find("message "), std::string::npos) << run.transcript;
    expectGolden(s.document("03-00000001.FAC"), std::string(f.tag) + "-03-00000001.FAC");
    expectGolden(s.document("03-00000001.PAG"), std::string(f.tag) + "-03-00000001.PAG");
    EXPECT_EQ(s.commands(), sends(f, "FAC"));
    EXPECT_EQ(s.station.find("FACTURAS-T", "0300000001")->substr(88, 8), "00000001");
    EXPECT_NE(s.journal(s.station.workdir().station()).find("cerrado FACTURA 00000001"), std::string::npos);
}

TEST_P(FiscalFamily, CreditNoteTakesTheDTTemplatesWithFiveHeadingLinesAndKeepsItsHeader) {
    const Family& f = GetParam();
    FiscalStation s;
    s.driver = f.form;
    s.addInvoice();
    s.ownPrinter();
    // Taken after addInvoice and before the print, so that the last check compares the header from
    // just before the credit note with the one after it.
    const std::string before = *s.station.find("FACTURAS-T", "0300000001");
    const auto run = s.print("0300000001", "2");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    expectGolden(s.document("03-00000001.NCR"), std::string(f.tag) + "-03-00000001.NCR");
    // The payment file has the same name on disk for an invoice and a credit note, so its golden
    // needs the extra -NCR to stay apart from the invoice's.
    expectGolden(s.document("03-00000001.PAG"), std::string(f.tag) + "-03-00000001-NCR.PAG");
    EXPECT_EQ(s.commands(), sends(f, "NCR"));
    EXPECT_NE(s.journal(s.station.workdir().station()).find("cerrado NOTA 00000001"), std::string::npos);
    EXPECT_EQ(*s.station.find("FACTURAS-T", "0300000001"), before);
}

TEST_P(FiscalFamily, RelayedSendsKeepEachFamilysLine) {
    const Family& f = GetParam();
    // FISC01 is the station that owns the printer in this test. That is why ownPrinter is not
    // called and the journal is read from FISC01's folder.
    FiscalStation s("FISC01");
    s.driver = f.form;
    s.addInvoice();
    // Among the tests on both families only this one sets byte 246 of the desk's record; together
    // with the named fiscal station it gives CLIENT lines in place of the BIXOLON.EXE ones.
    s.edit("CAJAS", "03", 246, "1");
    ASSERT_EQ(s.print("0300000001").exitStatus, 0);
    // PP9 gives "CLIENT FISC01 # SendFileCmd(" and DT230 "CLIENT FISC01 #SendFileCmd(", with no
    // blank after the sign.
    const std::string prefix = std::string("CLIENT FISC01 #") + f.gap;
    const auto lines = s.commands();
    // Stops the test before the two indexed reads below when fewer lines were logged. Later lines
    // are left unchecked.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], prefix + "SendFileCmd(DOCUMENTOS\\03-00000001.FAC) > x.lst");
    EXPECT_EQ(lines[1], prefix + "SendFileCmd(DOCUMENTOS\\03-00000001.PAG) > x.lst");
    EXPECT_NE(s.journal("FISC01").find("cerrado FACTURA 00000001"), std::string::npos) << s.journal("FISC01");
    EXPECT_EQ(s.station.find("FACTURAS-T", "0300000001")->substr(88, 8), "00000001");
}

// The desk's service switch and the printer's amount width, on each driver.
struct ServiceSwitchAndPriceStartCase {
    const char* form;
    const char* deskSwitch;   // CAJAS 255
    const char* amountWidth;  // IMPRESORAS 1138
    // Whether the word SERVICIO must appear in the command file.
    bool service;
    // The start of the item's line, not all of it: the digits and then the description.
    const char* firstItem;
};
// Switch "1" drops the service on PP9 and DT230 but not on Bixolon, and "0" keeps it on DT230.
// Each row has 18 digits, and the width moves the 3: it is the eighth digit on DT230 at width 11
// and the ninth at width 12. On PP9 at width 11 it is the seventh, as on Bixolon with a blank
// width.
const ServiceSwitchAndPriceStartCase kServiceSwitchAndPriceStartCases[] = {
    {"frmImprimirPP9", "1", "11", false, "!000000300000002000HAMBURGUESA"},
    {"frmImprimirDT230", "1", "11", false, "!000000030000002000HAMBURGUESA"},
    {"frmImprimirDT230", "0", "12", true, "!000000003000002000HAMBURGUESA"},
    {"frmImprimirBixolon", "1", "  ", true, "!000000300000002000HAMBURGUESA"},
};

// A width of blanks would be invisible in the case's description, so it is written out as a word.
void PrintTo(const ServiceSwitchAndPriceStartCase& c, std::ostream* os) {
    *os << c.form << " switch " << c.deskSwitch << " width " << (*c.amountWidth == ' ' ? "blank" : c.amountWidth);
}

class ServiceSwitchAndPriceStart : public ::testing::TestWithParam<ServiceSwitchAndPriceStartCase> {};

TEST_P(ServiceSwitchAndPriceStart, FollowTheFamily) {
    const ServiceSwitchAndPriceStartCase& c = GetParam();
    FiscalStation s;
    s.driver = c.form;
    s.addInvoice();
    s.ownPrinter();
    s.edit("CAJAS", "03", 255, c.deskSwitch);
    // edit overwrites as many bytes as it is given, so a blank width must be two spaces; an empty
    // string would leave the record as it was.
    s.edit("IMPRESORAS", "010", 1138, c.amountWidth);
    ASSERT_EQ(s.print("0300000001").exitStatus, 0);
    const std::string fac = s.document("03-00000001.FAC");
    // The leading line end ties the match to the start of a line, so the same digits further along
    // a line do not count.
    EXPECT_NE(fac.find("\r\n" + std::string(c.firstItem)), std::string::npos) << fac;
    EXPECT_EQ(fac.find("SERVICIO") != std::string::npos, c.service) << fac;
}

INSTANTIATE_TEST_SUITE_P(FiscalFamilies, ServiceSwitchAndPriceStart,
                         ::testing::ValuesIn(kServiceSwitchAndPriceStartCases), ostrel::testing::CaseNamer());

// A check made on each family.
struct FamilyCheck {
    const char* name;
    const char* reference;
    const char* kind;
    // Runs after the invoice and the printer folder are in place and before the print, so it can
    // spoil one thing in a station that is otherwise complete.
    std::function<void(FiscalStation&)> setUp;
    // A plain function pointer, so the lambdas given here cannot capture. The family is passed in
    // because some titles contain its name.
    std::string (*title)(const Family&);
    const char* text;
};

// The check is held by value because the list it comes from is local to familyRefusals, while the
// family points into the static array.
struct FamilyRefusal {
    const Family* family;
    FamilyCheck check;
};

void PrintTo(const FamilyRefusal& r, std::ostream* os) { *os << r.family->form << ": " << r.check.name; }

// Pairs each family with each check, 2 by 6, giving 12 cases. The loop takes the family by
// reference, so the stored address is that of the array's own row.
std::vector<FamilyRefusal> familyRefusals() {
    const auto qv = [](const Family&) { return std::string("QV"); };
    // Texts are matched as the transcript writes them, which is why the template's path has two
    // backslash characters there. For PP9 the first title becomes "FrmImprimirPP9 - ImprimirPP9".
    // The template case needs kind "2", as it concerns a credit note.
    const FamilyCheck cases[] = {
        {"reference not ten digits", "03000001", "1", [](FiscalStation&) {},
         [](const Family& f) { return "FrmImprimir" + std::string(f.title) + " - Imprimir" + f.title; },
         "Documento no existe!"},
        {"desk missing", "7700000001", "1", [](FiscalStation&) {},
         [](const Family& f) { return "QV - frmImprimir" + std::string(f.title); }, "Caja no existe!"},
        {"document missing", "0300000009", "1", [](FiscalStation&) {},
         [](const Family& f) { return "FrmImprimir" + std::string(f.title) + " - Imprimir" + f.title; },
         "Documento no existe!"},
        {"credit note template missing", "0300000001", "2",
         [](FiscalStation& s) { std::filesystem::remove(s.station.workdir().path() / "DATA" / "ENCABEZADDT.TXT"); }, qv,
         "Formato DATA\\\\ENCABEZADDT.TXT no existe o está dañado!"},
        {"no item template line", "0300000001", "1", [](FiscalStation& s) { s.edit("CAJAS", "03", 157, "00"); }, qv,
         "Tamaños del documento inválidos!"},
        {"fiscal kind", "0300000001", "0", [](FiscalStation&) {}, qv, "Tipo de documento fiscal inválido!"},
    };
    std::vector<FamilyRefusal> out;
    for (const Family& f : kFamilies)
        for (const FamilyCheck& c : cases) out.push_back({&f, c});
    return out;
}

class FamilyRefusals : public ::testing::TestWithParam<FamilyRefusal> {};

// Each check with the family's titles: no command file, no command.
TEST_P(FamilyRefusals, CarryTheFamilysTitles) {
    const Family& f = *GetParam().family;
    const FamilyCheck& c = GetParam().check;
    FiscalStation s;
    s.driver = f.form;
    s.addInvoice();
    s.ownPrinter();
    c.setUp(s);
    // One OK is scripted for the refusal's message box. A refusal still ends the run with status
    // 0, so the message is what tells it from a good print.
    const auto run = s.print(c.reference, c.kind, 1);
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_NE(run.transcript.find(messageLine(c.title(f), c.text)), std::string::npos) << run.transcript;
    // The folder itself must be absent, which rules out a command file of whatever name.
    EXPECT_FALSE(std::filesystem::exists(s.station.workdir().path() / "DOCUMENTOS"));
    EXPECT_TRUE(s.commands().empty());
}

INSTANTIATE_TEST_SUITE_P(Checks, FamilyRefusals, ::testing::ValuesIn(familyRefusals()),
                         [](const ::testing::TestParamInfo<FamilyRefusal>& named) {
                             // Both families share the check names and GoogleTest wants unique
                             // test names, so the family's title goes in front.
                             return std::string(named.param.family->title) + "_" +
                                    ostrel::testing::caseName(named.param.check.name);
                         });

// An unknown printer is reported but does not stop the print: the message is answered and the same
// number of commands is logged as in a good run. The title is matched with its own spelling,
// fmImprimir.
TEST_P(FiscalFamily, AMissingPrinterIsSaidUnderThePrintersTitle) {
    const Family& f = GetParam();
    FiscalStation s;
    s.driver = f.form;
    s.addInvoice();
    s.ownPrinter();
    s.edit("CAJAS", "03", 150, "099");
    const auto run = s.print("0300000001", "1", 1);
    EXPECT_NE(run.transcript.find(
                  messageLine("QV - fmImprimir" + std::string(f.title), "Impresora asignada a caja no existe!")),
              std::string::npos)
        << run.transcript;
    EXPECT_EQ(s.commands().size(), 5u);
}

}  // namespace
