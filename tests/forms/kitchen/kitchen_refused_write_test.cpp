// A send whose second unit (the marks of the tickets printed) is not made:
// the box says the tickets printed, never that they wait for the next send;
// a write the files refuse there is told once in the one shape, and the
// leaving stops with the order on screen, so that nothing of that action
// prints the ticket again (the next action does, under the same number).
// The unit that takes a printed void ticket out of print, refused by its
// file, is told the same way after the line's deletion, and so is the
// renumbering that follows a deletion: never with a path or the engine's
// own words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "forms/common/done_before_failure.h"
#include "forms/orderdialogs/line_deletion.h"
#include "platform/data/fault_seams.h"
#include "platform/data/indexed_file.h"
#include "platform/data/unit_of_work.h"
#include "platform/data/write_failed.h"
#include "platform/operation/operation.h"
#include "records/cajas.h"
#include "tests/forms/kitchen/kitchen_fixture.h"
#include "tests/support/armed_faults.h"
#include "tests/support/two_stations.h"

namespace {

using namespace kitchentest;

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(KitchenMarksNotMade, ASyncFailingAtTheMarksSaysTheTicketsPrinted) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the embedded engine's log";
    const std::vector<Line> lines{{"12000001", "001", "HAMB01", "HAMBURGUESA", "1.000", {"003"}},
                                  {"12000002", "002", "REF01", "REFRESCO", "1.000", {"004"}}};
    // A whole send, to learn which of its syncs is the marks' (the last).
    std::uint64_t syncs = 0;
    {
        KitchenStation clean;
        clean.lines(lines);
        const auto before = platform::data::syncsSoFar();
        ASSERT_EQ(clean.open("frmImprimirComanda").exitStatus, 0);
        syncs = platform::data::syncsSoFar() - before;
        ASSERT_EQ(clean.sent("12000001"), "1000");
    }
    ASSERT_GE(syncs, 2u);
    KitchenStation t;
    t.lines(lines);
    struct Restart {
        ~Restart() { platform::data::resumeWrites(); }
    } restart;
    ostrel::testing::ArmedSyncFault syncFault(syncs);
    const auto run = t.open("frmImprimirComanda", 1);
    syncFault.disarm();
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(t.commands().size(), 2u);
    EXPECT_NE(run.transcript.find("Comandas 00000001, 00000001 impresas; no se pudo seguir: "), std::string::npos)
        << run.transcript;
    EXPECT_EQ(run.transcript.find("en el pr"), std::string::npos) << run.transcript;
}

// Table 0002 of the demo with one line for the monitor printer (005): the
// marks' unit writes the ticket's monitor record, which a full disk refuses.
struct MonitorTable {
    MonitorTable() {
        EXPECT_EQ(t.station
                      .run("clock 20261214 13000000\ntype txtClave 1111\nclick btnAceptar\n"
                           "expect-form frmEscogerMesa\nclick btnSalir\n"
                           "expect-message Desea Salir del Sistema?\nanswer yes\n")
                      .exitStatus,
                  0);
        t.station.load("PEDIDOS-R",
                       {orderLine({"12000001", "001", "HAMB01", "HAMBURGUESA", "1.000", {"005"}}, "0002")});
        t.station.load("MONITOR", {});
    }
    StationRun leave(const std::string& told) {
        t.station.commands().clear();
        return t.station.run("clock 20261214 13000000\ntype txtMesa 0002\nkey Enter\nexpect-form frmPedidos\n"
                             "click BtnMesas\n" +
                                 told +
                                 "expect-form frmEscogerMesa\nclick btnSalir\n"
                                 "expect-message Desea Salir del Sistema?\nanswer yes\n",
                             "frmEscogerMesa");
    }
    std::size_t prints() {
        const auto all = t.commands();
        return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [](const std::string& line) {
            return line.find("01-05-00000001.TXT") != std::string::npos;
        }));
    }
    std::size_t monitorRecords() { return ostrel::testing::allRecords(t.station.data(), "MONITOR").size(); }
    KitchenStation t;
};

