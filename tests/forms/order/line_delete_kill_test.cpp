// A station killed (SIGKILL) while it deletes an order line that went to the
// kitchen: at each write of the deletion's unit, right after its commit
// (its void ticket recorded due, not yet printed) and after the void ticket
// printed: the line is gone with its audit record and from the order
// header's total, or still on the table and in the total with no audit
// record, and once the waiter deletes the next line (leaving the table sends
// to the kitchen) every deleted line has had exactly one void ticket, under
// one number. The station runs the deletion from the order screen as a
// waiter would, over the demo.
// The same deletion with one of the run's reads failing, at every read: the
// line is gone with its audit record or still there with none, the waiter
// was told of a file's problem, and after the next deletion every deleted
// line has had exactly one void ticket.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/fault_seams.h"
#include "platform/data/unit_of_work.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "tests/support/armed_faults.h"
#include "tests/support/data_context.h"
#include "tests/support/folder_station.h"
#include "tests/support/kill_points.h"
#include "tests/support/read_faults.h"
#include "tests/support/station_kill.h"
#include "tests/support/temp_workdir.h"

namespace {

using ostrel::testing::StationFixture;
using records::PedidosR;

// JOSE PEREZ deletes table 0002's hamburger with CARMEN ROJAS's authority.
constexpr const char* kDeleteScript = R"(clock 20261214 13000000
type txtClave 1111
click btnAceptar
expect-form frmEscogerMesa
type txtMesa 0002
key Enter
expect-form frmPedidos
key F4
expect-form frmAutorizacion
type txtClave 1234
click btnAceptar
expect-form frmEliminarRenglon
click btnAcceso(1)
type txtMotivo CLIENTE CAMBIO DE IDEA
click btnAceptar
expect-form frmPedidos
key F2
expect-form frmEscogerMesa
click btnSalir
expect-message Desea Salir del Sistema?
answer yes
)";

// The audit file as dumped, and the products left on table 0002 (the
// renumbering after the commit is not part of the deletion's unit).
struct Deletion {
    std::string audits;
    std::vector<std::string> products;
    std::string headerTotal;  // 0002's, kept with its lines
    bool operator==(const Deletion&) const = default;
};

std::vector<std::string> productsOn0002(const platform::data::DataContext& data) {
    std::vector<std::string> products;
    for (const std::string& bytes : ostrel::testing::allRecords(data, PedidosR::file)) {
        const records::ConstRecordRef<PedidosR> line(bytes);
        if (line.text(PedidosR::tableCode).starts_with("0002 ")) products.emplace_back(line.text(PedidosR::productCode));
    }
    return products;
}

Deletion deletionIn(StationFixture& station) {
    const auto header = station.find(records::PedidosT::file, "0002");
    return {ostrel::testing::dumpFiles(station, {"AUDITORIAS"}), productsOn0002(station.data()),
            header ? std::string(records::ConstRecordRef<records::PedidosT>(*header).bytesOf(records::PedidosT::total))
                   : std::string()};
}

// The void tickets written in COMANDAS\, by file: each ticket file is one
// ticket under one number (a ticket printed again rewrites its own file).
std::vector<std::string> voidTicketsIn(const std::filesystem::path& workdir) {
    std::vector<std::string> tickets;
    const std::filesystem::path folder = workdir / "COMANDAS";
    if (!std::filesystem::exists(folder)) return tickets;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (bytes.find("* ANULACION *") != std::string::npos) tickets.push_back(entry.path().filename().string());
    }
    return tickets;
}

// The demo's hamburger of 0002 was printed on one kitchen printer.
constexpr std::size_t kTicketsPerLine = 1;

// A kill point and whether the deletion has committed there.
struct LineDeletionKill {
    const char* setting;
    bool whole;
};

class KilledLineDeletion : public ::testing::TestWithParam<LineDeletionKill> {};

// The deletion's writes: five in its first unit, one in its second.
constexpr int kDeletionWrites = 6;

TEST_P(KilledLineDeletion, LeavesTheLineWithNoAuditOrNeitherAndItsVoidTicketDue) {
    const std::string setting = GetParam().setting;
    constexpr std::string_view kAtWrite = "OSTREL_KILL_AT_UNIT_WRITE=";
    if (setting.starts_with(kAtWrite) &&
        !ostrel::testing::killsAtWrite(std::stoi(setting.substr(kAtWrite.size())), kDeletionWrites))
        GTEST_SKIP() << "a write the server's short form leaves out (OSTREL_LONG_RUNS=1 runs it)";
    StationFixture before;
    const Deletion untouched = deletionIn(before);
    StationFixture whole;
    ASSERT_EQ(ostrel::testing::runStationScript(whole, kDeleteScript, "OSTREL_TEST_NOTHING=1"), 0);
    const Deletion deleted = deletionIn(whole);
    ASSERT_NE(deleted.audits, untouched.audits);
    ASSERT_EQ(deleted.products.size() + 1, untouched.products.size());
    ASSERT_NE(deleted.headerTotal, untouched.headerTotal);
    ASSERT_EQ(voidTicketsIn(whole.workdir().path()).size(), kTicketsPerLine);

    StationFixture killed;
    EXPECT_EQ(ostrel::testing::runStationScript(killed, kDeleteScript, GetParam().setting), -1) << "not killed";
    const Deletion after = deletionIn(killed);
    EXPECT_EQ(after == deleted, GetParam().whole);
    EXPECT_TRUE(after == untouched || after == deleted) << after.audits;

    // The next deletion, whose leaving the table sends what is due.
    ASSERT_EQ(ostrel::testing::runStationScript(killed, kDeleteScript, "OSTREL_TEST_NOTHING=1"), 0);
    EXPECT_EQ(voidTicketsIn(killed.workdir().path()).size(), kTicketsPerLine * (GetParam().whole ? 2 : 1));
    const std::string due = ostrel::testing::dumpFiles(killed, {"COMANDAS-IMPRESION"});
    EXPECT_EQ(due, "COMANDAS-IMPRESION:\n");  // nothing left due
}

