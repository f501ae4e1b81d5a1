// A Z closing left pending by an earlier version: its CIERRES record marked,
// nothing listed for it in CIERRES-DOCUMENTOS (the records the stopped Z
// wrote are taken away, as that version never wrote them). The finishing Z,
// driven through the closing form, takes the documents whose history copy
// under the closing's number equals them; one changed since stays, and the
// supervisor is told which; without history copies every document stays,
// named. No document is counted in a second closing unannounced.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "records/cajas.h"
#include "records/cierres.h"
#include "records/items/startup.h"
#include "tests/forms/closing/z_fixture.h"
#include "tests/support/station_actions.h"

namespace {

using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;

constexpr const char* kOpen = "clock 20261214 18304512\nexpect-form frmCierreCaja\npick cmbCaja CAJA PRINCIPAL\n";
constexpr const char* kPrinterZ = "expect-message Está Seguro de realizar el CORTE Z de la Impresora?\nanswer no\n";
constexpr const char* kFinishing =
    "El cierre 00000041 de la caja 01 quedó sin terminar: se termina ahora, sin imprimir de nuevo su reporte.";
constexpr const char* kDone = "Ventas Borradas y Caja Inicializada con Exito!";

// Desk 01's day: documents 1, 2, 3 and 5 of deskday's, all taken by its Z,
// with lines for two of them, no open order; with `withoutHistory`, the
// station's desk deletes without history copies.
void loadEarlierDay(StationFixture& station, bool withoutHistory) {
    deskday::load(station, "CORTE Z");
    const auto day = deskday::documents();
    station.load(records::FacturasT::file, {day[0], day[1], day[2], day[4], day[6]});
    station.load(records::FacturasR::file, {zfixture::line("0100000001", 1), zfixture::line("0100000001", 2),
                                            zfixture::line("0100000002", 1), zfixture::line("0200000001", 1)});
    station.load(records::PedidosT::file, {});
    records::Record<records::Cajas> desk(station.item(records::items::kReg07Par).view());
    desk.setDigit(records::Cajas::closingDocumentScan, withoutHistory ? 1 : 0);
    station.item(records::items::kReg07Par).set(desk.bytes());
}

StationRun closingForm(StationFixture& station, const std::string& script) {
    return station.run(std::string(kOpen) + script, "frmCierreCaja");
}

// The Z of the day, stopped after its closing record (another station
// holds document 0100000005 while it deletes), then left as an earlier
// version leaves it: nothing in CIERRES-DOCUMENTOS.
void stoppedByAnEarlierVersion(StationFixture& station) {
    {
        ostrel::testing::StationActions other(station.workdir().path(), "ESTACIONB");
        ASSERT_EQ(other.lock("FACTURAS-T", "0100000005"), "00");
        const StationRun stopped =
            closingForm(station, "click btnAceptar\nexpect-message Está Seguro de Imprimir el CORTE Z del Sistema?\n"
                              "answer yes\nexpect-message Desea Borrar Ventas e Inicializar la Caja?\nanswer yes\n"
                              "expect-message Cierre 00000041 grabado; no se pudo seguir: Problemas al eliminar "
                              "facturas títulos!\nanswer ok\n");
        ASSERT_EQ(stopped.exitStatus, 0) << stopped.transcript << stopped.diagnostics;
    }
    ASSERT_EQ((*station.find("CIERRES", "012026121400000041"))[0], records::Cierres::purgePending);
    ASSERT_FALSE(zfixture::all(station.data(), "CIERRES-DOCUMENTOS").empty());
    station.load("CIERRES-DOCUMENTOS", {});
}

// The finishing Z: the boxes it shows, each answered.
StationRun runFinishingZ(StationFixture& station, const std::vector<std::string>& notices) {
    std::string script = "click btnAceptar\nexpect-message " + std::string(kFinishing) + "\nanswer ok\n";
    for (const std::string& notice : notices) script += "expect-message " + notice + "\nanswer ok\n";
    script += "expect-message " + std::string(kDone) + "\nanswer ok\n" + kPrinterZ;
    return closingForm(station, script);
}

// Desk 01's documents left in the working files, by id.
std::vector<std::string> deskOneDocuments(const StationFixture& station) {
    std::vector<std::string> ids;
    for (const std::string& r : zfixture::all(station.data(), "FACTURAS-T"))
        if (r.substr(1, 2) == "01") ids.push_back(r.substr(1, 10));
    return ids;
}

using Books = std::map<std::string, std::vector<std::string>>;

Books closingBooks(const StationFixture& station) {
    Books b;
    for (const char* file : {"FACTURAS-T", "FACTURAS-R", "HISTORICO-T", "HISTORICO-R", "CONSECUTIVOS"})
        b[file] = zfixture::all(station.data(), file);
    return b;
}

// Copies equal: every document the closing took goes, told nothing more,
// and the books are those of one Z that was not stopped.
TEST(ZEarlierVersion, TakesTheDocumentsItsHistoryCopiesEqual) {
    Books clean;
    {
        StationFixture reference({.demo = false});
        loadEarlierDay(reference, false);
        const StationRun run = closingForm(
            reference, "click btnAceptar\nexpect-message Está Seguro de Imprimir el CORTE Z del Sistema?\n"
                       "answer yes\nexpect-message Desea Borrar Ventas e Inicializar la Caja?\nanswer yes\n"
                       "expect-message " + std::string(kDone) + "\nanswer ok\n" + kPrinterZ);
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        clean = closingBooks(reference);
    }
    StationFixture station({.demo = false});
    loadEarlierDay(station, false);
    stoppedByAnEarlierVersion(station);
    if (::testing::Test::HasFatalFailure()) return;
    const StationRun finished = runFinishingZ(station, {});
    ASSERT_EQ(finished.exitStatus, 0) << finished.transcript << finished.diagnostics;
    EXPECT_EQ(ostrel::testing::boxTexts(finished),
              (std::vector<std::string>{kFinishing, kDone, "Está Seguro de realizar el CORTE Z de la Impresora?"}));
    EXPECT_TRUE(deskOneDocuments(station).empty());
    EXPECT_EQ(closingBooks(station), clean) << "a document left for a second closing, or history rewritten";
    EXPECT_FALSE(forms::closing::pendingClosing(station.data(), "01").closing);
}

struct Leftover {
    const char* name;
    bool withoutHistory;
    const char* notice;                 // the supervisor's box
    std::vector<std::string> staying;   // desk 01's documents left for the next Z
};

void PrintTo(const Leftover& c, std::ostream* os) { *os << c.name; }

const Leftover kLeftovers[] = {
    {"ChangedSince", false,
     "Cierre 00000041 (de una versión anterior): el documento 01-00000001 cambió después de copiarse al histórico. "
     "Quedan para el próximo cierre, que los contará también. Revíselos antes de cerrar de nuevo.",
     {"0100000001"}},
    {"WithoutHistory", true,
     "Cierre 00000041 (de una versión anterior): sin copias en el histórico no se puede saber qué documentos tomó. "
     "Quedan para el próximo cierre, que los contará también: 01-00000001 a 01-00000003, 01-00000005. Revíselos "
     "antes de cerrar de nuevo.",
     {"0100000001", "0100000002", "0100000003", "0100000005"}},
};

class ZEarlierVersionLeftover : public ::testing::TestWithParam<Leftover> {};

// What the finishing Z cannot take as the closing took it stays, and the
// supervisor is told which, in one box before the Z's last words.
TEST_P(ZEarlierVersionLeftover, StaysAndTheSupervisorIsToldWhich) {
    const Leftover& c = GetParam();
    StationFixture station({.demo = false});
    loadEarlierDay(station, c.withoutHistory);
    stoppedByAnEarlierVersion(station);
    if (::testing::Test::HasFatalFailure()) return;
    // A line of 0100000001 changed after the closing copied it.
    station.put(records::FacturasR::file, deskday::line("0100000001", 2, "P2", "3"));
    const StationRun finished = runFinishingZ(station, {c.notice});
    ASSERT_EQ(finished.exitStatus, 0) << finished.transcript << finished.diagnostics;
    EXPECT_EQ(ostrel::testing::boxTexts(finished),
              (std::vector<std::string>{kFinishing, c.notice, kDone,
                                        "Está Seguro de realizar el CORTE Z de la Impresora?"}));
    EXPECT_EQ(deskOneDocuments(station), c.staying);
    EXPECT_FALSE(forms::closing::pendingClosing(station.data(), "01").closing);
}

INSTANTIATE_TEST_SUITE_P(Closing, ZEarlierVersionLeftover, ::testing::ValuesIn(kLeftovers),
                         [](const auto& named) { return std::string(named.param.name); });

}  // namespace