TEST(KitchenMarksNotMade, AFullDiskAtTheMarksIsToldOnceAndTheLeavingPrintsTheTicketOnce) {
    {
        MonitorTable clean;
        const auto run = clean.leave("");
        ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
        ASSERT_EQ(clean.prints(), 1u);
        ASSERT_EQ(clean.monitorRecords(), 1u);
    }
    // The one box; the order stays on screen, and the next leaving prints
    // the ticket again under its number and marks it.
    const std::string told = "answer ok\nexpect-form frmPedidos\nclick BtnMesas\n";
    // The leaving's new records are refused one at a time up to the monitor's.
    for (std::uint64_t write = 1; write <= 20; ++write) {
        MonitorTable full;
        ostrel::testing::ArmedWriteFault writeFault(write);
        const auto run = full.leave(told);
        writeFault.disarm();
        if (run.transcript.find("tabla MONITOR): grabar: 95") == std::string::npos) continue;
        ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
        EXPECT_EQ(count(run.transcript, "message style="), 2u) << run.transcript;  // and the leaving's question
        EXPECT_NE(run.transcript.find("text=\"Comanda 00000001 impresa; no se pudo seguir: Problemas al grabar "
                                      "MONITOR: disco lleno (95)!\""),
                  std::string::npos)
            << run.transcript;
        EXPECT_EQ(full.prints(), 2u);
        EXPECT_EQ(full.monitorRecords(), 1u);
        EXPECT_TRUE(ostrel::testing::allRecords(full.t.station.data(), "COMANDAS-IMPRESION").empty());
        return;
    }
    FAIL() << "no leaving wrote the monitor record";
}

// Another station keeps the data's write turn from the void ticket's print
// on (a file refusing the writes of the unit after it, as a full disk does):
// the deletion is on file, the ticket printed and still due.
TEST(KitchenMarksNotMade, AVoidTicketNotTakenOutOfPrintIsToldAfterTheDeletion) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the embedded engine's write turn";
    KitchenStation t;
    auto desk = t.desk();
    desk.setDigit(records::Cajas::lineDeletionByKitchenMark, 0);
    desk.setDigit(records::Cajas::voidTicketsPrinted, 1);
    t.putDesk(desk);
    t.lines({{"12000001", "001", "CAF01", "CAFE MARRON", "1.000", {"003"}, 1, 0, "1000"},
             {"12000002", "002", "TE01", "TE DE MANZANILLA", "1.000", {"003"}, 1, 0, "1000"}});
    ostrel::testing::OtherStation other(ostrel::testing::StationProcess::ChildProcess, t.path(""), "OTRA");
    int prints = 0;
    t.station.commands().onProgram("PRINT", [&](const platform::run::CommandLine&) {
        if (++prints == 1) {
            EXPECT_EQ(other.writeInScope("MESAS", "OTRA"), "00");
        }
        return 0;
    });
    t.station.item(items::kMesaLectura).set("K1");
    const auto run = t.station.run("clock 20261214 12300000\ntype txtRenglon 1\nclick btnAceptar\nanswer ok\n",
                                   "frmEliminarRenglon");
    other.release();
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(count(run.transcript, "message style="), 1u) << run.transcript;
    EXPECT_NE(run.transcript.find("text=\"Rengl\xc3\xb3n eliminado; no se pudo seguir: Problemas al grabar "
                                  "COMANDAS-IMPRESION: "),
              std::string::npos)
        << run.transcript;
    EXPECT_EQ(t.sent("12000001"), "none");
    EXPECT_EQ(ostrel::testing::allRecords(t.station.data(), "COMANDAS-IMPRESION").size(), 1u);
}

// The renumbering after a deletion, with the data's write turn kept by
// another station past its wait: the deletion's note first, then the file
// by its name and the cause by its status; nothing renumbered.
TEST(KitchenMarksNotMade, ARenumberingTheFilesRefuseIsToldInTheOneShape) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the embedded engine's write turn";
    KitchenStation t;
    t.lines({{"12000001", "001", "CAF01", "CAFE MARRON", "1.000", {"003"}},
             {"12000002", "003", "TE01", "TE DE MANZANILLA", "1.000", {"003"}}});
    ostrel::testing::OtherStation other(ostrel::testing::StationProcess::ChildProcess, t.path(""), "OTRA");
    ASSERT_EQ(other.writeInScope("MESAS", "OTRA"), "00");
    std::string told;
    {
        platform::operation::Scope scope;
        forms::common::tellFailuresAfterDone("Rengl\xc3\xb3n", "eliminado");
        platform::data::IndexedFile lines(t.station.data(), records::PedidosR::file);
        ASSERT_TRUE(lines.open(platform::data::OpenMode::Update).ok());
        // The refused rewrite ends the operation there (write_failed.h).
        try {
            told = forms::orderdialogs::renumberTable(t.station.data(), lines, "K1");
        } catch (const platform::data::WriteFailed& stopped) {
            told = stopped.what();
        }
        told = platform::operation::takeDoneBeforeFailure() + told;
    }
    other.release();
    EXPECT_EQ(told, "Rengl\xc3\xb3n eliminado; no se pudo seguir: Problemas al grabar PEDIDOS-R: archivo ocupado por "
                    "otra estaci\xc3\xb3n (91)!");
    const auto second = t.station.find("PEDIDOS-R", "K1                  12000002");
    ASSERT_TRUE(second);
    EXPECT_EQ(records::ConstRecordRef<records::PedidosR>(*second).code(records::PedidosR::lineNumber), "003");
}

}  // namespace
