// What the waiter is told when a file fails a line deletion, driven on the
// real station over the demo restaurant (JOSE PEREZ deletes table 0002's
// hamburger with CARMEN ROJAS's authority): exactly one box, in the one
// shape naming the file, its cause and its status; after the deletion's
// commit, the box says the line was deleted first, and the order's header
// holds the table's new total. Each failed read is found by failing the
// run's reads one at a time (the data layer logs the failed operation).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/data/fault_seams.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "tests/support/armed_faults.h"
#include "tests/support/data_files.h"
#include "tests/support/kill_points.h"
#include "tests/support/station_fixture.h"

namespace {

using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;
using records::PedidosR;
using records::PedidosT;

constexpr const char* kLogin = "clock 20261214 13000000\ntype txtClave 1111\nclick btnAceptar\n"
                               "expect-form frmEscogerMesa\nclick btnSalir\n"
                               "expect-message Desea Salir del Sistema?\nanswer yes\n";

// The deletion from the floor, `told` (script lines) right after the
// dialog's accept: nothing when the deletion goes through unsaid.
std::string deletion(const std::string& told) {
    return "clock 20261214 13000000\ntype txtMesa 0002\nkey Enter\nexpect-form frmPedidos\nkey F4\n"
           "expect-form frmAutorizacion\ntype txtClave 1234\nclick btnAceptar\nexpect-form frmEliminarRenglon\n"
           "click btnAcceso(1)\ntype txtMotivo CLIENTE CAMBIO DE IDEA\nclick btnAceptar\n" +
           told +
           "expect-form frmPedidos\nkey F2\nexpect-form frmEscogerMesa\nclick btnSalir\n"
           "expect-message Desea Salir del Sistema?\nanswer yes\n";
}

// A read of PEDIDOS-R failed by the data layer's seam, as it is told.
constexpr const char* kPedidosRFailed =
    "Problemas al leer PEDIDOS-R: error de entrada/salida al leer (falla provocada) (92)!";

std::string toldOnce(const std::string& words) { return "expect-message " + words + "\nanswer ok\n"; }

// What a run left: the table's lines and its header's total.
struct Left {
    StationRun run;
    std::size_t lines = 0;
    std::string total;
    std::string header;  // the whole record
};

// A fresh demo, logged in; `spoil` changes its files before the run, whose
// `failAt`th read of a shared file fails (0: none).
Left deleteOver(const std::string& script, int failAt, const std::function<void(StationFixture&)>& spoil = {}) {
    StationFixture station;
    EXPECT_EQ(station.run(kLogin).exitStatus, 0);
    if (spoil) spoil(station);
    ostrel::testing::ArmedReadFault readFault(static_cast<std::uint64_t>(failAt));
    Left left{station.run(script, "frmEscogerMesa")};
    readFault.disarm();
    for (const std::string& bytes : ostrel::testing::allRecords(station.data(), PedidosR::file))
        if (records::ConstRecordRef<PedidosR>(bytes).text(PedidosR::tableCode).starts_with("0002 ")) ++left.lines;
    if (const auto header = station.find(PedidosT::file, "0002")) {
        left.total = std::string(records::ConstRecordRef<PedidosT>(*header).bytesOf(PedidosT::total));
        left.header = *header;
    }
    return left;
}

// The run's failed read was `operation` on `file` ("log PEDIDOS-R (…): posicionar: 92 …").
bool failedOn(const StationRun& run, std::string_view file, std::string_view operation) {
    std::istringstream lines(run.transcript + run.diagnostics);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("log " + std::string(file) + " ") &&
            line.find(": " + std::string(operation) + ": 92 ") != std::string::npos)
            return true;
    return false;
}

class LineDeletionFailures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        StationFixture counted;
        EXPECT_EQ(counted.run(kLogin).exitStatus, 0);
        const auto start = platform::data::readsSoFar();
        const auto run = counted.run(deletion(""), "frmEscogerMesa");
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        reads_ = static_cast<int>(platform::data::readsSoFar() - start);
        const Left before = deleteOver(kLogin, 0);
        clean_ = deleteOver(deletion(""), 0);
        ASSERT_EQ(clean_.lines + 1, before.lines);
        ASSERT_NE(clean_.total, before.total);
        untouched_ = before.lines;
        // The first read after the dialog opened (a failure before it stops
        // the run before), then the first after the deletion's commit (a
        // failure before it undoes the deletion).
        dialogOpen_ = firstRead(1, [](const Left& left) {
            return left.run.transcript.find("open FRMELIMINARRENGLON") != std::string::npos;
        });
        afterCommit_ = firstRead(dialogOpen_, [](const Left& left) { return left.lines == clean_.lines; });
    }

    // The first read in [from, reads] whose failure leaves the run as
    // `reached` says; the reads before it all leave it otherwise.
    static int firstRead(int from, const std::function<bool(const Left&)>& reached) {
        int low = from, high = reads_;
        while (low < high) {
            const int mid = (low + high) / 2;
            if (reached(deleteOver(deletion(""), mid))) high = mid;
            else low = mid + 1;
        }
        return low;
    }

    // From read `from` on, the first whose failure is `operation` on
    // PEDIDOS-R; 0 when none is within a few reads.
    static int pedidosRRead(int from, std::string_view operation) {
        for (int n = from; n <= reads_ && n < from + 20; ++n)
            if (failedOn(deleteOver(deletion(""), n).run, PedidosR::file, operation)) return n;
        return 0;
    }

    // What the files hold while the box after the deletion shows, the
    // station stopped there (as if killed): the run's `failAt`th read fails.
    static Left whileTheBoxShows(int failAt, const std::string& words) {
        const std::string script = deletion("");
        return deleteOver(script.substr(0, script.find("expect-form frmPedidos\nkey F2")) + "expect-message " +
                              words + "\n",
                          failAt);
    }

    static int reads_;
    static int dialogOpen_;
    static int afterCommit_;
    static std::size_t untouched_;
    static Left clean_;
};

