// The table's lock record written as a table is chosen on the server, its
// connection lost on the way: once the write may have reached the server,
// the station asks it what it kept before it says anything. Made: the table
// opens as if nothing happened. Never made: told once, the table stays shut
// and the next choice opens it. Unknown (the server out of reach): the
// station stops writing, told once by its notice, and every later action
// that would write is refused once. Over the demo restaurant on the real
// station; needs the test server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/pg_lost_answer.h"
#include "platform/data/pg_store.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "tests/support/kill_points.h"
#include "tests/support/station_fixture.h"
#include "tests/support/temp_workdir.h"

namespace {

using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;
using ostrel::testing::boxesShown;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr std::string_view kUnsureNotice = "No se pudo asegurar en disco la última operación";
constexpr const char* kLeaveFloor = "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n";
// Table 0003 has an unpaid document: choosing it opens its payment form.
constexpr const char* kChoose3 = "clock 20261214 12000000\nclick mesa(3)\n";
constexpr const char* kPaymentLeft = "expect-form frmCancelacion\nclick btnSalir\nexpect-form frmEscogerMesa\n";


class LostWriteAnswer : public ::testing::Test {
protected:
    void SetUp() override {
        if (ostrel::testing::testServer().empty()) GTEST_SKIP() << "sin servidor de pruebas (OSTREL_TEST_PG)";
        // CARMEN ROJAS on the floor.
        const StationRun login = station.run("clock 20261214 12000000\ntype txtClave 1234\nclick btnAceptar\n"
                                             "expect-form frmEscogerMesa\n" + std::string(kLeaveFloor));
        ASSERT_EQ(login.exitStatus, 0) << login.transcript << login.diagnostics;
        ASSERT_FALSE(station.find("BLOQUEO", padded("0003")));
    }
    void TearDown() override { platform::data::resumeWrites(); }

    static std::string padded(std::string_view code) {
        std::string key(code);
        key.resize(20, ' ');
        return key;
    }
    // Every record of the files an action on the floor may write.
    ostrel::testing::Files books() const {
        return ostrel::testing::filesOf(station.data(), {"BLOQUEO", "MESAS", "LOGIN", "PEDIDOS-T", "PEDIDOS-R",
                                                         "FACTURAS-T", "FACTURAS-R", "AUDITORIAS", "CONSECUTIVOS"});
    }

    StationFixture station;
};

// The server wrote the record; its answer was lost: the payment form opens,
// no box but the leaving's question, the station goes on writing.
TEST_F(LostWriteAnswer, AWriteTheServerMadeOpensTheTable) {
    platform::log::Capture log;
    platform::data::loseNextSingleWriteAnswer();
    const StationRun run = station.run(std::string(kChoose3) + kPaymentLeft + kLeaveFloor, "frmEscogerMesa");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(boxesShown(run).size(), 1u) << run.transcript;
    EXPECT_TRUE(log.contains("tabla BLOQUEO: la conexión se perdió al grabar; el servidor la grabó")) << log.text();
    EXPECT_TRUE(station.find("BLOQUEO", padded("0003")));
    EXPECT_FALSE(platform::data::writesStopped());
}

// The connection cut before the record reached the server: told once in the
// one shape, the table stays shut; the next choice opens it.
TEST_F(LostWriteAnswer, AWriteThatNeverReachedTheServerIsToldOnceAndTheNextChoiceWorks) {
    platform::data::cutNextSingleWrite();
    const StationRun run = station.run(
        std::string(kChoose3) +
            "expect-message Problemas al grabar BLOQUEO: se perdió la conexión con el servidor de datos (92)!\n"
            "answer ok\nexpect-form frmEscogerMesa\n" + kChoose3 + kPaymentLeft + kLeaveFloor,
        "frmEscogerMesa");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(boxesShown(run).size(), 2u) << run.transcript;
    const std::string transcript = run.transcript;
    EXPECT_EQ(transcript.find("open FRMCANCELACION"), transcript.rfind("open FRMCANCELACION")) << transcript;
    EXPECT_TRUE(station.find("BLOQUEO", padded("0003")));
    EXPECT_FALSE(platform::data::writesStopped());
}

// The server out of reach when asked: whether the record was written is
// unknown. The notice once, the payment form never opens; choosing the
// table again is refused once; nothing is written after.
TEST_F(LostWriteAnswer, AWriteNobodyCanSettleStopsTheStation) {
    const auto before = books();
    platform::data::loseNextSingleWriteAnswer();
    platform::data::failNextLookUpAfterLoss();
    const std::string stopped = platform::data::stoppedStationMessage();
    const StationRun run = station.run(std::string(kChoose3) + "answer ok\nexpect-form frmEscogerMesa\n" + kChoose3 +
                                           "expect-message " + stopped + "\nanswer ok\nexpect-form frmEscogerMesa\n" +
                                           kLeaveFloor,
                                       "frmEscogerMesa");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto shown = boxesShown(run);
    // The notice, the refusal, the leaving's question.
    ASSERT_EQ(shown.size(), 3u) << run.transcript;
    EXPECT_THAT(shown[0], HasSubstr(kUnsureNotice));
    EXPECT_THAT(run.transcript, Not(HasSubstr("open FRMCANCELACION")));
    EXPECT_THAT(run.transcript, Not(HasSubstr("Problemas al")));
    EXPECT_TRUE(platform::data::writesStopped());
    // The record the server made before its answer was lost; nothing else.
    auto after = books();
    auto& locks = after["BLOQUEO"];
    std::erase_if(locks, [](const std::string& record) { return record.substr(1, 20) == padded("0003"); });
    EXPECT_EQ(after, before);
}

}  // namespace
