// frmImprimirPrecuenta over the demo restaurant, opened by the test caller as
// the order screen opens it: the T03 pre-bill byte for byte, the command of
// each printer road, the mark written only for a printed pre-bill, and every
// refusal with its text and title and what it leaves.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/printing/frmImprimirPrecuenta.h"
#include "records/empresas.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "tests/forms/printing/print_station.h"
#include "tests/support/case_name.h"
#include "tests/support/data_files.h"
#include "tests/support/two_stations.h"

namespace {

using namespace ostrel::testing::printing;

// Drives the pre-bill form for one order and checks its traces: the file named by this constant,
// the printer command, the messages and byte 126 of the order record. A print that succeeds writes
// the file, starts the command and leaves S in that byte; a refusal starts nothing and leaves the
// order as it was. Setup comes before printPreBill, and an item that holds a copy of a desk is set
// after the desk is edited. PageFixture swaps in generated templates for the layout tests, while
// the file name test calls its function alone.
constexpr const char* kFile = "T0-13200000.PRE";
constexpr const char* kPrint = "PRINT /D:LPT1 DOCUMENTOS\\T0-13200000.PRE";

class PreBillPrint : public ::testing::Test, public PrintStation {
protected:
    char mark(std::string_view table) { return (*station.find("PEDIDOS-T", table))[126]; }
    bool written() const { return fs::exists(documents() / kFile); }
};

TEST_F(PreBillPrint, TheDemoTableWritesItsGoldenFileStartsThePrinterAndIsMarked) {
    const auto run = printPreBill("T03");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(output(kFile), golden("prebill_T0-13200000.PRE"));
    EXPECT_EQ(commands(), std::vector<std::string>{kPrint});
    EXPECT_EQ(station.item(items::kTamanoComando).text(), "013");
    EXPECT_EQ(mark("T03"), 'S');
    EXPECT_EQ(mark("0002"), 'N') << "only the printed table is marked";
    EXPECT_EQ(run.transcript.find("message"), std::string::npos) << run.transcript;
}

// The worked example: total 100.00, first factor 36.50, second 4000.00,
// reference value 40.00, the IGTF rounding on: 103.00 with IGTF, 3.00 in the
// first currency with IGTF, 2.74, 10,956.00 and 2.50.
TEST_F(PreBillPrint, TheWorkedExamplePrintsItsTotals) {
    using platform::values::Decimal;
    records::Record<records::PedidosT> order(*station.find("PEDIDOS-T", "T03"));
    // Decimal takes the digits and the number of decimals, so {10000, 2} is 100.00. 100.00 / 36.50
    // is 2.7397, printed as 2.74, but the second currency comes from 2.739: times 4000.00 it gives
    // 10,956.00, where 2.74 would give 10,960.00. 103.00 / 36.50 is 2.82, which the rounding lifts
    // to 3.00, and 100.00 / 40.00 is 2.50.
    order.move(records::PedidosT::total, Decimal{10000, 2});
    station.put("PEDIDOS-T", order.bytes());
    records::Record<records::Empresas> company(*station.find("EMPRESAS", "1"));
    company.move(records::Empresas::currency1ExchangeFactor, Decimal{3650, 2});
    company.move(records::Empresas::referenceValue, Decimal{4000, 2});
    company.move(records::Empresas::currency2ExchangeFactor, Decimal{400000, 2});
    company.setDigit(records::Empresas::roundPreBillSurcharge, 1);
    // The changed company goes into the item only and is not written back to EMPRESAS, so the
    // expected totals depend on the form reading the item.
    station.item(items::kRegEmpPar).set(company.bytes());
    ASSERT_EQ(printPreBill("T03").exitStatus, 0);
    EXPECT_EQ(output(kFile), golden("prebill_worked_T0-13200000.PRE"));
}

// A line's description and the customer's name print as they are: markers in
// them insert neither fields nor printer codes.
TEST_F(PreBillPrint, OutsideTextPrintsLiterally) {
    // Overwrites all 50 bytes so that no end of the old name remains. The text may not be longer
    // than 50, or the unsigned subtraction wraps to a huge count.
    const auto padded = [](std::string text) { return text + std::string(50 - text.size(), ' '); };
    // The line's key is the table padded to 20 characters and then the entry time. The byte 0x01
    // in the text checks that a control character prints as a blank.
    edit("PEDIDOS-R", "T03                 13200000", 72, padded("|003@004A05 X\x01Y"));
    edit("CLIENTES", "V12345678", 13, padded("@001A10|002"));
    ASSERT_EQ(printPreBill("T03").exitStatus, 0);
    const std::string file = output(kFile);
    EXPECT_NE(file.find("HAMB01     |003@004A05 X Y\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("CLIENTE: V12345678    @001A10|002\r\n"), std::string::npos) << file;
}

TEST_F(PreBillPrint, CopiesGoInOneFileAndASecondPreBillReplacesIt) {
    // The pre-bill takes its copies from the format desk's byte 161, not from the table as the
    // paid document does.
    edit("CAJAS", "10", 161, "3");
    ASSERT_EQ(printPreBill("T03").exitStatus, 0);
    const std::string one = golden("prebill_T0-13200000.PRE");
    EXPECT_EQ(output(kFile), one + one + one);
    edit("CAJAS", "10", 161, "1");
    // The order is already marked S here; that does not stop a second print, which replaces the
    // file and starts the printer again.
    ASSERT_EQ(printPreBill("T03").exitStatus, 0);
    EXPECT_EQ(output(kFile), one);
    EXPECT_EQ(commands().size(), 2u);
}

struct PreBillModelsCase {
    const char* name;  // the printer's model
    bool fiscal;
};

void PrintTo(const PreBillModelsCase& c, std::ostream* os) { *os << c.name; }

std::vector<PreBillModelsCase> preBillModelsCases() {
    // The model must match exactly: a missing inner blank, lower case, extra text behind or a
    // blank in front all fall back to the printer's own command.
    const std::vector<PreBillModelsCase> cases = {{"BIXOLON 270", true}, {"BIXOLON 350", true}, {"DT 230", true},
                                                  {"PP9", true},         {"DT230", false},      {"bixolon 350", false},
                                                  {"PP9 X", false},      {" PP9", false}};
    return cases;
}

class PreBillModels : public ::testing::TestWithParam<PreBillModelsCase> {};

TEST_P(PreBillModels, OnlyTheFourFiscalModelsStartBixolon) {
    const PreBillModelsCase& c = GetParam();
    const std::string bixolon = "BIXOLON.EXE SendFileCmd(DOCUMENTOS\\T0-13200000.PRE) > x.lst";
    PrintStation t;
    // Pads and cuts to the 20 bytes of the model field, so that nothing of the demo's model
    // remains behind a short name.
    t.edit("IMPRESORAS", "001", 1115, (std::string(c.name) + std::string(20, ' ')).substr(0, 20));
    // A planted value shows which road ran: the fiscal road leaves 999 alone, while the other
    // stores the command length 013.
    t.station.item(items::kTamanoComando).set("999");
    ASSERT_EQ(t.printPreBill("T03").exitStatus, 0);
    EXPECT_EQ(t.commands(), std::vector<std::string>{c.fiscal ? bixolon : kPrint});
    EXPECT_EQ(t.station.item(items::kTamanoComando).text(), c.fiscal ? "999" : "013");
    EXPECT_EQ((*t.station.find("PEDIDOS-T", "T03"))[126], 'S');
}

INSTANTIATE_TEST_SUITE_P(Cases, PreBillModels, ::testing::ValuesIn(preBillModelsCases()),
                         [](const ::testing::TestParamInfo<PreBillModelsCase>& named) {
                             // The model as typed, its blanks as "_" ("DT 230" and "DT230" differ).
                             std::string name(named.param.name);
                             // Blanks are not allowed in a test name, and dropping them would give
                             // "DT 230" and "DT230" the same name.
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

struct PreBillRefusalsCase {
    const char* name;
    std::function<void(PrintStation&)> setUp;
    const char* table;
    std::vector<std::string> messages;  // title, text, ...
    bool fileWritten;
};

void PrintTo(const PreBillRefusalsCase& c, std::ostream* os) { *os << c.name; }

std::vector<PreBillRefusalsCase> preBillRefusalsCases() {
    // Three rows leave the file: a missing printer, a blank command and one the runner refuses,
    // since the printer is looked at after the write. A header count of 16 is one past the 15 that
    // the page tests accept. The unwritable row puts a non-empty folder where the file should go.
    const std::vector<PreBillRefusalsCase> cases = {
        {"format desk retired",
         [](PrintStation& t) { t.edit("CAJAS", "10", 0, "1"); },
         "T03",
         {"QV", "Caja formato no existe!"},
         false},
        {"format desk not on file",
         [](PrintStation& t) {
             // Bytes 217 and 218 of the station's desk name the desk whose format is used; 11 is
             // not on file. The item is filled after the edit because it holds its own copy of the
             // desk.
             t.edit("CAJAS", "01", 217, "11");
             t.station.item(items::kReg07Par).set(*t.station.find("CAJAS", "01"));
         },
         "T03",
         {"QV", "Caja formato no existe!"},
         false},
        {"table prints nothing",
         [](PrintStation& t) { t.edit("MESAS", "T03", 81, "1"); },
         "T03",
         {"QV", "Mesa tiene en configuración no imprime documento!"},
         false},
        {"template missing",
         [](PrintStation& t) { fs::remove(t.station.workdir().path() / "DATA" / "ENCABEZAD10.TXT"); },
         "T03",
         {"QV", "Formato DATA\\\\ENCABEZAD10.TXT no existe o está dañado!"},
         false},
        {"order missing", [](PrintStation&) {}, "0001", {"QV", "Mesa no existe!"}, false},
        {"order starred",
         [](PrintStation& t) { t.edit("PEDIDOS-T", "T03", 0, "*"); },
         "T03",
         {"QV", "Mesa no existe!"},
         false},
        {"header past its area",
         [](PrintStation& t) { t.edit("CAJAS", "10", 155, "16"); },
         "T03",
         {"QV", "Tamaños del documento inválidos!"},
         false},
        {"no footer",
         [](PrintStation& t) { t.edit("CAJAS", "10", 159, "00"); },
         "T03",
         {"QV", "Tamaños del documento inválidos!"},
         false},
        {"three lines per item",
         [](PrintStation& t) { t.edit("CAJAS", "10", 157, "03"); },
         "T03",
         {"QV", "Tamaños del documento inválidos!"},
         false},
        {"no line printed",
         [](PrintStation& t) {
             // The order's three lines are flagged and the desk switch is turned off, so none is
             // left to print; an order without printable lines gets the sizes text.
             for (const char* line :
                  {"T03                 13200000", "T03                 13201000", "T03                 13202000"})
                 t.edit("PEDIDOS-R", line, 200, "1");
             t.edit("CAJAS", "01", 163, "0");
             t.station.item(items::kReg07Par).set(*t.station.find("CAJAS", "01"));
         },
         "T03",
         {"QV", "Tamaños del documento inválidos!"},
         false},
        {"copies 0",
         [](PrintStation& t) { t.edit("CAJAS", "10", 161, "0"); },
         "T03",
         {"QV", "Nro. de copias es Cero (0)!"},
         false},
        {"copies blank",
         [](PrintStation& t) { t.edit("CAJAS", "10", 161, " "); },
         "T03",
         {"QV", "Nro. de copias es Cero (0)!"},
         false},
        {"printer missing",
         [](PrintStation& t) { t.edit("IMPRESORAS", "001", 0, "1"); },
         "T03",
         {"QV - fmrImprimirPrecuenta", "Impresora asignada a caja no existe!"},
         true},
        {"blank command",
         [](PrintStation& t) { t.edit("IMPRESORAS", "001", 154, std::string(120, ' ')); },
         "T03",
         {"QV", "Comandos de impresora inválidos!"},
         true},
        {"command the runner refuses",
         [](PrintStation& t) { t.edit("IMPRESORAS", "001", 154, "PRINT & DEL"); },
         "T03",
         {"QV", "Comandos de impresora inválidos!"},
         true},
        {"order lines missing",
         [](PrintStation& t) { ostrel::testing::removeDataFile(t.station.workdir().path(), "PEDIDOS-R"); },
         "T03",
         {"QV", "Problemas al leer PEDIDOS-R: archivo no existe (35)!"},
         false},
        {"output not writable",
         [](PrintStation& t) { fs::create_directories(t.documents() / "T0-13200000.PRE" / "x"); },
         "T03",
         {"QV", "Problemas al grabar DOCUMENTOS\\\\T0-13200000.PRE!"},
         false},
    };
    return cases;
}

class PreBillRefusals : public ::testing::TestWithParam<PreBillRefusalsCase> {};

TEST_P(PreBillRefusals, ShowTheirMessageAndLeaveTheMarkAsItWas) {
    const PreBillRefusalsCase& c = GetParam();
    PrintStation t;
    c.setUp(t);
    // Taken after the setup, because a row may change the order itself, as the starred one does.
    const std::string before = *t.station.find("PEDIDOS-T", "T03");
    const auto run = t.printPreBill(c.table, static_cast<int>(c.messages.size() / 2));
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    std::size_t from = 0;
    // A failure of the files ends the job and is told by the runtime, with
    // the stop symbol; the job's own refusals carry the exclamation.
    const auto told = [](const std::string& title, const std::string& text) {
        if (!text.starts_with("Problemas al leer ")) return message(title, text);
        return "message style=16 title=\"" + title + "\" text=\"" + text + "\"";
    };
    for (std::size_t i = 0; i < c.messages.size(); i += 2) {
        from = run.transcript.find(told(c.messages[i], c.messages[i + 1]), from);
        EXPECT_NE(from, std::string::npos) << c.messages[i + 1] << "\n" << run.transcript;
    }
    // is_regular_file and not exists, because the unwritable row has a folder under this very
    // name.
    EXPECT_EQ(fs::is_regular_file(t.documents() / kFile), c.fileWritten);
    EXPECT_TRUE(t.commands().empty());
    EXPECT_EQ(*t.station.find("PEDIDOS-T", "T03"), before) << "the order was changed";
}

INSTANTIATE_TEST_SUITE_P(Cases, PreBillRefusals, ::testing::ValuesIn(preBillRefusalsCases()),
                         [](const ::testing::TestParamInfo<PreBillRefusalsCase>& named) {
                             return ostrel::testing::caseName(named.param.name);
                         });

// Desk 10's templates and counts replaced, and table T03's lines by `items`
// lines of one unit each.
struct PageFixture : PrintStation {
    // A template may hold more lines than the counts print; the numbered texts H1, H2 and F1, F2
    // then show where each part was cut.
    void templates(int header, const std::vector<std::string>& item, int footer) {
        auto write = [&](const char* name, const std::vector<std::string>& lines) {
            std::ofstream out(station.workdir().path() / "DATA" / name, std::ios::binary | std::ios::trunc);
            for (const auto& l : lines) out << l << "\r\n";
        };
        std::vector<std::string> h, f;
        for (int i = 1; i <= header; ++i) h.push_back("H" + std::to_string(i));
        for (int i = 1; i <= footer; ++i) f.push_back("F" + std::to_string(i));
        write("ENCABEZAD10.TXT", h);
        write("RENGLONES10.TXT", item);
        write("PIEPAGINA10.TXT", f);
    }
    // Each count is a two-digit text and the three stand side by side at 155, 157 and 159, so a
    // one-digit text would leave an old digit behind it.
    void counts(const char* header, const char* perItem, const char* footer) {
        edit("CAJAS", "10", 155, header);
        edit("CAJAS", "10", 157, perItem);
        edit("CAJAS", "10", 159, footer);
    }
    void lines(int items) {
        // A demo line serves as the model and only its time and product code change; each round
        // needs a new time, or it would address the same key again.
        std::string line = *station.find("PEDIDOS-R", "T03                 13200000");
        for (int i = 0; i < items; ++i) {
            char time[16];
            // 13300000 sorts after the demo's 13200000 to 13202000, so the added items follow the
            // three demo items. Four digits keep the time at 8 characters.
            std::snprintf(time, sizeof time, "1330%04d", i);
            line.replace(21, 8, time);
            line.replace(52, 20, ("P" + std::to_string(i + 1) + std::string(20, ' ')).substr(0, 20));
            station.put("PEDIDOS-R", line);
        }
    }
    std::vector<std::string> printed() {
        std::vector<std::string> out;
        const std::string file = output(kFile);
        // Splits at each CR LF and keeps empty lines, since a blank detail line counts as a line.
        // Text after the last CR LF would be dropped.
        for (std::size_t at = 0, end; (end = file.find("\r\n", at)) != std::string::npos; at = end + 2)
            out.push_back(file.substr(at, end - at));
        return out;
    }
};

struct PreBillPageCutsCase {
    const char* name;
    int headerFile, footerFile;
    std::vector<std::string> item;
    const char *header, *perItem, *footer;
    int items;
};
// @102A05 prints the first five characters of the product code. The detail area holds 50 lines, so
// 50 items of one line and 25 of two both fill it exactly.
const PreBillPageCutsCase kPreBillPageCutsCases[] = {
    {"header cut at 15, footer at 20", 20, 21, {"@102A05"}, "15", "01", "20", 3},
    {"50 items of one line", 1, 1, {"@102A05"}, "01", "01", "01", 50},
    {"25 items of two lines", 1, 1, {"@102A05", "-"}, "01", "02", "01", 25},
    {"one line per item of a two-line template", 1, 1, {"@102A05", "NEVER"}, "01", "01", "01", 3},
    // A blank second line still counts toward its item: no item is shown twice or lost.
    {"every detail line counts", 1, 1, {"@102A05", ""}, "01", "02", "01", 3},
};

void PrintTo(const PreBillPageCutsCase& c, std::ostream* os) { *os << c.name; }

class PreBillPageCuts : public ::testing::TestWithParam<PreBillPageCutsCase> {};

TEST_P(PreBillPageCuts, HeaderAndFooterCutsAndTheDetailAreaFilledExactly) {
    const PreBillPageCutsCase& c = GetParam();
    PageFixture t;
    t.templates(c.headerFile, c.item, c.footerFile);
    t.counts(c.header, c.perItem, c.footer);
    const int lines = c.items - 3;  // the demo order's three lines come first in entry order
    if (lines > 0) t.lines(lines);
    ASSERT_EQ(t.printPreBill("T03").exitStatus, 0);
    const auto out = t.printed();
    const int header = std::stoi(c.header), footer = std::stoi(c.footer), perItem = std::stoi(c.perItem);
    const int items = c.items;
    // Stops before the indexing below could leave the vector. Fifteen header lines, three items of
    // one line and twenty footer lines make 38.
    ASSERT_EQ(static_cast<int>(out.size()), header + items * perItem + footer);
    EXPECT_EQ(out[static_cast<std::size_t>(header - 1)], "H" + std::to_string(header));
    EXPECT_EQ(out.back(), "F" + std::to_string(footer));
    const std::vector<std::string> demo{"HAMB0", "PREC0", "REF01"};
    // Item k starts at index header + k * perItem: with one header line and two lines per item,
    // three items stand at indexes 1, 3 and 5. From the fourth item on the names are P1, P2 and so
    // on.
    for (int k = 0; k < items; ++k)
        EXPECT_EQ(out[static_cast<std::size_t>(header + k * perItem)],
                  k < 3 ? demo[static_cast<std::size_t>(k)] : "P" + std::to_string(k - 2))
            << "item " << k + 1;
    for (const auto& l : out) EXPECT_EQ(l.find("NEVER"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(PreBillPage, PreBillPageCuts, ::testing::ValuesIn(kPreBillPageCutsCases),
                         ostrel::testing::CaseNamer());

TEST(PreBillPage, FiftyOneItemsDoNotFitTheDetailArea) {
    PageFixture t;
    t.templates(1, {"@102A05"}, 1);
    t.counts("01", "01", "01");
    t.lines(48);  // 51 items
    ASSERT_EQ(t.printPreBill("T03", 1).exitStatus, 0);
    EXPECT_FALSE(fs::exists(t.documents() / kFile)) << "51 items do not fit the detail area";
}

// Another station holds the order's header the print is to mark: told
// once, in the data layer's words (the file and the cause), before anything
// is written or printed; the header keeps "N".
TEST_F(PreBillPrint, AHeldHeaderIsToldInTheOneValueBeforeThePrint) {
    ostrel::testing::OtherStation other(ostrel::testing::StationProcess::SameProcess, station.workdir().path(), "OTRA");
    // Status 00 means the other station really holds the record; without the lock the print would
    // succeed and the test would prove nothing.
    ASSERT_EQ(other.lock("PEDIDOS-T", "T03"), "00");
    const auto run = printPreBill("T03", 1);
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(ostrel::testing::boxTexts(run),
              std::vector<std::string>{"Problemas al grabar PEDIDOS-T: registro T03 bloqueado por otra estación (99)!"})
        << run.transcript;
    EXPECT_TRUE(commands().empty());
    EXPECT_FALSE(written());
    other.release();
    EXPECT_EQ(mark("T03"), 'N');
}

struct FileNameCase {
    const char* table;
    const char* time;
    const char* name;
};

// Table and time are brought to 2 and 8 characters. "5" becomes 5_, and "12_4" gets four
// underscores; in "1:..0000" the colon and dots are replaced. The hyphen of "b-" is kept, hence
// the double one before the time.
const FileNameCase kPreBillFileNamesCases[] = {{"5", "21074530", "DOCUMENTOS\\5_-21074530.PRE"},
                                               {"A\\", "1:..0000", "DOCUMENTOS\\A_-1___0000.PRE"},
                                               {"b-", "12_4", "DOCUMENTOS\\b--12_4____.PRE"}};

void PrintTo(const FileNameCase& c, std::ostream* os) {
    *os << "table " << ostrel::testing::blanksSaid(c.table) << " time " << c.time;
}

class PreBillFileNames : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(PreBillFileNames, UnsafeCharactersOfTheTableAndTimeBecomeUnderscores) {
    const FileNameCase& c = GetParam();
    EXPECT_EQ(forms::printing::preBillFileName(c.table, c.time), c.name) << c.table;
}

INSTANTIATE_TEST_SUITE_P(PreBillFileName, PreBillFileNames, ::testing::ValuesIn(kPreBillFileNamesCases),
                         ostrel::testing::CaseNamer());

}  // namespace