int LineDeletionFailures::reads_ = 0;
int LineDeletionFailures::dialogOpen_ = 0;
int LineDeletionFailures::afterCommit_ = 0;
std::size_t LineDeletionFailures::untouched_ = 0;
Left LineDeletionFailures::clean_;

// The renumbering after the commit cannot read the table: the box says the
// line was deleted, once, and the order screen, back on the table, works
// the header's total out again.
TEST_F(LineDeletionFailures, ARenumberingReadAfterTheCommitSaysTheLineWasDeleted) {
    const int renumbering = pedidosRRead(afterCommit_, "posicionar");
    ASSERT_GT(renumbering, 0);
    const Left left = deleteOver(
        deletion(toldOnce(std::string("Renglón eliminado; no se pudo seguir: ") + kPedidosRFailed)), renumbering);
    EXPECT_EQ(left.run.exitStatus, 0) << left.run.transcript << left.run.diagnostics;
    EXPECT_EQ(ostrel::testing::boxTexts(left.run).size(), 2u) << left.run.transcript;  // the failure and the leaving question
    EXPECT_EQ(left.lines, clean_.lines);
    EXPECT_EQ(left.total, clean_.total);
}

// The deletion's unit keeps the order header's figures without the line: a
// read after its commit failing (the renumbering's, which dooms the rest of
// the action, the order screen's working out of the order included), the
// header already holds the table's new total while the box shows, with the
// station stopped there; and that header is the one the order screen works
// out for the table, byte for byte.
TEST_F(LineDeletionFailures, TheHeaderHoldsTheNewTotalFromTheDeletionsOwnCommit) {
    const int renumbering = pedidosRRead(afterCommit_, "posicionar");
    ASSERT_GT(renumbering, 0);
    const std::string words = std::string("Renglón eliminado; no se pudo seguir: ") + kPedidosRFailed;
    const Left stopped = whileTheBoxShows(renumbering, words);
    // The script held to its last line, the box still showing.
    EXPECT_NE(stopped.run.diagnostics.find("expected the run to have ended, found message"), std::string::npos)
        << stopped.run.diagnostics;
    EXPECT_NE(stopped.run.diagnostics.find(words), std::string::npos) << stopped.run.diagnostics;
    EXPECT_EQ(stopped.lines, clean_.lines);
    EXPECT_EQ(stopped.total, clean_.total);
    EXPECT_EQ(stopped.header, clean_.header);
}

// The dialog reads the table's lines before it deletes (readTableLines):
// the failure is told in the one shape, once, and nothing is deleted.
TEST_F(LineDeletionFailures, TheTableLinesThatCannotBeReadAreToldOnceAndNothingGoes) {
    const int gathering = pedidosRRead(dialogOpen_, "posicionar");
    ASSERT_GT(gathering, 0);
    const Left left = deleteOver(deletion(toldOnce(kPedidosRFailed)), gathering);
    EXPECT_EQ(left.run.exitStatus, 0) << left.run.transcript << left.run.diagnostics;
    EXPECT_EQ(ostrel::testing::boxTexts(left.run).size(), 2u) << left.run.transcript;
    EXPECT_EQ(left.lines, untouched_);
}

// The audit record cannot be written (the file refuses every new record):
// told in the one shape naming AUDITORIAS, once, and the line stays.
TEST_F(LineDeletionFailures, AnAuditRecordThatCannotBeWrittenIsToldOnceAndTheLineStays) {
    const auto refuseAudits = [](StationFixture& station) {
        // Every new record fails as a write the engine cannot make.
        ASSERT_TRUE(
            ostrel::testing::sharedSql(station.workdir().path(), "AUDITORIAS",
                                       "CREATE TRIGGER refuse BEFORE INSERT ON rec BEGIN SELECT no_such(); END;"));
    };
    const Left left = deleteOver(deletion(toldOnce("Problemas al grabar AUDITORIAS: archivo dañado (93)!")), 0,
                                 refuseAudits);
    EXPECT_EQ(left.run.exitStatus, 0) << left.run.transcript << left.run.diagnostics;
    EXPECT_EQ(ostrel::testing::boxTexts(left.run).size(), 2u) << left.run.transcript;
    EXPECT_EQ(left.lines, untouched_);
}

}  // namespace
