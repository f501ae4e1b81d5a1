// frmImprimirDisenador over the demo restaurant, opened by the test caller
// after it left the station desk's printer in the shared printer area: the
// script byte for byte, a document without printed lines, and each refusal.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "tests/support/case_name.h"
#include "tests/support/print_caller.h"
#include "tests/support/station_fixture.h"

namespace {

namespace fs = std::filesystem;
using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;
namespace items = records::items;

// Drives the designer print form through a scripted station and checks the script file it writes,
// the command handed to the printer and the message shown on a refusal. DesignerStation fills the
// shared company, user, desk and table items, then print() types a reference and a kind, clicks
// and leaves. Tests change the station's files through edit(), put() or load() before printing,
// since print() is one complete run. The outcome is read back from the DOCUMENTOS folder, the list
// of commands and the transcript.
std::string readFile(const fs::path& path) {
    // Binary mode keeps line endings as stored, which the byte for byte comparison and the size
    // check need.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct DesignerStation {
    // These items are filled from the files as they stand now. A test that edits one of these
    // records later, and needs the form to see it through the item, must set the item again.
    DesignerStation() {
        station.item(items::kRegEmpPar).set(*station.find("EMPRESAS", "1"));
        station.item(items::kRegUsrPar).set(*station.find("USUARIOS", "1111"));
        station.item(items::kReg07Par).set(*station.find("CAJAS", "02"));
        station.item(items::kReg08Par).set(*station.find("MESAS", "0001"));
    }
    StationRun print(std::string_view reference, std::string_view kind, int messages = 0) {
        std::string answers;
        // One answer is queued for each expected message, after the click that raises it and
        // before the exit click, so the count must match the messages the run will show.
        for (int i = 0; i < messages; ++i) answers += "answer ok\n";
        return station.run("clock 20261214 12000000\ntype txtReferencia " + std::string(reference) + "\ntype txtTipo " +
                               std::string(kind) + "\nclick btnDisenador\n" + answers + "click btnSalir\n",
                           caller.module());
    }
    void edit(std::string_view file, std::string_view key, int offset, std::string_view bytes) {
        std::string record = *station.find(file, key);
        // The bytes are overwritten in place from a zero-based offset, so the record keeps its
        // length as long as they end inside it. The key must exist, as the found record is used
        // without a check.
        record.replace(static_cast<std::size_t>(offset), bytes.size(), bytes);
        station.put(file, record);
    }
    fs::path documents() const { return station.workdir().path() / "DOCUMENTOS"; }

    StationFixture station;
    ostrel::testing::PrintCallerModule caller;
};

// GoogleTest builds a new fixture object for each test, so edits to one station do not reach the
// next test.
class DesignerPrint : public ::testing::Test, public DesignerStation {};

std::string message(std::string_view title, std::string_view text) {
    return "message style=48 title=\"" + std::string(title) + "\" text=\"" + std::string(text) + "\"";
}

TEST_F(DesignerPrint, TheScriptEqualsItsGoldenFileAndIsHandedToTheDeskPrinter) {
    const auto run = print("0200000001", "1");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    // The file name is the reference split after the two desk digits: 0200000001 becomes
    // 02-00000001.COB.
    const std::string script = readFile(documents() / "02-00000001.COB");
    EXPECT_EQ(script, readFile(fs::path(GOLDEN_DIR) / "designer_02-00000001.COB"));
    // 22 variables, the include line, two lines of five variables and a print line.
    EXPECT_EQ(std::count(script.begin(), script.end(), '\n'), 23 + 2 * 6);
    ASSERT_EQ(station.commands().lines().size(), 1u);
    EXPECT_EQ(station.commands().lines()[0], "PRINT /D:LPT2 DOCUMENTOS\\02-00000001.COB");
    EXPECT_EQ(station.item(items::kTamanoComando1).text(), "013");
}

TEST_F(DesignerPrint, ADocumentWithoutPrintedLinesGivesTwentyThreeLines) {
    std::string header = *station.find("FACTURAS-T", "0200000001");
    // The number takes bytes 1 to 10, after the leading byte. No lines are stored under the new
    // number, so the script stops after the 22 variables and the include line.
    header.replace(1, 10, "0200000008");
    station.put("FACTURAS-T", header);
    ASSERT_EQ(print("0200000008", "1").exitStatus, 0);
    const std::string script = readFile(documents() / "02-00000008.COB");
    EXPECT_EQ(std::count(script.begin(), script.end(), '\n'), 23);
    // Every line has the same length: 502 bytes with its ending, 11546 in all.
    EXPECT_EQ(script.size(), 23u * 502);
}

// A document of a closed desk: found in HISTORICO-T with its HISTORICO-R
// lines, the script the same as it was while the desk was open.
TEST_F(DesignerPrint, ADocumentOfAClosedDeskPrintsFromTheHistory) {
    station.load("HISTORICO-T", {*station.find("FACTURAS-T", "0200000001")});
    std::vector<std::string> lines;
    // The line number has three digits in the key and the prefix supplies two zeros, so the loop
    // looks for 001 to 009 and skips numbers that are not on file.
    for (int n = 1; n <= 9; ++n)
        if (const auto line = station.find("FACTURAS-R", "0200000001" + std::string("00") + std::to_string(n)))
            lines.push_back(*line);
    ASSERT_FALSE(lines.empty());
    station.load("HISTORICO-R", lines);
    // Both current files are emptied after their records were copied above; in the other order
    // there would be nothing to copy. The form can then find the document in the history alone.
    station.load("FACTURAS-T", {});
    station.load("FACTURAS-R", {});
    const auto run = print("0200000001", "1");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(readFile(documents() / "02-00000001.COB"), readFile(fs::path(GOLDEN_DIR) / "designer_02-00000001.COB"));
}

struct DesignerRefusalsCase {
    const char* name;
    std::function<void(DesignerStation&)> setUp;
    const char* reference;
    const char* title;
    const char* text;
    // True for refusals that come after the script was written, when the printer's command is
    // being put together.
    bool scriptWritten;
};

void PrintTo(const DesignerRefusalsCase& c, std::ostream* os) { *os << c.name; }

std::vector<DesignerRefusalsCase> designerRefusalsCases() {
    // The order of the form's checks shows in the cases: the table refusal uses a document that
    // does not exist, yet the table's message wins. The blanked text covers bytes 154 to 273 of
    // the printer record, and the overlong command is written from 274 on.
    const std::vector<DesignerRefusalsCase> cases = {
        {"desk missing", [](DesignerStation& t) { t.edit("CAJAS", "02", 0, "1"); }, "0200000001",
         "QV (frmImprimirDisenador)", "Caja no existe!", false},
        {"table no-print",
         [](DesignerStation& t) {
             t.edit("MESAS", "0001", 81, "A");
             // The item was filled before the edit, so the changed table record is put into it
             // again.
             t.station.item(items::kReg08Par).set(*t.station.find("MESAS", "0001"));
         },
         "0200000099", "QV", "Mesa tiene en configuración no imprime documento!", false},
        {"document missing", [](DesignerStation&) {}, "0200000099", "FrmImprimirDisenador - ImprimirDisenador",
         "Documento no existe!", false},
        {"copies 0", [](DesignerStation& t) { t.edit("CAJAS", "02", 161, "0"); }, "0200000001", "QV",
         "Nro. de copias es Cero (0)!", false},
        {"blank text before", [](DesignerStation& t) { t.edit("IMPRESORAS", "002", 154, std::string(120, ' ')); },
         "0200000001", "QV Club", "Comandos de impresora inválidos!", true},
        {"printer retired", [](DesignerStation& t) { t.edit("IMPRESORAS", "002", 0, "1"); }, "0200000001", "QV Club",
         "Comandos de impresora inválidos!", true},
        {"command past 120", [](DesignerStation& t) { t.edit("IMPRESORAS", "002", 274, std::string(80, 'Y')); },
         "0200000001", "QV Club", "Comandos de impresora inválidos!", true},
    };
    return cases;
}

class DesignerRefusals : public ::testing::TestWithParam<DesignerRefusalsCase> {};

TEST_P(DesignerRefusals, ShowTheirTitles) {
    const DesignerRefusalsCase& c = GetParam();
    DesignerStation t;
    c.setUp(t);
    const auto run = t.print(c.reference, "1", 1);
    // A refusal is a message and not a failed run: the form still closes normally with status 0.
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_NE(run.transcript.find(message(c.title, c.text)), std::string::npos) << run.transcript;
    // The folder does not exist until a script is written, so its presence tells whether the
    // refusal came before or after that step.
    EXPECT_EQ(fs::exists(t.documents()), c.scriptWritten);
    // Whatever the refusal, nothing may reach the printer, even when the script is already on
    // disk.
    EXPECT_TRUE(t.station.commands().lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DesignerRefusals, ::testing::ValuesIn(designerRefusalsCases()),
                         [](const ::testing::TestParamInfo<DesignerRefusalsCase>& named) {
                             return ostrel::testing::caseName(named.param.name);
                         });

}  // namespace
