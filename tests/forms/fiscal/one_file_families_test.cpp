// The Epson, BMC and Bematech fiscal drivers over the demo's fiscal desk 03,
// opened by name through the test caller with the fiscal printer stand-in
// answering in process: each family's command file byte for byte, its
// command line, its credit note, the stand-in's journal, and the refusals
// that leave no file and start nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/common/fiscal/fiscal_job.h"
#include "platform/forms/context.h"
#include "platform/log/log.h"
#include "records/items/startup.h"
#include "tests/forms/fiscal/fiscal_fixture.h"
#include "tests/support/case_name.h"
#include "tools/standins/fiscal_printer.h"

namespace {

namespace fs = std::filesystem;
using ostrel::testing::FiscalStation;
using ostrel::testing::messageLine;

// The helpers and checks compare these names as std::string and not by pointer.
// TwoJobsInOneRunShareNothing spells the Epson name out in its script, so a changed name has to be
// changed there too.
constexpr const char* kEpson = "frmImprimirEpson";
constexpr const char* kBmc = "frmImprimirBmc";
constexpr const char* kBematech = "frmImprimirBematech";

// Templates that print every value each family fills.
void epsonTemplates(FiscalStation& s) {
    s.writeTemplate("ENCABEZAD03.TXT",
                    {"|001@004A30 @042A12 @003A01", "@011A11 @002A10 @035A08 @005A04 @006A10 @008A12",
                     "@080A30 @081A08 @082A08 @083A05"});
    s.writeTemplate("RENGLONES03.TXT", {"@102A06 @103A20 @104A07 @105A10 @108A04", "@106N12 @107N12 @109N06"});
    s.writeTemplate("PIEPAGINA03.TXT", {"@031A15 @032A10 @033A15 @043A15 @030A15",
                                        "@045A15 @046A15 @049A15 @048A02 @044A02", "@050A12 @051A20 @054A12 @056A30"});
}

// The company's name split at 4 (REG-EMP-PAR 832).
void bmcTemplates(FiscalStation& s) {
    std::string company(s.station.item(records::items::kRegEmpPar).view());
    // Two characters replace two, so the record keeps its length and the fields after 832 stay at
    // their offsets. The view is copied into a string first because the change needs a buffer of
    // its own, which is then set back whole.
    company.replace(832, 2, "04");
    s.station.item(records::items::kRegEmpPar).set(company);
    s.writeTemplate("ENCABEZAD03.TXT",
                    {"|001@004A30", "@011A11 @002A10 @035A08", "@005A04 @006A10 @008A12", "CUARTA LINEA @001A12"});
    s.writeTemplate("RENGLONES03.TXT", {"@101A48", "@102A06 @104N05 @105N10 @108N10 @109N06"});
    s.writeTemplate("PIEPAGINA03.TXT",
                    {"@031A15 @033A15", "@049A15 @082A15", "@050A12 @076A10 @077A10", "@056A20 @057A20"});
}

// Writes two sets: the desk's own "03" files and the "BM" files for credit notes. The BM set
// differs from the other in its first heading line alone, so a command file that begins with "NOTA
// DE CREDITO" shows which set the driver read.
void bematechTemplates(FiscalStation& s) {
    const std::vector<std::string> heading = {"|001@004A30", "@011A11 @084A02/@085A02/@086A02 @087A02:@088A02:@089A02",
                                              "@005A04 @006A10 @007A03 @008A10"};
    const std::vector<std::string> lines = {"@102A06 @103A20 @104A15 @105A14", "@106A18 @107A18 @108A18 @109A05"};
    const std::vector<std::string> footer = {"@031A18 @032A18 @033A13 @043A18", "@045A18 @046A18 @049A18 @070A10",
                                             "@050A12 @051A30 @030A15"};
    s.writeTemplate("ENCABEZAD03.TXT", heading);
    s.writeTemplate("RENGLONES03.TXT", lines);
    s.writeTemplate("PIEPAGINA03.TXT", footer);
    // Copied before the first line is changed, so the invoice heading already written stays as it
    // was and the two sets keep the same fields below that line.
    std::vector<std::string> note = heading;
    note[0] = "NOTA DE CREDITO |001";
    s.writeTemplate("ENCABEZADBM.TXT", note);
    s.writeTemplate("RENGLONESBM.TXT", lines);
    s.writeTemplate("PIEPAGINABM.TXT", footer);
}

// One row per driver, which lets the shared tests run over all three. The templates function is
// called last in prepare, once the desk, the printer and the folders are in place.
struct Family {
    const char* form;
    void (*templates)(FiscalStation&);
    // Joined into the expected message titles, as in "QV - frmImprimir" + "Epson", so its capitals
    // must match what the form shows.
    const char* title;  // the form's own name in its titles
};

// The order is relied on: the tests take 0 for Epson, 1 for BMC and 2 for Bematech. The refusal
// and start cases keep pointers and references into this array, which is why it has static
// storage.
const Family kFamilies[] = {
    {kEpson, epsonTemplates, "Epson"}, {kBmc, bmcTemplates, "Bmc"}, {kBematech, bematechTemplates, "Bematech"}};

// Desk 03 with three heading lines, two lines per item, three footer lines
// and two copies; its printer 010 with a folder and a heading of codes
// (escape, code 2, "!").
void prepare(FiscalStation& s, const Family& f) {
    // Selects the form that a later s.print opens. Tests call prepare first and make their own
    // edits after it, so that an edit breaks or changes one thing in a desk that would otherwise
    // print.
    s.driver = f.form;
    s.addInvoice();
    // These eight characters fill 155 to 162, and the next line rewrites 161, leaving "03020322",
    // so the two edits must keep their order. The copies are read from 161: the "no copies"
    // refusal puts a zero in that one character.
    s.edit("CAJAS", "03", 155, "03020302");
    s.edit("CAJAS", "03", 161, "2");
    // Padded to ten characters so that nothing of the folder name already in the record is left
    // behind it. The BMC refusal with a blank inside the folder writes the same ten positions.
    s.edit("IMPRESORAS", "010", 34, "BM03      ");
    // Decimal codes of three digits with a blank between them: 027 is the byte 0x1B, the one
    // OneFileMissingPrinter looks for to prove that a blank printer record sends no heading bytes.
    s.edit("IMPRESORAS", "010", 395, "027 002 033");
    // The Bematech driver does not create this folder: with it removed, the job ends in "Problemas
    // al grabar", as the "no monitor folder" refusal shows.
    fs::create_directories(s.station.workdir().path() / "BM03");
    fs::create_directories(s.printerOf("FISC01"));
    f.templates(s);
}

std::string file(const FiscalStation& s, const std::string& relative) {
    return s.file(s.station.workdir().path() / relative);
}

std::string monitorFile(const FiscalStation& s) { return file(s, "BM03/BEMAFI32.CMD"); }

// One pass of the Bematech monitor on the fiscal station's printer.
void drainMonitor(FiscalStation& s) {
    const auto& w = s.station.workdir();
    standins::fiscal::run({w.path(), w.path() / "STATIONS" / "FISC01", "FISC01", w.path() / "STATIONS"}, "MONITOR", {});
}

// Every line of a command file is `width` bytes and CR LF.
void expectWidth(const std::string& bytes, std::size_t width) {
    // Walks the text from one CR LF to the next: with a width of 200 the lines start at 0, 202,
    // 404 and so on. Widths are bytes, not letters. An empty text passes, as the loop never runs,
    // so the callers check the contents first.
    std::size_t from = 0;
    while (from < bytes.size()) {
        const auto end = bytes.find("\r\n", from);
        // Stops at a last line without CR LF. Going on would add 2 to npos, which wraps round to
        // 1, and the walk would start over without end. ASSERT leaves just this helper, so the
        // calling test continues with its next check.
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(end - from, width) << bytes.substr(from, end - from);
        from = end + 2;
    }
}

TEST(OneFileFamilies, EpsonInvoiceIsOneFileOf200CharacterLinesStartedWithTheStation) {
    FiscalStation s("FISC01");
    prepare(s, kFamilies[0]);
    // The reference is the desk's two digits and the document's eight, which become the file name
    // 03-00000001. Without a second argument the kind is an invoice and the file ends in .FAC;
    // kind "2" gives a credit note and .NCR.
    const auto run = s.print("0300000001");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    // Exit status 0 does not prove that the job was printed, since a refused job ends with 0 as
    // well. The absence of a message line in the transcript is what tells the two apart.
    EXPECT_EQ(run.transcript.find("message "), std::string::npos) << run.transcript;
    const std::string fac = s.document("03-00000001.FAC");
    EXPECT_EQ(fac, FiscalStation::golden("epson-03-00000001.FAC"));
    expectWidth(fac, 200);
    EXPECT_EQ(s.commands(), std::vector<std::string>{"FISCAL.EXE FISC01 DOCUMENTOS\\03-00000001.FAC"});
    EXPECT_EQ(s.station.commands().commands().at(0).mode, platform::run::RunMode::Start);
    const std::string journal = s.journal("FISC01");
    // The count agrees with the sizes set by prepare: three heading lines, three footer lines and
    // two item blocks of two lines make 10.
    EXPECT_NE(journal.find("FISCAL.EXE DOCUMENTOS\\03-00000001.FAC recibido 10 líneas"), std::string::npos) << journal;
    EXPECT_EQ(journal.find("ancho"), std::string::npos) << journal;
    // The relayed job in relay_hold_test sends a .PAG file after the .FAC; this family must put
    // everything into the one file.
    EXPECT_FALSE(fs::exists(s.station.workdir().path() / "DOCUMENTOS" / "03-00000001.PAG"));
}

TEST(OneFileFamilies, EpsonCreditNoteCarriesThePrintersNameAndTheDocumentsDateAndTime) {
    FiscalStation s("FISC01");
    prepare(s, kFamilies[0]);
    // The Epson credit note is made from the same "03" templates as the invoice, as prepare writes
    // no other set for this family. What changes is the contents, held by the golden file, and the
    // extension in the command line.
    ASSERT_EQ(s.print("0300000001", "2").exitStatus, 0);
    const std::string ncr = s.document("03-00000001.NCR");
    EXPECT_EQ(ncr, FiscalStation::golden("epson-03-00000001.NCR"));
    EXPECT_EQ(s.commands(), std::vector<std::string>{"FISCAL.EXE FISC01 DOCUMENTOS\\03-00000001.NCR"});
}

TEST(OneFileFamilies, BmcInvoiceIsOneFileOf42CharacterLinesWithTheServiceItem) {
    FiscalStation s("FISC01");
    prepare(s, kFamilies[1]);
    const auto run = s.print("0300000001");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(run.transcript.find("message "), std::string::npos) << run.transcript;
    const std::string fac = s.document("03-00000001.FAC");
    EXPECT_EQ(fac, FiscalStation::golden("bmc-03-00000001.FAC"));
    expectWidth(fac, 42);
    // The leading CR LF pins the service item to the start of a line; the same digits in the
    // middle of another line would not match.
    EXPECT_NE(fac.find("\r\n0000000070000001000SERVICIO"), std::string::npos) << fac;
    // The blanks are part of what is compared: the station name and the blanks after it take 13
    // characters, 6 and 7, before the path. The printer's folder comes last, with its padding
    // gone.
    EXPECT_EQ(s.commands(), std::vector<std::string>{"BMC.EXE FISC01       DOCUMENTOS\\03-00000001.FAC BM03"});
    // Two lines more than the Epson file has for the same invoice and the same desk sizes, which
    // is what one more item block of two lines adds: 3 + 3 x 2 + 3 = 12.
    EXPECT_NE(s.journal("FISC01").find("BMC.EXE DOCUMENTOS\\03-00000001.FAC recibido 12 líneas"), std::string::npos)
        << s.journal("FISC01");
}

TEST(OneFileFamilies, BmcCreditNotePutsADLineOverTheFirstHeadingLineAndKeepsTheMarkers) {
    FiscalStation s("FISC01");
    prepare(s, kFamilies[1]);
    ASSERT_EQ(s.print("0300000001", "2").exitStatus, 0);
    const std::string ncr = s.document("03-00000001.NCR");
    EXPECT_EQ(ncr, FiscalStation::golden("bmc-03-00000001.NCR"));
    // The first 44 bytes are one full line: "D", 41 blanks to reach the width of 42, and CR LF.
    EXPECT_EQ(ncr.substr(0, 44), "D" + std::string(41, ' ') + "\r\n");
    // The desk is set to three heading lines and the template holds four. The credit note carries
    // the text of the fourth as well, so the added D line does not push a template line out.
    EXPECT_NE(ncr.find("CUARTA LINEA"), std::string::npos);
}

// A split out of 1 to 50 splits at 40, and the station's company record
// reads 40 from then on; the company file is not touched.
class BmcNameSplitOutOfRange : public ::testing::TestWithParam<const char*> {};

TEST_P(BmcNameSplitOutOfRange, IsFortyInTheSharedRecord) {
    const char* setting = GetParam();
    FiscalStation s("FISC01");
    prepare(s, kFamilies[1]);
    // The name has 41 letters in a field of 50, so a split at 40 leaves one letter for the second
    // part, the lone N after the blank expected below. Used as they stand, 00 would leave the
    // first part empty and 75 the second.
    s.edit("CLIENTES", "V12345678", 13, std::string(41, 'N') + std::string(9, ' '));
    auto companyItem = s.station.item(records::items::kRegEmpPar);
    std::string company(companyItem.view());
    company.replace(832, 2, setting);
    companyItem.set(company);
    // Copied before the job runs, so the comparison at the end is against the record as it was and
    // not against one the job may have written.
    const std::string onFile = *s.station.find("EMPRESAS", "1");
    ASSERT_EQ(s.print("0300000001").exitStatus, 0);
    EXPECT_NE(s.document("03-00000001.FAC").find("V12345678    NNNNNNNNNN N"), std::string::npos)
        << s.document("03-00000001.FAC");
    EXPECT_EQ(std::string(s.station.item(records::items::kRegEmpPar).view()).substr(832, 2), "40");
    EXPECT_EQ(*s.station.find("EMPRESAS", "1"), onFile);
}

// One value below the range and one above it. The digits go into the test names as they are,
// Split00 and Split75, which GoogleTest accepts because they hold letters and digits alone.
INSTANTIATE_TEST_SUITE_P(OneFileFamilies, BmcNameSplitOutOfRange, ::testing::Values("00", "75"),
                         [](const ::testing::TestParamInfo<const char*>& named) {
                             return std::string("Split") + named.param;
                         });

TEST(OneFileFamilies, BmcRelayGoesByTheDesksSwitchOnlyAndNamesTheStationTwice) {
    FiscalStation s("FISC01");
    prepare(s, kFamilies[1]);
    // Character 246 of the desk's record is the switch that sends its fiscal jobs through the
    // relay.
    s.edit("CAJAS", "03", 246, "1");
    ASSERT_EQ(s.print("0300000001").exitStatus, 0);
    EXPECT_EQ(s.commands(), std::vector<std::string>{"CLIENT FISC01 FISC01#DOCUMENTOS\\03-00000001.FAC BM03"});
    // The command started was CLIENT, yet the journal names BMC.EXE: the relayed job still has to
    // reach the printer as the same program with the same file.
    EXPECT_NE(s.journal("FISC01").find("BMC.EXE DOCUMENTOS\\03-00000001.FAC recibido"), std::string::npos)
        << s.journal("FISC01");

    // The company's per-station switch does not bring the BMC relay.
    FiscalStation t("FISC01");
    prepare(t, kFamilies[1]);
    std::string company = *t.station.find("EMPRESAS", "1");
    // Set in the shared company record while the desk's switch stays as prepare left it, so a
    // CLIENT command here could come from the company's switch alone.
    company[786] = '1';
    t.station.item(records::items::kRegEmpPar).set(company);
    ASSERT_EQ(t.print("0300000001").exitStatus, 0);
    // rfind with position 0 looks at the start of the string and nowhere else, so this is a prefix
    // test.
    EXPECT_EQ(t.commands().at(0).rfind("BMC.EXE ", 0), 0u) << t.commands().at(0);
}

TEST(OneFileFamilies, BematechInvoiceIsTheDesksMonitorFileThatTheMonitorTakes) {
    FiscalStation s("FISC01");
    prepare(s, kFamilies[2]);
    const auto run = s.print("0300000001");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(run.transcript.find("message "), std::string::npos) << run.transcript;
    const std::string cmd = monitorFile(s);
    EXPECT_EQ(cmd, FiscalStation::golden("bematech-BEMAFI32.CMD"));
    expectWidth(cmd, 250);
    // This family hands its job over by leaving the file in the folder. It starts no program and
    // does not make the DOCUMENTOS folder the other two use.
    EXPECT_TRUE(s.commands().empty());
    EXPECT_FALSE(fs::exists(s.station.workdir().path() / "DOCUMENTOS"));
    drainMonitor(s);
    // The monitor must remove the file it took, because the driver treats one still lying there as
    // a busy printer.
    EXPECT_FALSE(fs::exists(s.station.workdir().path() / "BM03" / "BEMAFI32.CMD"));
    EXPECT_NE(s.journal("FISC01").find("MONITOR BM03\\BEMAFI32.CMD recibido 12 líneas"), std::string::npos)
        << s.journal("FISC01");
}

TEST(OneFileFamilies, BematechCreditNoteTakesTheBMTemplatesIntoTheSameFolder) {
    FiscalStation s("FISC01");
    prepare(s, kFamilies[2]);
    ASSERT_EQ(s.print("0300000001", "2").exitStatus, 0);
    const std::string cmd = monitorFile(s);
    EXPECT_EQ(cmd.rfind("NOTA DE CREDITO ", 0), 0u) << cmd;
    expectWidth(cmd, 250);
}

// A file the monitor has not taken yet is waited for, then left as it is.
TEST(OneFileFamilies, BematechWaitsForTheMonitorAndLeavesAWaitingFileUntouched) {
    FiscalStation s("FISC01");
    prepare(s, kFamilies[2]);
    // Sets the wait for the monitor to 200 ms. The context is given its address, so the object has
    // to live until the last print of the test.
    forms::common::FiscalHandoffWait wait{std::chrono::milliseconds(200)};
    s.station.context().provide(&wait);
    // The temporary stream closes at the end of this statement, so the waiting file is complete on
    // disk before the job looks for it.
    std::ofstream(s.station.workdir().path() / "BM03" / "BEMAFI32.CMD", std::ios::binary) << "ANTERIOR\r\n";
    const auto started = std::chrono::steady_clock::now();
    const auto run = s.print("0300000001", "1", 1);
    // A lower bound alone: it proves that the driver waited, while a slow machine may take longer
    // without failing the test.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200));
    // The transcript writes a backslash as two, hence four in this literal; the journal has one,
    // hence two in the checks against it.
    EXPECT_NE(
        run.transcript.find(messageLine("QV", "Impresora fiscal ocupada: BM03\\\\BEMAFI32.CMD aún no fue tomado!")),
        std::string::npos)
        << run.transcript;
    EXPECT_EQ(monitorFile(s), "ANTERIOR\r\n");

    drainMonitor(s);
    // The same document prints once the file is taken, so the failed attempt left nothing behind
    // that holds it back.
    ASSERT_EQ(s.print("0300000001").exitStatus, 0);
    EXPECT_EQ(monitorFile(s), FiscalStation::golden("bematech-BEMAFI32.CMD"));
}

// A credit note, then an invoice of the same document in the same run: the
// invoice's file is the one a run of its own writes (nothing of the credit
// note's entries 80 to 83 carries over).
TEST(OneFileFamilies, TwoJobsInOneRunShareNothing) {
    FiscalStation s("FISC01");
    prepare(s, kFamilies[0]);
    // Written out as a script because both jobs must share one run of the caller. The kind is
    // cleared before the second is typed, so the field holds "1" alone when btnFiscal is clicked
    // again.
    const auto run = s.station.run(
        "clock 20261214 12000000\ntype txtReferencia 0300000001\ntype txtForma frmImprimirEpson\n"
        "type txtTipo 2\nclick btnFiscal\nclear txtTipo\ntype txtTipo 1\nclick btnFiscal\nclick btnSalir\n",
        s.caller.module());
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(s.document("03-00000001.NCR"), FiscalStation::golden("epson-03-00000001.NCR"));
    EXPECT_EQ(s.document("03-00000001.FAC"), FiscalStation::golden("epson-03-00000001.FAC"));
}

// Each check with the family's titles: no command file, no command.
struct Refusal {
    // One way for a job to be refused. Title and text are functions of the family because several
    // of them carry the form's name.
    const char* name;
    const char* form;  // nullptr: every family
    const char* reference;
    const char* kind;
    // Runs after prepare and before the job, so it spoils one setting of a desk that is ready to
    // print.
    std::function<void(FiscalStation&)> setUp;
    std::function<std::string(const Family&)> title;
    std::function<std::string(const Family&)> text;
};

// A check on one family.
struct FamilyRefusal {
    // Points into kFamilies, which outlives the tests, while the refusal is a copy, since the
    // table it comes from is local to familyRefusals.
    const Family* family;
    Refusal refusal;
};

// GoogleTest finds this by the argument's type and uses it in failure output; without it the
// parameter would show as raw bytes.
void PrintTo(const FamilyRefusal& r, std::ostream* os) { *os << r.family->form << ": " << r.refusal.name; }

// Every check that applies to each family.
std::vector<FamilyRefusal> familyRefusals() {
    const auto qv = [](const Family&) { return std::string("QV"); };
    // The inner function keeps the bare pointer. That holds because its callers pass string
    // literals, which last for the whole program.
    const auto said = [](const char* text) { return [text](const Family&) { return std::string(text); }; };
    const auto documentTitle = [](const Family& f) {
        return "FrmImprimir" + std::string(f.title) + " - Imprimir" + f.title;
    };
    // Bematech adds its form name to this text. A reference that is too short gets the same answer
    // as a document that is not on file, so both rows use it.
    const auto missing = [](const Family& f) {
        return std::string(f.form) == kBematech ? std::string("Documento no existe (FrmImprimirBematech)!")
                                                : std::string("Documento no existe!");
    };
    const auto none = [](FiscalStation&) {};
    // The first two digits of the reference choose the desk: 7700000001 stops at the missing desk
    // 77, while 0300000009 finds desk 03 and then misses the document. A station name with a blank
    // inside, "F 1", counts as not configured. Rows that name a form test a limit of that family's
    // own command, such as the digits a price may take.
    const std::vector<Refusal> cases = {
        {"reference not ten digits", nullptr, "03000001", "1", none, documentTitle, missing},
        {"desk missing", nullptr, "7700000001", "1", none,
         [](const Family& f) { return "QV - frmImprimir" + std::string(f.title); }, said("Caja no existe!")},
        {"document missing", nullptr, "0300000009", "1", none, documentTitle, missing},
        {"fiscal kind", nullptr, "0300000001", "3", none, qv, said("Tipo de documento fiscal inválido!")},
        {"template missing", nullptr, "0300000001", "1",
         [](FiscalStation& s) { fs::remove(s.station.workdir().path() / "DATA" / "PIEPAGINA03.TXT"); }, qv,
         said("Formato DATA\\\\PIEPAGINA03.TXT no existe o está dañado!")},
        {"no heading lines", nullptr, "0300000001", "2", [](FiscalStation& s) { s.edit("CAJAS", "03", 155, "00"); }, qv,
         said("Tamaños del documento inválidos!")},
        {"more heading lines than the table", nullptr, "0300000001", "1",
         [](FiscalStation& s) { s.edit("CAJAS", "03", 155, "16"); }, qv, said("Tamaños del documento inválidos!")},
        {"no copies", nullptr, "0300000001", "1", [](FiscalStation& s) { s.edit("CAJAS", "03", 161, "0"); }, qv,
         said("Nro. de copias es Cero (0)!")},
        {"no fiscal station", kEpson, "0300000001", "1", [](FiscalStation& s) { s.station.setFiscalStation(""); }, qv,
         said("Estación fiscal no configurada!")},
        {"no fiscal station", kBmc, "0300000001", "1", [](FiscalStation& s) { s.station.setFiscalStation("F 1"); }, qv,
         said("Estación fiscal no configurada!")},
        {"printer folder with a blank inside", kBmc, "0300000001", "1",
         [](FiscalStation& s) { s.edit("IMPRESORAS", "010", 34, "BM03 & x  "); }, qv,
         said("Carpeta de la impresora inválida para BMC.EXE!")},
        {"a rate the printer does not know", kBmc, "0300000001", "1",
         [](FiscalStation& s) { s.edit("FACTURAS-R", "0300000001001", 197, "0000000000700"); }, qv,
         said("Tasa de impuesto del renglón 001 no corresponde a la impresora fiscal, documento no impreso!")},
        {"a price past the command's digits", kEpson, "0300000001", "1",
         [](FiscalStation& s) { s.edit("FACTURAS-R", "0300000001001", 171, "0100000000000"); }, qv,
         said("Monto no cabe en el comando fiscal, documento no impreso!")},
        {"a service past the command's digits", kEpson, "0300000001", "1",
         [](FiscalStation& s) { s.edit("FACTURAS-T", "0300000001", 117, "0001000000000"); }, qv,
         said("Monto no cabe en el comando fiscal, documento no impreso!")},
        {"no monitor folder", kBematech, "0300000001", "1",
         [](FiscalStation& s) { fs::remove_all(s.station.workdir().path() / "BM03"); }, qv,
         said("Problemas al grabar BM03\\\\BEMAFI32.CMD!")},
    };
    std::vector<FamilyRefusal> out;
    // Eight rows apply to all three families and seven to a single one, which gives 8 x 3 + 7 = 31
    // cases. The loop takes references, so &f is the address of the array's element and not of a
    // copy that ends with the loop.
    for (const Family& f : kFamilies)
        for (const Refusal& c : cases)
            if (c.form == nullptr || std::string(c.form) == f.form) out.push_back({&f, c});
    return out;
}

class OneFileRefusals : public ::testing::TestWithParam<FamilyRefusal> {};

TEST_P(OneFileRefusals, LeaveNoFileAndStartNothing) {
    const Family& f = *GetParam().family;
    const Refusal& c = GetParam().refusal;
    FiscalStation s("FISC01");
    prepare(s, f);
    c.setUp(s);
    const auto run = s.print(c.reference, c.kind, 1);
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_NE(run.transcript.find(messageLine(c.title(f), c.text(f))), std::string::npos) << run.transcript;
    // The DOCUMENTOS folder itself must be absent, which is stricter than looking for one file
    // name. Both places are checked for each family, so a driver that wrote into another family's
    // place would fail too.
    EXPECT_FALSE(fs::exists(s.station.workdir().path() / "DOCUMENTOS"));
    EXPECT_FALSE(fs::exists(s.station.workdir().path() / "BM03" / "BEMAFI32.CMD"));
    EXPECT_TRUE(s.commands().empty());
}

INSTANTIATE_TEST_SUITE_P(Checks, OneFileRefusals, ::testing::ValuesIn(familyRefusals()),
                         [](const ::testing::TestParamInfo<FamilyRefusal>& named) {
                             // The title in front keeps the names distinct: the shared rows repeat
                             // for each family and "no fiscal station" stands in the table twice.
                             // GoogleTest refuses duplicate names.
                             return std::string(named.param.family->title) + "_" +
                                    ostrel::testing::caseName(named.param.refusal.name);
                         });

// A program the station cannot start: said with its name and logged, the
// document not reported as sent; the printer's journal holds nothing.
struct ProgramCannotStartCase {
    // Bound to an element of kFamilies, so a row must not be built from a temporary Family.
    const Family& family;
    const char* program;   // as the line names it
    const char* caseName;  // as the message names it
    bool relayed;
};
// Bematech has no row because it starts no program. BMC has two, since the desk's switch changes
// the program it starts from BMC.EXE to CLIENT.
const ProgramCannotStartCase kProgramCannotStartCases[] = {{kFamilies[0], "FISCAL.EXE", "FISCAL.EXE", false},
                                                           {kFamilies[1], "BMC.EXE", "BMC.EXE", false},
                                                           {kFamilies[1], "CLIENT", "CLIENT", true}};

void PrintTo(const ProgramCannotStartCase& c, std::ostream* os) { *os << c.family.title << " " << c.program; }

class ProgramCannotStart : public ::testing::TestWithParam<ProgramCannotStartCase> {};

TEST_P(ProgramCannotStart, IsSaidAndLogged) {
    const ProgramCannotStartCase& c = GetParam();
    FiscalStation s("FISC01");
    prepare(s, c.family);
    if (c.relayed) s.edit("CAJAS", "03", 246, "1");
    s.station.commands().refuseStart(c.program);
    // Has to exist before the job runs in order to hold the lines the job logs.
    const platform::log::Capture log;
    const auto run = s.print("0300000001", "1", 1);
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    const std::string text = "No se pudo iniciar " + std::string(c.caseName) + ", documento no enviado!";
    EXPECT_NE(run.transcript.find(messageLine("QV", text)), std::string::npos) << run.transcript;
    EXPECT_TRUE(log.contains("Impresión fiscal 0300000001: " + text)) << log.text();
    // The refused start is recorded as well, so one entry means that the driver tried once and did
    // not try again.
    ASSERT_EQ(s.commands().size(), 1u);
    EXPECT_EQ(s.station.commands().commands().at(0).mode, platform::run::RunMode::Start);
    EXPECT_EQ(s.journal("FISC01"), "");
}

INSTANTIATE_TEST_SUITE_P(OneFileFamilies, ProgramCannotStart, ::testing::ValuesIn(kProgramCannotStartCases),
                         ostrel::testing::CaseNamer());

// A missing printer: said under the printer's title; the job goes on with a
// blank record (no heading bytes, a blank BMC folder).
void PrintTo(const Family& c, std::ostream* os) { *os << c.title; }

class OneFileMissingPrinter : public ::testing::TestWithParam<Family> {};

TEST_P(OneFileMissingPrinter, IsABlankRecord) {
    const Family& f = GetParam();
    FiscalStation s("FISC01");
    prepare(s, f);
    // Gives desk 03 a printer code that is not on file. It covers 150 to 152 and leaves the line
    // counts from 155 on as prepare set them.
    s.edit("CAJAS", "03", 150, "099");
    const auto run = s.print("0300000001", "1", 1);
    EXPECT_NE(run.transcript.find(
                  messageLine("QV - frmImprimir" + std::string(f.title), "Impresora asignada a caja no existe!")),
              std::string::npos)
        << run.transcript;
    const std::string out = std::string(f.form) == kBematech ? monitorFile(s) : s.document("03-00000001.FAC");
    EXPECT_EQ(out.find('\x1b'), std::string::npos);
    // With the folder blank the command ends right after the file name, with no blanks trailing.
    // This is the same line as in the invoice test, less its last word.
    if (std::string(f.form) == kBmc) {
        EXPECT_EQ(s.commands(), std::vector<std::string>{"BMC.EXE FISC01       DOCUMENTOS\\03-00000001.FAC"});
    }
}

INSTANTIATE_TEST_SUITE_P(OneFileFamilies, OneFileMissingPrinter, ::testing::ValuesIn(kFamilies),
                         ostrel::testing::CaseNamer());

}  // namespace
