// frmImprimirDocumento over the demo restaurant, opened by the test caller:
// each kind's file byte for byte against its golden file, the command it
// starts, and each refusal with its text and title and the files it leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "records/items/printing.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "tests/forms/printing/print_station.h"
#include "tests/support/case_name.h"

namespace {

using namespace ostrel::testing::printing;

// Drives the document form from outside and judges it by what it leaves: the text file, the
// printer commands and the messages in the transcript. A test first edits record bytes or station
// items, then calls print with a reference, a kind and the number of messages to expect, and only
// then reads output and commands. Tests with a setup of their own build a PrintStation in the
// body, so that it can be changed before the print. A record that is also held in an item must be
// changed in both places.
class DocumentPrint : public ::testing::Test, public PrintStation {};

struct DocumentKindsCase {
    const char* reference;
    const char* kind;
    const char* file;
    const char* golden;
    const char* command;
};
// The output name is the reference with a dash after its two desk digits, so 0200000001 becomes
// 02-00000001.TXT. The command is the printer's text, one blank and the path; the doubled
// backslash is one character at run time. Kinds P and N print the same reference into the same
// name, so the golden names carry the kind.
const DocumentKindsCase kDocumentKindsCases[] = {
    {"0200000001", "1", "02-00000001.TXT", "kind1_02-00000001.TXT", "PRINT /D:LPT2 DOCUMENTOS\\02-00000001.TXT"},
    // "P": desk 01's templates and printer, the file named after the reference.
    {"0200000002", "P", "02-00000002.TXT", "kindP_02-00000002.TXT", "PRINT /D:LPT1 DOCUMENTOS\\02-00000002.TXT"},
    // "9": the station desk names desk 02; dependent zero-priced lines print (desk switch 163 on).
    {"0200000004", "9", "02-00000004.TXT", "kind9_02-00000004.TXT", "PRINT /D:LPT2 DOCUMENTOS\\02-00000004.TXT"},
    // "N": desk 09's templates with quantity, line and service entries.
    {"0200000002", "N", "02-00000002.TXT", "kindN_02-00000002.TXT", "PRINT /D:LPT2 DOCUMENTOS\\02-00000002.TXT"},
    // "A": the return banner on line 1.
    {"0200000003", "A", "02-00000003.TXT", "kindA_02-00000003.TXT", "PRINT /D:LPT2 DOCUMENTOS\\02-00000003.TXT"},
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside the
// struct. Without it a failure would dump the struct's bytes, which are only pointers.
void PrintTo(const DocumentKindsCase& c, std::ostream* os) { *os << c.reference << " kind " << c.kind; }

class DocumentKinds : public DocumentPrint, public ::testing::WithParamInterface<DocumentKindsCase> {};

TEST_P(DocumentKinds, EachKindWritesItsGoldenFileAndStartsTheDeskPrinter) {
    const DocumentKindsCase& c = GetParam();
    const auto run = print(c.reference, c.kind);
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(output(c.file), golden(c.golden));
    // back() on an empty vector is undefined, so this check has to end the test.
    ASSERT_FALSE(commands().empty());
    EXPECT_EQ(commands().back(), c.command);
}

INSTANTIATE_TEST_SUITE_P(DocumentPrint, DocumentKinds, ::testing::ValuesIn(kDocumentKindsCases),
                         ostrel::testing::CaseNamer());

TEST_F(DocumentPrint, TheReturnBannerAndTheCommandLengths) {
    ASSERT_EQ(print("0200000003", "A").exitStatus, 0);
    const std::string banner = output("02-00000003.TXT");
    // The 24 bytes are three of printer code (ESC ! 0x10), 18 of banner and three more of printer
    // code (ESC ! 0x01).
    EXPECT_EQ(banner.substr(0, 24), std::string("\x1b!\x10*** DEVOLUCION ***\x1b!\x01"));
    // Lengths are kept as three digits: PRINT /D:LPT2 has 13 characters, and with no text after
    // the file name the second length is 000.
    EXPECT_EQ(station.item(items::kTamanoComando1).text(), "013");
    EXPECT_EQ(station.item(items::kTamanoComando).text(), "000");
}

struct DocumentRetiredNamesCase {
    const char* name;
    const char* file;
    const char* key;
    const char* status;
    std::vector<std::string> lines;  // lines the file must hold
};

void PrintTo(const DocumentRetiredNamesCase& c, std::ostream* os) { *os << c.name; }

// What a status byte does depends on the file: "A" turns a waiter's name into the placeholder but
// leaves a customer's name printed. "1" hides the table's name while its code stays, and "*"
// leaves the three customer lines with their labels only.
std::vector<DocumentRetiredNamesCase> documentRetiredNamesCases() {
    const std::vector<DocumentRetiredNamesCase> cases = {
        {"waiter A", "MESONEROS", "002", "A", {"MESONERO: 002 ???..", "CLIENTE: V12345678"}},
        {"table 1", "MESAS", "P02", "1", {"MESA: P02    ???..", "MESONERO: 002 ANA MARIA TORRES"}},
        {"customer *", "CLIENTES", "V12345678", "*", {"CLIENTE:", "NOMBRE:", "DIRECCION:"}},
        {"customer A", "CLIENTES", "V12345678", "A", {"CLIENTE: V12345678", "NOMBRE: ANA MARIA GONZALEZ"}},
    };
    return cases;
}

class DocumentRetiredNames : public ::testing::TestWithParam<DocumentRetiredNamesCase> {};

TEST_P(DocumentRetiredNames, PrintThePlaceholderOrBlank) {
    const DocumentRetiredNamesCase& c = GetParam();
    PrintStation t;
    t.edit(c.file, c.key, 0, c.status);
    ASSERT_EQ(t.print("0200000001", "1").exitStatus, 0);
    const std::string file = t.output("02-00000001.TXT");
    // The line ends on both sides force a whole-line match: "CLIENTE:" is found only when nothing
    // follows the label, not inside "CLIENTE: V12345678".
    for (const auto& line : c.lines) EXPECT_NE(file.find("\r\n" + line + "\r\n"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Cases, DocumentRetiredNames, ::testing::ValuesIn(documentRetiredNamesCases()),
                         [](const ::testing::TestParamInfo<DocumentRetiredNamesCase>& named) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // generated name and wants it unique, so a row such as "customer *"
                             // cannot pass its name through unchanged.
                             return ostrel::testing::caseName(named.param.name);
                         });

TEST_F(DocumentPrint, TheTableCopiesDigitWritesThatManyCopiesIntoOneFile) {
    edit("MESAS", "P02", 79, "2");
    ASSERT_EQ(print("0200000001", "1").exitStatus, 0);
    const std::string one = golden("kind1_02-00000001.TXT");
    EXPECT_EQ(output("02-00000001.TXT"), one + one);
    // The copies digit, byte 79 of the document's table P02, repeats the text inside the file; the
    // printer is started once and not once per copy.
    EXPECT_EQ(commands().size(), 1u);
}

struct DocumentPrintRefusalsCase {
    const char* name;
    std::function<void(PrintStation&)> setUp;
    const char* reference;
    const char* kind;
    const char* title;
    const char* text;  // empty: no message at all
};

void PrintTo(const DocumentPrintRefusalsCase& c, std::ostream* os) { *os << c.name; }

std::vector<DocumentPrintRefusalsCase> documentPrintRefusalsCases() {
    // Different causes share a text. A header of 00, a footer of 21 and three lines per item all
    // give the sizes message, and a table X99 that is not on file ends like a copies digit of 0.
    const std::vector<DocumentPrintRefusalsCase> cases = {
        {"desk missing", [](PrintStation& t) { t.edit("CAJAS", "02", 0, "1"); }, "0200000001", "1",
         "QV (frmImprimirDocumento)", "Caja no existe!"},
        {"an A desk prints",
         [](PrintStation& t) {
             t.edit("CAJAS", "02", 0, "A");
             // With the switch off, an accepted desk ends in silence, so the absence of "Caja no
             // existe!" shows that status "A" passes the desk check.
             t.edit("CAJAS", "02", 149, "0");
         },
         "0200000001", "1", "", ""},
        {"desk switch 0", [](PrintStation& t) { t.edit("CAJAS", "02", 149, "0"); }, "0200000001", "1", "", ""},
        {"table no-print",
         [](PrintStation& t) {
             t.edit("MESAS", "0001", 81, "1");
             // The station holds its current table in this item, so the edited record is copied
             // into it after the edit. It is table 0001 here, not the document's own table P02.
             t.station.item(items::kReg08Par).set(*t.station.find("MESAS", "0001"));
         },
         "0200000001", "1", "QV", "Mesa tiene en configuración no imprime documento!"},
        {"document missing", [](PrintStation&) {}, "0200000099", "1", "FrmImprimirDocumento - ImprimirDocumento",
         "Documento no existe!"},
        {"document starred", [](PrintStation& t) { t.edit("FACTURAS-T", "0200000001", 0, "*"); }, "0200000001", "1",
         "FrmImprimirDocumento - ImprimirDocumento", "Documento no existe!"},
        {"reference not ten digits", [](PrintStation&) {}, "02000000..", "1",
         "FrmImprimirDocumento - ImprimirDocumento", "Documento no existe!"},
        {"template missing",
         [](PrintStation& t) { fs::remove(t.station.workdir().path() / "DATA" / "PIEPAGINA02.TXT"); }, "0200000001",
         "1", "QV", "Formato DATA\\\\PIEPAGINA02.TXT no existe o está dañado!"},
        {"no header lines", [](PrintStation& t) { t.edit("CAJAS", "02", 155, "00"); }, "0200000001", "1", "QV",
         "Tamaños del documento inválidos!"},
        {"footer past its table", [](PrintStation& t) { t.edit("CAJAS", "02", 159, "21"); }, "0200000001", "1", "QV",
         "Tamaños del documento inválidos!"},
        {"three lines per item", [](PrintStation& t) { t.edit("CAJAS", "02", 157, "03"); }, "0200000001", "1", "QV",
         "Tamaños del documento inválidos!"},
        {"no line printed",
         [](PrintStation& t) {
             // These steps together leave document 0200000004 with no line to print, which is
             // refused with the sizes text. The item is set after the edit of desk 01, or it would
             // keep the old byte.
             t.edit("CAJAS", "01", 291, "1");
             t.station.item(items::kReg07Par).set(*t.station.find("CAJAS", "01"));
             t.edit("FACTURAS-R", "0200000004001", 171, "0000000000000");
         },
         "0200000004", "1", "QV", "Tamaños del documento inválidos!"},
        {"copies 0", [](PrintStation& t) { t.edit("MESAS", "P02", 79, "0"); }, "0200000001", "1", "QV",
         "Nro. de copias es Cero (0)!"},
        {"table not on file", [](PrintStation& t) { t.edit("FACTURAS-T", "0200000001", 40, "X99"); }, "0200000001", "1",
         "QV", "Nro. de copias es Cero (0)!"},
    };
    return cases;
}

class DocumentPrintRefusals : public ::testing::TestWithParam<DocumentPrintRefusalsCase> {};

TEST_P(DocumentPrintRefusals, NoFileWrittenOrChanged) {
    const DocumentPrintRefusalsCase& c = GetParam();
    PrintStation t;
    c.setUp(t);
    const bool shows = *c.text != '\0';
    const auto run = t.print(c.reference, c.kind, shows ? 1 : 0);
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    if (shows) EXPECT_NE(run.transcript.find(message(c.title, c.text)), std::string::npos) << run.transcript;
    else EXPECT_EQ(run.transcript.find("message"), std::string::npos) << run.transcript;
    EXPECT_FALSE(fs::exists(t.documents())) << "a file was written";
    EXPECT_TRUE(t.commands().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DocumentPrintRefusals, ::testing::ValuesIn(documentPrintRefusalsCases()),
                         [](const ::testing::TestParamInfo<DocumentPrintRefusalsCase>& named) {
                             return ostrel::testing::caseName(named.param.name);
                         });

TEST_F(DocumentPrint, AnUnwritableOutputKeepsNothingAndStartsNothing) {
    // A plain file takes the place of the documents folder, so no file can be created below it.
    std::ofstream(documents()) << "not a folder";
    const auto run = print("0200000001", "1", 1);
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_NE(run.transcript.find(message("QV", "Problemas al grabar DOCUMENTOS\\\\02-00000001.TXT!")),
              std::string::npos)
        << run.transcript;
    // The obstacle itself must survive: a failed write may not delete or replace what stands in
    // its way.
    EXPECT_EQ(readFile(documents()), "not a folder");
    EXPECT_TRUE(commands().empty());
}

TEST_F(DocumentPrint, ARewriteReplacesTheEarlierFileWholeAndLeavesNoTemporaryFile) {
    fs::create_directories(documents());
    std::ofstream(documents() / "02-00000001.TXT") << "an earlier print that was longer than this one ever is";
    ASSERT_EQ(print("0200000001", "1").exitStatus, 0);
    EXPECT_EQ(output("02-00000001.TXT"), golden("kind1_02-00000001.TXT"));
    // One entry in the folder means the rewrite left neither a temporary file nor a second
    // document.
    EXPECT_EQ(std::distance(fs::directory_iterator(documents()), fs::directory_iterator()), 1);
}

struct DocumentCommandRefusalsCase {
    const char* name;
    std::function<void(PrintStation&)> setUp;
    int messages;
};
const DocumentCommandRefusalsCase kDocumentCommandRefusalsCases[] = {
    {"blank text before", [](PrintStation& t) { t.edit("IMPRESORAS", "002", 154, std::string(120, ' ')); }, 1},
    {"line past 240",
     [](PrintStation& t) {
         // The text before the file name fills 120 bytes: 13 characters, 106 blanks and an X that
         // keeps the blanks from being trimmed. With 120 more after the name the two texts alone
         // reach 240, and the 26 characters of the path go past it.
         t.edit("IMPRESORAS", "002", 154, "PRINT /D:LPT2" + std::string(106, ' ') + "X");
         t.edit("IMPRESORAS", "002", 274, std::string(119, 'Y') + "Z");
     },
     1},
};

void PrintTo(const DocumentCommandRefusalsCase& c, std::ostream* os) { *os << c.name; }

class DocumentCommandRefusals : public DocumentPrint,
                                public ::testing::WithParamInterface<DocumentCommandRefusalsCase> {};

TEST_P(DocumentCommandRefusals, ComeAfterTheFileIsWritten) {
    const DocumentCommandRefusalsCase& c = GetParam();
    PrintStation t;
    c.setUp(t);
    const auto run = t.print("0200000001", "1", c.messages);
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_NE(run.transcript.find(message("QV", "Comandos de impresora inválidos!")), std::string::npos)
        << run.transcript;
    // The command is checked only once the file is written, so this refusal leaves the document on
    // disk and starts nothing.
    EXPECT_TRUE(fs::exists(t.documents() / "02-00000001.TXT"));
    EXPECT_TRUE(t.commands().empty());
}

INSTANTIATE_TEST_SUITE_P(DocumentPrint, DocumentCommandRefusals, ::testing::ValuesIn(kDocumentCommandRefusalsCases),
                         ostrel::testing::CaseNamer());

TEST_F(DocumentPrint, AMissingPrinterIsSaidOnceAndStartsNothing) {
    // A missing printer: the job goes on with a blank printer (headings stay
    // text) and writes the document; one message, the one that says what is
    // wrong, and nothing started.
    PrintStation t;
    t.edit("IMPRESORAS", "002", 0, "1");
    const auto run = t.print("0200000001", "1", 1);
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_NE(run.transcript.find(message("QV - frmImprimirDocumento", "Impresora asignada a caja no existe!")),
              std::string::npos);
    EXPECT_EQ(run.transcript.find("Comandos de impresora"), std::string::npos) << run.transcript;
    EXPECT_TRUE(t.commands().empty());
    // With no printer codes to put in, the marker |001 stays in the file as typed, directly before
    // the heading's text.
    EXPECT_EQ(t.output("02-00000001.TXT").substr(0, 8), "|001REST");
}

TEST_F(DocumentPrint, ATextWithInnerDoubleBlanksKeepsItsTailAndTheTextAfterFollowsTheName) {
    edit("IMPRESORAS", "002", 154, "COPY  /B" + std::string(112, ' '));
    edit("IMPRESORAS", "002", 274, "LPT2:" + std::string(115, ' '));
    ASSERT_EQ(print("0200000001", "1").exitStatus, 0);
    ASSERT_EQ(commands().size(), 1u);
    // Only the blanks at the end of each text are dropped; the two inside the first text stay and
    // count toward its length of 8.
    EXPECT_EQ(commands()[0], "COPY  /B DOCUMENTOS\\02-00000001.TXT LPT2:");
    EXPECT_EQ(station.item(items::kTamanoComando1).text(), "008");
    EXPECT_EQ(station.item(items::kTamanoComando).text(), "005");
}

}  // namespace
