// The fiscal printer stand-in run in process: what each command leaves in the
// printer's journal, state and answer files, its scenarios and its relay.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <cstdio>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_workdir.h"
#include "tools/standins/fiscal_printer.h"

namespace fs = std::filesystem;
using standins::fiscal::Caller;
using standins::fiscal::run;

namespace {

// A missing file reads as an empty string, just like a file of no bytes, so a test that must tell
// the two apart asks fs::exists as well. Binary mode keeps the CR LF pairs that the answers are
// compared with.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream is a temporary, closed at the end of the statement,
// so the bytes are in the file before the next run() reads it.
void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// gtest builds a new fixture for each test, so numbering in the journal starts again at 000001.
// The order of the members matters: fisc is initialised through station(), which reads dir, so dir
// has to be declared first.
class FiscalStandin : public ::testing::Test {
protected:
    ostrel::testing::TempWorkdir dir;
    // Only puts the paths together and creates no folder. A station made this way has no printer
    // until its IntTFHKA folder exists.
    Caller station(const std::string& name) {
        return {dir.path(), dir.path() / "STATIONS" / name, name, dir.path() / "STATIONS"};
    }
    fs::path printer(const std::string& name) { return dir.path() / "STATIONS" / name / "IntTFHKA"; }
    Caller fisc = station("FISC01");
    // FISC01 is the one station given a printer folder; tests use any other station as one without
    // a printer.
    void SetUp() override { fs::create_directories(printer("FISC01")); }
    std::string journal() { return readFile(printer("FISC01") / "DIARIO.TXT"); }
    // Gives the exit code: 0 when the file was taken, 1 when it was refused. A payment file with
    // no document open is ignored but still gives 0.
    int send(const Caller& c, const std::string& file) { return run(c, "BIXOLON.EXE", {"SendFileCmd(" + file + ")"}).exit; }
    // Asking for the status is a command too and takes a journal number of its own. A test that
    // compares the whole journal must read it before calling this, or count the extra entry.
    std::string status() {
        run(fisc, "BIXOLON.EXE", {"UploadStatusCmd(S1)"});
        return readFile(printer("FISC01") / "Status.txt");
    }
};

// The first status() call accounts for entry 000001, which puts the text file at 000002. The
// journal is read before the second call so that its entry stays out of the comparison.
TEST_F(FiscalStandin, NonFiscalTextIsJournalledWithoutTakingANumber) {
    // Blanks in front of a line survive in the journal and blanks behind it are dropped: "MESA 5
    // " comes back as "MESA 5".
    writeFile(dir.path() / "DOCUMENTOS" / "01-00000007.PRE", "  PRECUENTA\r\nMESA 5   \r\n");
    const auto before = status();
    const auto out = run(fisc, "BIXOLON.EXE", {"SendFileCmd(DOCUMENTOS\\01-00000007.PRE)"});
    EXPECT_EQ(out.exit, 0);
    EXPECT_EQ(out.console, "OK SendFileCmd(DOCUMENTOS\\01-00000007.PRE)\r\n");
    EXPECT_EQ(journal(),
              "000001 FISC01 UploadStatusCmd S1 respuesta\n"
              "000002 FISC01 SendFileCmd DOCUMENTOS\\01-00000007.PRE texto no fiscal 2 líneas\n"
              "       |   PRECUENTA\n"
              "       | MESA 5\n");
    // These 16 characters are the last invoice and last credit note numbers, eight digits each;
    // plain text must move neither.
    EXPECT_EQ(status().substr(21, 16), before.substr(21, 16));
}

TEST_F(FiscalStandin, RefusesWithoutPrinterFileOrWhenTheScenarioSaysSo) {
    writeFile(dir.path() / "DOCUMENTOS" / "X.PRE", "TEXTO\r\n");
    EXPECT_EQ(send(station("CAJA02"), "DOCUMENTOS\\X.PRE"), 1);  // no C:\IntTFHKA
    // The refusal must not create the folder either, since the folder's presence is what gives a
    // station a printer.
    EXPECT_FALSE(fs::exists(dir.path() / "STATIONS" / "CAJA02" / "IntTFHKA"));
    EXPECT_EQ(send(fisc, "DOCUMENTOS\\NADA.PRE"), 1);
    // The scenario file takes effect on the next command. X.PRE exists, so this refusal can come
    // only from the scenario, while the one before it came from the missing file.
    writeFile(printer("FISC01") / "ESCENARIO.TXT", "RECHAZA\r\n");
    EXPECT_EQ(send(fisc, "DOCUMENTOS\\X.PRE"), 1);
    // Refusals on a station that has a printer are journalled and numbered. The attempt from
    // CAJA02 left nothing here, so the first number belongs to NADA.PRE.
    EXPECT_EQ(journal(),
              "000001 FISC01 SendFileCmd DOCUMENTOS\\NADA.PRE rechazado: archivo no existe\n"
              "000002 FISC01 SendFileCmd DOCUMENTOS\\X.PRE rechazado: impresora no acepta documentos\n");
}

// Builds one item line: marker, price with two decimals, quantity with three, then the text.
// "0000015050" with "00002000" is 150.50 times 2.000.
std::string item(const std::string& marker, const std::string& price10, const std::string& qty8, std::string text) {
    // Pads a short text and cuts a long one to 35 characters. With a one-character marker the line
    // is then 1 + 10 + 8 + 35 = 54 wide, with "d1" it is 55, and the next resize brings both to
    // 56.
    text.resize(35, ' ');
    std::string line = marker + price10 + qty8 + text;
    line.resize(56, ' ');
    return line + "\r\n";
}

TEST_F(FiscalStandin, DocumentsPaymentsAndTheirNumbersKeptApartByKind) {
    // The scenario names the number the next document of each kind will take, not the one before
    // it: the first invoice closes as 00000100 and the first note as 00000007.
    writeFile(printer("FISC01") / "ESCENARIO.TXT", "SERIAL ZZT0012345\r\nFACTURA 00000100\r\nNOTA 00000007\r\n");
    // The marker picks the total an item adds to: "!" puts 150.50 x 2.000 = 301.00 in total 1, and
    // the blank puts 10.00 x 1.000 = 10.00 in total 0.
    writeFile(dir.path() / "DOCUMENTOS" / "A.FAC", "CABECERA\r\n" + item("!", "0000015050", "00002000", "HAMBURGUESA") +
                                                      item(" ", "0000001000", "00001000", "AGUA"));
    // The first line pays 100.00 with means 01: a "2", the two-digit means, then twelve digits
    // with two decimals. The bare "101" carries no amount and takes what is left, 311.00 - 100.00
    // = 211.00.
    writeFile(dir.path() / "DOCUMENTOS" / "A.PAG", "201000000010000\r\n101\r\n");
    // In a credit note the marker "d1" adds to total 1, here 10.00 x 1.500 = 15.00, which B.PAG
    // then pays in full.
    writeFile(dir.path() / "DOCUMENTOS" / "B.NCR", item("d1", "0000001000", "00001500", "REFRESCO"));
    writeFile(dir.path() / "DOCUMENTOS" / "B.PAG", "220000000001500\r\n");
    // The order counts: a payment file names no document and closes whichever one is open, so each
    // must follow its own items file.
    for (const char* f : {"A.FAC", "A.PAG", "B.NCR", "B.PAG"}) EXPECT_EQ(send(fisc, std::string("DOCUMENTOS\\") + f), 0);
    EXPECT_EQ(journal(),
              "000001 FISC01 SendFileCmd DOCUMENTOS\\A.FAC abierto FACTURA 2 renglones\n"
              "000002 FISC01 SendFileCmd DOCUMENTOS\\A.PAG cerrado FACTURA 00000100\n"
              "       FACTURA 00000100 renglones 2 totales 0:10.00 1:301.00 2:0.00 3:0.00 pagos 01:100.00 101:211.00\n"
              "000003 FISC01 SendFileCmd DOCUMENTOS\\B.NCR abierto NOTA 1 renglones\n"
              "000004 FISC01 SendFileCmd DOCUMENTOS\\B.PAG cerrado NOTA 00000007\n"
              "       NOTA 00000007 renglones 1 totales 0:0.00 1:15.00 2:0.00 3:0.00 pagos 20:15.00\n");
    // S1: status (21), last invoice, last credit note, fill to 46, day counter, fill to 65, serial.
    const std::string s1 = status();
    EXPECT_EQ(s1.size(), 78u);
    EXPECT_EQ(s1.substr(21, 8), "00000100");
    EXPECT_EQ(s1.substr(29, 8), "00000007");
    // Still the first day, as no Z report has been run; the serial after it is the one the
    // scenario set.
    EXPECT_EQ(s1.substr(47, 4), "0001");
    EXPECT_EQ(s1.substr(66, 12), "ZZT0012345\r\n");
}

TEST_F(FiscalStandin, RefusedFilesLeaveNoDocumentAndAnOpenOneIsVoidedByTheNext) {
    // The same kind of "d1" line that a .NCR file may hold is refused in a .FAC file, so the
    // file's extension decides which markers are valid.
    writeFile(dir.path() / "DOCUMENTOS" / "CREDITO.FAC", item("d1", "0000001000", "00001000", "X"));
    writeFile(dir.path() / "DOCUMENTOS" / "MAL.FAC", "!00000010\r\n");
    writeFile(dir.path() / "DOCUMENTOS" / "A.FAC", item("!", "0000001000", "00001000", "X"));
    writeFile(dir.path() / "DOCUMENTOS" / "VACIO.PAG", "\r\n");
    EXPECT_EQ(send(fisc, "DOCUMENTOS\\CREDITO.FAC"), 1);
    EXPECT_EQ(send(fisc, "DOCUMENTOS\\MAL.FAC"), 1);
    // Sent right after two refused files, this payment finds no open document, which shows that a
    // refused file leaves nothing half open.
    EXPECT_EQ(send(fisc, "DOCUMENTOS\\VACIO.PAG"), 0);
    EXPECT_EQ(send(fisc, "DOCUMENTOS\\A.FAC"), 0);
    // Now an invoice is open, but a payment file without payments does not close it. It stays open
    // for the two commands that follow.
    EXPECT_EQ(send(fisc, "DOCUMENTOS\\VACIO.PAG"), 0);
    EXPECT_EQ(run(fisc, "BIXOLON.EXE", {"SendCmd(I0Z)"}).exit, 1);  // refused while a document is open
    EXPECT_EQ(send(fisc, "DOCUMENTOS\\A.FAC"), 0);
    const std::string text = journal();
    // Parts of entries are searched for instead of the whole journal. The text after "d1 stays
    // unquoted because the rest of the item line follows it.
    for (const char* expected :
         {"CREDITO.FAC rechazado: renglón inválido \"d1", "MAL.FAC rechazado: renglón inválido \"!00000010\"",
          "VACIO.PAG ignorado: sin documento abierto", "VACIO.PAG FACTURA sin cerrar",
          "SendCmd(I0Z) - rechazado: documento abierto", "A.FAC anulado FACTURA sin cerrar"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // No invoice was ever closed: one was voided and the other is still open. The number is taken
    // on closing, so the counter stays at zero.
    EXPECT_EQ(status().substr(21, 8), "00000000");
}

TEST_F(FiscalStandin, CutsReportTheDayAndZStartsANewOne) {
    // The marker "#" adds to total 3: 100.00 x 1.000 = 100.00, which the bare "101" in A.PAG pays
    // whole.
    writeFile(dir.path() / "DOCUMENTOS" / "A.FAC", item("#", "0000010000", "00001000", "X"));
    writeFile(dir.path() / "DOCUMENTOS" / "A.PAG", "101\r\n");
    send(fisc, "DOCUMENTOS\\A.FAC");
    send(fisc, "DOCUMENTOS\\A.PAG");
    EXPECT_EQ(run(fisc, "BIXOLON.EXE", {"SendCmd(I0X)"}).exit, 0);
    // This batch file gives the Z report without any argument. It must come between the two X
    // reports, as it is what empties the totals.
    EXPECT_EQ(run(fisc, "ZEPSON.BAT", {}).exit, 0);
    EXPECT_EQ(run(fisc, "BIXOLON.EXE", {"SendCmd(I0X)"}).exit, 0);
    const std::string text = journal();
    EXPECT_NE(text.find("SendCmd(I0X) - reporte X 1\n       totales 0:0.00 1:0.00 2:0.00 3:100.00"), std::string::npos)
        << text;
    EXPECT_NE(text.find("ZEPSON.BAT - reporte Z 1\n"), std::string::npos) << text;
    // After the Z the totals are back to zero, yet the X reports go on counting, so this one is
    // number 2 and not 1.
    EXPECT_NE(text.find("SendCmd(I0X) - reporte X 2\n       totales 0:0.00 1:0.00 2:0.00 3:0.00"), std::string::npos)
        << text;
    EXPECT_EQ(status().substr(47, 4), "0002");
}

TEST_F(FiscalStandin, StatusAnswersFollowTheScenario) {
    const auto answer = [&](const std::string& scenario) -> std::optional<std::string> {
        writeFile(printer("FISC01") / "ESCENARIO.TXT", scenario);
        // Removing the previous answer first is what makes nullopt mean "no file written this
        // time"; otherwise an answer left by an earlier scenario would be read again.
        fs::remove(printer("FISC01") / "Status_Error.txt");
        run(fisc, "BIXOLON.EXE", {"ReadFpStatus()"});
        if (!fs::exists(printer("FISC01") / "Status_Error.txt")) return std::nullopt;
        return readFile(printer("FISC01") / "Status_Error.txt");
    };
    // The expected line is 40 characters wide, blank but for the word TRUE and the two digits at
    // offsets 7 and 11.
    std::string ready(40, ' ');
    ready.replace(0, 4, "TRUE");
    ready[7] = '4';
    ready[11] = '0';
    std::string notReady = "FALSE";
    notReady.resize(40, ' ');
    EXPECT_EQ(answer(""), ready + "\r\n");
    EXPECT_EQ(answer("NO LISTA\r\n"), notReady + "\r\n");
    // No answer and an empty answer are different cases: here no file appears, while in the next
    // one the file exists with no bytes in it.
    EXPECT_EQ(answer("SIN RESPUESTA\r\n"), std::nullopt);
    EXPECT_EQ(answer("RESPUESTA VACIA\r\n"), "");
    // LINEA entries replace the usual answer. Their text is written as given, in order and without
    // padding to 40.
    EXPECT_EQ(answer("LINEA TRUE   1   1\r\nLINEA OTRA\r\n"), "TRUE   1   1\r\nOTRA\r\n");
}

TEST_F(FiscalStandin, RelayRunsOnTheNamedStationAndBringsTheAnswerBack) {
    const Caller caja = station("CAJA02");
    // The "#" may stand as an argument by itself, as here, or be joined to the command, as in the
    // calls further down.
    const auto out = run(caja, "CLIENT", {"FISC01", "#", "UploadStatusCmd(S1)"});
    EXPECT_EQ(out.exit, 0);
    // The answer is made in FISC01's folder and copied to the caller's own, where the calling
    // station expects to find it.
    EXPECT_EQ(readFile(dir.path() / "STATIONS" / "CAJA02" / "IntTFHKA" / "Status.txt"),
              readFile(printer("FISC01") / "Status.txt"));
    // The command runs on FISC01's printer, but the entry carries the name of the station that
    // asked.
    EXPECT_EQ(journal(), "000001 CAJA02 UploadStatusCmd S1 respuesta\n");
    EXPECT_EQ(run(caja, "CLIENT.EXE", {"NADIE", "#UploadStatusCmd(S1)"}).exit, 1);
    EXPECT_EQ(run(caja, "CLIENT.EXE", {"../FISC01", "#UploadStatusCmd(S1)"}).exit, 1);
}

// Four stations send five rounds of two commands each, 40 in all, through the relay to one
// printer. How they interleave is left open, so the checks hold for any order.
TEST_F(FiscalStandin, StationsSendingAtOnceNeverShareANumber) {
    writeFile(dir.path() / "DOCUMENTOS" / "A.FAC", item("!", "0000001000", "00001000", "X"));
    writeFile(dir.path() / "DOCUMENTOS" / "A.PAG", "101\r\n");
    std::vector<std::thread> stations;
    // n is captured by value because the loop changes it while the threads run; the fixture is
    // captured by reference, so the threads must be joined before the test ends.
    for (int n = 0; n < 4; ++n)
        stations.emplace_back([&, n] {
            const Caller c = station("CAJA0" + std::to_string(n));
            for (int i = 0; i < 5; ++i) {
                run(c, "CLIENT", {"FISC01", "#SendFileCmd(DOCUMENTOS\\A.FAC)"});
                run(c, "CLIENT", {"FISC01", "#SendFileCmd(DOCUMENTOS\\A.PAG)"});
            }
        });
    for (auto& t : stations) t.join();
    // Commands never interleave: each has its own journal line, numbered in
    // order without gaps, and every closed invoice its own number.
    std::istringstream in(journal());
    int expected = 0, closed = 0;
    for (std::string line; std::getline(in, line);) {
        // Detail lines begin with seven blanks and belong to the numbered entry above them, so
        // they are not counted.
        if (line.starts_with("       ")) continue;
        char number[16];
        std::snprintf(number, sizeof number, "%06d", ++expected);
        EXPECT_TRUE(line.starts_with(number)) << line;
        if (line.find("cerrado FACTURA") != std::string::npos) ++closed;
    }
    // 40 is a lower bound, one entry at least for each command sent.
    EXPECT_GE(expected, 40);
    char last[12];
    // The number of closed invoices varies from run to run: one station's A.FAC may void another's
    // open invoice, and a payment may find nothing open. Numbers start at 1, so the last one must
    // equal the closings counted in the journal.
    std::snprintf(last, sizeof last, "%08d", closed);
    EXPECT_EQ(status().substr(21, 8), last);
}

}  // namespace

namespace {

// The one-file printers: the file journalled line by line on the named
// station's printer, a line of another width said, no printer refused.
TEST_F(FiscalStandin, OneFilePrintersJournalTheirFileOnTheNamedStationsPrinter) {
    const std::string good(200, 'A');
    // The second line is 7 wide with its two trailing blanks. The width is measured before they
    // are dropped, so the journal shows "CORTA" but reports 7 against the 200 expected.
    writeFile(dir.path() / "DOCUMENTOS" / "06-00000001.FAC", good + "\r\nCORTA  \r\n");
    // For BMC a line of 42 is accepted without a width remark, while FISCAL.EXE expects 200.
    writeFile(dir.path() / "DOCUMENTOS" / "07-00000001.FAC", std::string(42, 'B') + "\r\n");
    const Caller caja = station("CAJA06");
    EXPECT_EQ(run(caja, "FISCAL.EXE", {"FISC01", "DOCUMENTOS\\06-00000001.FAC"}).exit, 0);
    EXPECT_EQ(run(caja, "BMC", {"FISC01", "DOCUMENTOS\\07-00000001.FAC", "BM07"}).exit, 0);
    // The BMC relay: "CLIENT sta sta#file folder".
    EXPECT_EQ(run(caja, "CLIENT", {"FISC01", "FISC01#DOCUMENTOS\\07-00000001.FAC", "BM07"}).exit, 0);
    // Refused with no trace in FISC01's journal, so the missing file in the next call gets number
    // 000004.
    EXPECT_EQ(run(caja, "FISCAL.EXE", {"CAJA06", "DOCUMENTOS\\06-00000001.FAC"}).exit, 1);  // no printer there
    EXPECT_EQ(run(caja, "FISCAL.EXE", {"FISC01", "DOCUMENTOS\\NADA.FAC"}).exit, 1);
    EXPECT_EQ(journal(), "000001 CAJA06 FISCAL.EXE DOCUMENTOS\\06-00000001.FAC recibido 2 líneas\n"
                         "       | " + good + "\n"
                         "       | CORTA\n"
                         "       ! ancho 7 en la línea 2, se esperaba 200\n"
                         "000002 CAJA06 BMC.EXE DOCUMENTOS\\07-00000001.FAC recibido 1 líneas\n"
                         "       | " + std::string(42, 'B') + "\n"
                         "000003 CAJA06 BMC.EXE DOCUMENTOS\\07-00000001.FAC recibido 1 líneas\n"
                         "       | " + std::string(42, 'B') + "\n"
                         "000004 CAJA06 FISCAL.EXE DOCUMENTOS\\NADA.FAC rechazado: archivo no existe\n");
}

// The monitor takes every desk folder's BEMAFI32.CMD once, control bytes
// written as codes, and leaves them where its scenario stops it.
TEST_F(FiscalStandin, TheMonitorTakesEachDesksFileOnceUnlessStopped) {
    // The escape ends at "!", which is not a hexadecimal digit. The journal writes the control
    // byte 0x1b as <027> and drops the 248 blanks.
    writeFile(dir.path() / "BM08" / "BEMAFI32.CMD", std::string("\x1b!") + std::string(248, ' ') + "\r\n");
    // While stopped the monitor takes nothing and journals nothing, so the later pickup is entry
    // 000001.
    writeFile(printer("FISC01") / "ESCENARIO.TXT", "MONITOR DETENIDO\r\n");
    EXPECT_EQ(run(fisc, "MONITOR", {}).console, "TOMADOS 0\r\n");
    EXPECT_TRUE(fs::exists(dir.path() / "BM08" / "BEMAFI32.CMD"));
    fs::remove(printer("FISC01") / "ESCENARIO.TXT");
    EXPECT_EQ(run(fisc, "MONITOR", {}).console, "TOMADOS 1\r\n");
    EXPECT_FALSE(fs::exists(dir.path() / "BM08" / "BEMAFI32.CMD"));
    // Taking a file removes it, so a further pass finds nothing to take.
    EXPECT_EQ(run(fisc, "MONITOR", {}).console, "TOMADOS 0\r\n");
    EXPECT_EQ(journal(), "000001 FISC01 MONITOR BM08\\BEMAFI32.CMD recibido 1 líneas\n"
                         "       | <027>!\n");
}

}  // namespace