INSTANTIATE_TEST_SUITE_P(EveryPoint, KilledLineDeletion,
                         ::testing::Values(LineDeletionKill{"OSTREL_KILL_AT_UNIT_WRITE=1", false},
                                           LineDeletionKill{"OSTREL_KILL_AT_UNIT_WRITE=2", false},
                                           LineDeletionKill{"OSTREL_KILL_AT_UNIT_WRITE=3", false},
                                           LineDeletionKill{"OSTREL_KILL_AT_UNIT_WRITE=4", false},
                                           LineDeletionKill{"OSTREL_KILL_AT_UNIT_WRITE=5", false},
                                           LineDeletionKill{"OSTREL_KILL_AFTER_UNIT_COMMIT=1", true},
                                           LineDeletionKill{"OSTREL_KILL_AT_UNIT_WRITE=6", true},
                                           LineDeletionKill{"OSTREL_KILL_AFTER_UNIT_COMMIT=2", true}),
                         [](const auto& tested) { return ostrel::testing::killSettingName(tested.param.setting); });

// PEDIDOS-R is checked by its products: the renumbering after the commit
// is a step of its own, told when it fails.
TEST(FailedReadIssue, ALineDeletionGoesWithItsAuditRecordOrNotAtAllAndSaysSo) {
    std::size_t untouched = 0;
    {
        ostrel::testing::TempWorkdir folder;
        const auto data = ostrel::testing::dataContext(folder);
        ostrel::testing::buildDemoIn(data);
        untouched = productsOn0002(data).size();
    }
    ostrel::testing::failAtEveryRead({
        [](const platform::data::DataContext& data) { ostrel::testing::buildDemoIn(data); },
        [](const platform::data::DataContext& data) {
            return ostrel::testing::toldOfProblem(ostrel::testing::runOver(data, kDeleteScript));
        },
        {"AUDITORIAS"},
        [&](const platform::data::DataContext& data, bool whole) {
            EXPECT_EQ(productsOn0002(data).size(), untouched - (whole ? 1 : 0));
            const auto next = ostrel::testing::runOver(data, kDeleteScript);
            EXPECT_EQ(next.exitStatus, 0) << next.transcript << next.diagnostics;
            EXPECT_EQ(productsOn0002(data).size(), untouched - (whole ? 2 : 1));
            EXPECT_EQ(voidTicketsIn(data.workdir).size(), kTicketsPerLine * (whole ? 2 : 1));
        },
    });
}

// A deletion whose commit could not be made sure stops the station: its
// notice is the one box of the deletion, and leaving the table (F2) is one
// refusal: the leaving's send is refused once, and neither its second
// kitchen form nor the closing's send is opened to be refused again.
TEST(StoppedStationLeaving, TheLeavingIsRefusedOnceAndOpensNoOtherKitchenForm) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the embedded engine's log";
    ostrel::testing::TempWorkdir folder;
    const auto data = ostrel::testing::dataContext(folder);
    ostrel::testing::buildDemoIn(data);
    struct Restart {
        ~Restart() { platform::data::resumeWrites(); }
    } restart;
    std::string script = kDeleteScript;
    const std::string stopped = platform::data::stoppedStationMessage();
    script.replace(script.find("expect-form frmPedidos\nkey F2"), 0, "answer ok\n");
    script.replace(script.find("expect-form frmEscogerMesa\nclick btnSalir"), 0,
                   "expect-message " + stopped + "\nanswer ok\n");
    script = script.substr(0, script.find("click btnSalir"));
    const ostrel::testing::ArmedSyncFault syncFault(1);
    const auto run = ostrel::testing::runOver(data, script);
    ASSERT_EQ(run.exitStatus, 1) << run.transcript << run.diagnostics;  // the floor still waits
    EXPECT_NE(run.diagnostics.find("frmEscogerMesa still waiting"), std::string::npos) << run.diagnostics;
    const std::string leaving = run.transcript.substr(run.transcript.find("close FRMELIMINARRENGLON"));
    EXPECT_EQ(leaving.find("open FRMIMPRIMIRCOMANDA\n"), leaving.rfind("open FRMIMPRIMIRCOMANDA\n")) << leaving;
    EXPECT_EQ(leaving.find("open FRMIMPRIMIRCOMANDA2"), std::string::npos) << leaving;
}

}  // namespace
