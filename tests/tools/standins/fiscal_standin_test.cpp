// The fiscal printer stand-in run in process: what each command leaves in the
// printer's journal, state and answer files, its scenarios and its relay.
#include <gtest/gtest.h>

#include <fstream>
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

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

class FiscalStandin : public ::testing::Test {
protected:
    ostrel::testing::TempWorkdir dir;
    Caller station(const std::string& name) {
        return {dir.path(), dir.path() / "STATIONS" / name, name, dir.path() / "STATIONS"};
    }
    fs::path printer(const std::string& name) { return dir.path() / "STATIONS" / name / "IntTFHKA"; }
    Caller fisc = station("FISC01");
    void SetUp() override { fs::create_directories(printer("FISC01")); }
    std::string journal() { return readFile(printer("FISC01") / "DIARIO.TXT"); }
    int send(const Caller& c, const std::string& file) { return run(c, "BIXOLON.EXE", {"SendFileCmd(" + file + ")"}).exit; }
    std::string status() {
        run(fisc, "BIXOLON.EXE", {"UploadStatusCmd(S1)"});
        return readFile(printer("FISC01") / "Status.txt");
    }
};

TEST_F(FiscalStandin, NonFiscalTextIsJournalledWithoutTakingANumber) {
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
    EXPECT_EQ(status().substr(21, 16), before.substr(21, 16));
}

TEST_F(FiscalStandin, RefusesWithoutPrinterFileOrWhenTheScenarioSaysSo) {
    writeFile(dir.path() / "DOCUMENTOS" / "X.PRE", "TEXTO\r\n");
    EXPECT_EQ(send(station("CAJA02"), "DOCUMENTOS\\X.PRE"), 1);  // no C:\IntTFHKA
    EXPECT_FALSE(fs::exists(dir.path() / "STATIONS" / "CAJA02" / "IntTFHKA"));
    EXPECT_EQ(send(fisc, "DOCUMENTOS\\NADA.PRE"), 1);
    writeFile(printer("FISC01") / "ESCENARIO.TXT", "RECHAZA\r\n");
    EXPECT_EQ(send(fisc, "DOCUMENTOS\\X.PRE"), 1);
    EXPECT_EQ(journal(),
              "000001 FISC01 SendFileCmd DOCUMENTOS\\NADA.PRE rechazado: archivo no existe\n"
              "000002 FISC01 SendFileCmd DOCUMENTOS\\X.PRE rechazado: impresora no acepta documentos\n");
}

}  // namespace
