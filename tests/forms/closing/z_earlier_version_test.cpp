// A Z closing left pending by an earlier version: its CIERRES record marked,
// nothing listed for it in CIERRES-DOCUMENTOS (the records the stopped Z
// wrote are taken away, as that version never wrote them). The finishing Z,
// driven through the closing form, takes the documents whose history copy
// under the closing's number equals them; one changed since stays, and the
// supervisor is told which; without history copies every document stays,
// named. No document is counted in a second closing unannounced.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "forms/closing/z_transfer.h"
#include "records/facturas_r.h"
#include "tests/forms/closing/desk_day.h"
#include "tests/forms/closing/z_fixture.h"
#include "tests/forms/closing/z_form_finish.h"
#include "tests/support/station_fixture.h"

namespace {

using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;
using zform::closingForm;
using zform::deskOneDocuments;
using zform::kDone;
using zform::kFinishing;
using zform::kPrinterZ;
using zform::loadDay;
using zform::runFinishingZ;

// The Z of the day stopped after its closing record, then left as an
// earlier version leaves it: nothing in CIERRES-DOCUMENTOS.
void stoppedByAnEarlierVersion(StationFixture& station) {
    zform::stopAfterTheClosing(station);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_FALSE(zfixture::all(station.data(), "CIERRES-DOCUMENTOS").empty());
    station.load("CIERRES-DOCUMENTOS", {});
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
        loadDay(reference, false);
        const StationRun run = closingForm(
            reference, "click btnAceptar\nexpect-message Está Seguro de Imprimir el CORTE Z del Sistema?\n"
                       "answer yes\nexpect-message Desea Borrar Ventas e Inicializar la Caja?\nanswer yes\n"
                       "expect-message " +
                           std::string(kDone) + "\nanswer ok\n" + kPrinterZ);
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        clean = closingBooks(reference);
    }
    StationFixture station({.demo = false});
    loadDay(station, false);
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
    const char* notice;                // the supervisor's box
    std::vector<std::string> staying;  // desk 01's documents left for the next Z
};

void PrintTo(const Leftover& c, std::ostream* os) { *os << c.name; }

const Leftover kLeftovers[] = {
    {"ChangedSince",
     false,
     "Cierre 00000041 (de una versión anterior): el documento 01-00000001 cambió después de copiarse al histórico. "
     "Quedan para el próximo cierre, que los contará también. El total de este cierre ya incluye 126.00 de ellos. "
     "Revíselos antes de cerrar de nuevo.",
     {"0100000001"}},
    {"WithoutHistory",
     true,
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
    loadDay(station, c.withoutHistory);
    stoppedByAnEarlierVersion(station);
    if (::testing::Test::HasFatalFailure()) return;
    // A line of 0100000001 changed after the closing copied it.
    station.put(records::FacturasR::file, deskday::line("0100000001", 2, "P2", "3"));
    const StationRun finished = runFinishingZ(station, {c.notice});
    ASSERT_EQ(finished.exitStatus, 0) << finished.transcript << finished.diagnostics;
    EXPECT_EQ(
        ostrel::testing::boxTexts(finished),
        (std::vector<std::string>{kFinishing, c.notice, kDone, "Está Seguro de realizar el CORTE Z de la Impresora?"}));
    EXPECT_EQ(deskOneDocuments(station), c.staying);
    EXPECT_FALSE(forms::closing::pendingClosing(station.data(), "01").closing);
}

INSTANTIATE_TEST_SUITE_P(Closing, ZEarlierVersionLeftover, ::testing::ValuesIn(kLeftovers),
                         [](const auto& named) { return std::string(named.param.name); });

}  // namespace
