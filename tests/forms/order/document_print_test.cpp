// BORRARPRONTO performed on an order screen opened headless over the demo:
// the price-check button opens a stand-in that performs it on the open
// screen's program, as a caller would. The file of 250-character lines is
// compared with its golden file; kind "9" checks desk 09 but takes the
// templates and the file name from the document's prefix.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/station_main.h"
#include "forms/order/frmPedidos.h"
#include "platform/forms/catalog.h"
#include "platform/forms/program.h"
#include "platform/forms/runtime.h"
#include "records/items/printing.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "tests/support/station_fixture.h"

namespace {

namespace fs = std::filesystem;
using ostrel::testing::StationFixture;
namespace items = records::items;

// Binary mode keeps the line ends as they are on disk, which both the golden comparison and the
// size check count on. A file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Performs BORRARPRONTO(document, kind) on the open order screen, then closes.
struct Request {
    std::string document;
    char kind = '1';
};
Request request;

// Takes the place of the price-check program while the order screen stays open beneath it. When
// its form opens, it looks up the running FRMPEDIDOS program, calls BORRARPRONTO on it and closes,
// which gives control back to the order screen. If the lookup finds no such program, it just
// closes.
class PrintFromOrderScreen : public platform::forms::Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const platform::forms::EventTable<PrintFromOrderScreen> events;
    void opened() {
        auto* screen = dynamic_cast<forms::order::FrmPedidos*>(form().runtime().program("FRMPEDIDOS"));
        if (screen) screen->BORRARPRONTO(request.document, request.kind);
        closeForm();
    }
};
// The form name is the real price-check form's; only the program behind it is replaced.
const platform::forms::EventTable<PrintFromOrderScreen> PrintFromOrderScreen::events = {
    {"frmConsultaPrecios", platform::forms::Ev::Opened, &PrintFromOrderScreen::opened}};

class OrderScreenPrint : public ::testing::Test {
protected:
    OrderScreenPrint() : catalog(StationFixture::systemCatalog()), programs(StationFixture::systemPrograms()) {
        programs.add<PrintFromOrderScreen>("FRMCONSULTAPRECIOS");
        station.item(items::kRegEmpPar).set(*station.find("EMPRESAS", "1"));
        station.item(items::kRegUsrPar).set(*station.find("USUARIOS", "1234"));
        station.item(items::kReg07Par).set(*station.find("CAJAS", "01"));
        station.item(items::kMesaLectura).set("P01");
        station.item(items::kMesoneroLectura).set("002");
        station.item(items::kReg08Par).set(*station.find("MESAS", "P01"));
    }

    // `answers` goes between the two clicks because the boxes appear while the price-check click
    // is still being handled; only after they are accepted can btnSalir be reached.
    ostrel::testing::StationRun print(std::string_view document, char kind, std::string answers = "") {
        request = {std::string(document), kind};
        return station.run("clock 20261214 12000000\nclick btnPrecios\n" + answers + "click btnSalir\n",
                           app::StationModule{catalog, programs, "frmPedidos"});
    }

    fs::path documents() const { return station.workdir().path() / "DOCUMENTOS"; }

    StationFixture station;
    platform::forms::Catalog catalog;
    platform::forms::ProgramRegistry programs;
};

TEST_F(OrderScreenPrint, WritesLinesOf250AndStartsTheTextBeforeAndTheName) {
    const auto run = print("0200000001", '1');
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    // The document's first two digits become the prefix of the file name and the other eight its
    // number: 0200000001 gives 02-00000001.TXT.
    const std::string file = readFile(documents() / "02-00000001.TXT");
    EXPECT_EQ(file, readFile(fs::path(GOLDEN_DIR) / "order_02-00000001.TXT"));
    // Each line takes 250 characters and a two-byte line end, 252 in all, so one short or overlong
    // line would leave a remainder.
    EXPECT_EQ(file.size() % 252, 0u);
    EXPECT_EQ(station.commands().lines(), std::vector<std::string>{"PRINT /D:LPT2 DOCUMENTOS\\02-00000001.TXT"});
    EXPECT_EQ(station.item(items::kTamanoComando).text(), "013");
}

TEST_F(OrderScreenPrint, KindNineChecksDesk09AndPrintsByThePrefix) {
    // Desk 09's sizes (7/1/6) and copies (2) over the prefix's templates, under
    // the prefix's name.
    std::string desk = *station.find("CAJAS", "09");
    // Sets the number of copies to 2.
    desk[161] = '2';
    station.put("CAJAS", desk);
    const auto run = print("0200000001", '9');
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    const std::string file = readFile(documents() / "02-00000001.TXT");
    EXPECT_EQ(file, readFile(fs::path(GOLDEN_DIR) / "order9_02-00000001.TXT"));
    // The two copies follow each other in a single file, so its halves must be identical.
    EXPECT_EQ(file.substr(0, file.size() / 2), file.substr(file.size() / 2));

    // This byte at '0' makes desk 09 one that does not print. The document's own prefix is
    // unchanged, so the refusal shows that kind 9 checks desk 09.
    desk[149] = '0';
    station.put("CAJAS", desk);
    // The first run's folder is removed so that the last check can tell that the refused run wrote
    // nothing, not even the folder.
    fs::remove_all(documents());
    const auto refused = print("0200000001", '9', "answer ok\n");
    EXPECT_NE(refused.transcript.find(
                  "message style=48 title=\"QV - frmPedidos\" text=\"Caja tiene en configuración no imprime!\""),
              std::string::npos)
        << refused.transcript;
    EXPECT_FALSE(fs::exists(documents()));
}

// The titles differ by refusal: a missing document is reported under "FrmPedidos - BorrarPronto",
// a blank printer command under "QV".
TEST_F(OrderScreenPrint, RefusalsCarryTheJobsTitles) {
    const auto missing = print("0200000099", '1', "answer ok\n");
    EXPECT_NE(
        missing.transcript.find("message style=48 title=\"FrmPedidos - BorrarPronto\" text=\"Documento no existe!\""),
        std::string::npos)
        << missing.transcript;
    std::string printer = *station.find("IMPRESORAS", "002");
    // 120 spaces replace 120 bytes, so the record keeps its length and its later fields their
    // places.
    printer.replace(154, 120, std::string(120, ' '));
    station.put("IMPRESORAS", printer);
    const auto blank = print("0200000001", '1', "answer ok\n");
    EXPECT_NE(blank.transcript.find("message style=48 title=\"QV\" text=\"Comandos de impresora inválidos!\""),
              std::string::npos)
        << blank.transcript;
    // The file is written before the command is checked, so it stays on disk although nothing was
    // started.
    EXPECT_TRUE(fs::exists(documents() / "02-00000001.TXT"));
    EXPECT_TRUE(station.commands().lines().empty());
}

}  // namespace
