// A station that stopped writing after a commit it could not make sure on
// disk (a failed sync of the log): the failure is told once, by the
// station's notice, and the action goes no further; each later action that
// would write is refused once, with the stopped station's message, before it
// opens any form. And the table's lock record: a record that could not be
// written keeps the table shut. Over the demo restaurant on the real
// station.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/fault_seams.h"
#include "platform/data/unit_of_work.h"
#include "platform/data/unit_state.h"
#include "tests/support/armed_faults.h"
#include "tests/support/station_fixture.h"
#include "tests/support/sync_faults.h"
#include "tests/support/temp_workdir.h"

namespace {

using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;
using ostrel::testing::boxesShown;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr std::string_view kNotice = "No se pudo asegurar en disco la última operación";
// Table 0003's unpaid document in the demo restaurant.
constexpr std::string_view kUnpaidDocumentOf3 = "0100000001";

std::string stopped() { return platform::data::stoppedStationMessage(); }

// What the run showed and opened after the notice of the failed sync.
std::string afterNotice(const StationRun& run) {
    const auto at = run.transcript.find(kNotice);
    return at == std::string::npos ? std::string() : run.transcript.substr(at);
}

// JOSE PEREZ deletes table 0002's hamburger (CARMEN ROJAS authorizes); what
// follows is the test's to state.
std::string deletionThen(std::string_view afterDeletion) {
    return "clock 20261214 13000000\ntype txtClave 1111\nclick btnAceptar\nexpect-form frmEscogerMesa\n"
           "type txtMesa 0002\nkey Enter\nexpect-form frmPedidos\nkey F4\nexpect-form frmAutorizacion\n"
           "type txtClave 1234\nclick btnAceptar\nexpect-form frmEliminarRenglon\nclick btnAcceso(1)\n"
           "type txtMotivo CLIENTE CAMBIO DE IDEA\nclick btnAceptar\n" +
           std::string(afterDeletion);
}

// One failed sync at a commit of the line deletion (its deletion, its
// renumbering): the notice once and nothing else of the deletion; F2 leaves
// the table with one box, the stopped station's refusal of the kitchen send;
// typing or clicking another table gives one box and opens nothing (table
// 0003 has an unpaid document: its payment form stays shut); leaving the
// station, one box.
TEST(StoppedStation, AFailedSyncInALineDeletionIsToldOnceAndEachLaterActionOnce) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the embedded engine's log";
    const std::string script = deletionThen(
        std::string("answer ok\nexpect-form frmPedidos\n") +
        "key F2\nexpect-message " + stopped() + "\nanswer ok\nexpect-form frmEscogerMesa\n" +
        "type txtMesa 0003\nkey Enter\nexpect-message " + stopped() + "\nanswer ok\nexpect-form frmEscogerMesa\n" +
        "click mesa(3)\nexpect-message " + stopped() + "\nanswer ok\nexpect-form frmEscogerMesa\n" +
        // Leaving the station writes the exit's login record: refused, told once.
        "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\nexpect-message " + stopped() +
        "\nanswer ok\n");
    // Each sync of the deletion's click in turn, on a station of its own:
    // the failed sync's log line names the unit that met it.
    int deletionSyncs = 0;
    for (int n = 1; n <= 6; ++n) {
        StationFixture station;
        StationRun run;
        ostrel::testing::withSyncFailing(n, [&] { run = station.run(script); });
        const std::string after = afterNotice(run);
        if (run.transcript.find("open FRMELIMINARRENGLON") == std::string::npos ||
            run.transcript.find("close FRMELIMINARRENGLON") < run.transcript.find(kNotice) || after.empty())
            continue;
        ++deletionSyncs;
        SCOPED_TRACE("sync " + std::to_string(n));
        EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        // The notice, the F2's box, a box for each table chosen, the leaving's
        // question and its box.
        const auto shown = boxesShown(run);
        ASSERT_EQ(shown.size(), 6u) << run.transcript;
        EXPECT_THAT(shown[0], HasSubstr(kNotice));
        // The F2's send of the lines due is refused by the kitchen job's unit
        // (its one box, the other kitchen forms silent); no table's form opens.
        for (const char* form : {"open FRMESCOGERMESONERO", "open FRMPEDIDOS", "open FRMCANCELACION"})
            EXPECT_THAT(after, Not(HasSubstr(form))) << run.transcript;
        EXPECT_THAT(run.transcript, Not(HasSubstr("Problemas al"))) << run.transcript;
    }
    EXPECT_GE(deletionSyncs, 1);
}

// A lock record refused by a full disk: one box in the one shape, the
// payment form never opens and nothing is paid; the disk mended, the same
// table is paid.
TEST(StoppedStation, ALockRecordRefusedByAFullDiskOpensNoTable) {
    StationFixture station;
    const auto login = station.run("clock 20261214 12000000\ntype txtClave 1234\nclick btnAceptar\n"
                                   "expect-form frmEscogerMesa\nclick btnSalir\n"
                                   "expect-message Desea Salir del Sistema?\nanswer yes\n");
    ASSERT_EQ(login.exitStatus, 0) << login.transcript << login.diagnostics;
    const auto unpaid = station.find("FACTURAS-T", kUnpaidDocumentOf3);
    ASSERT_TRUE(unpaid);

    ostrel::testing::ArmedWriteFault writeFault(1);
    const StationRun run = station.run(
        "clock 20261214 12000000\nclick mesa(3)\nexpect-message Problemas al grabar BLOQUEO: disco lleno (95)!\n"
        "answer ok\nexpect-form frmEscogerMesa\nclick btnSalir\nexpect-message Desea Salir del Sistema?\n"
        "answer yes\n",
        "frmEscogerMesa");
    writeFault.disarm();
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(boxesShown(run).size(), 2u) << run.transcript;
    EXPECT_THAT(run.transcript, Not(HasSubstr("open FRMCANCELACION"))) << run.transcript;
    EXPECT_EQ(station.find("FACTURAS-T", kUnpaidDocumentOf3), unpaid);

    const StationRun next = station.run(
        "clock 20261214 12000000\nclick mesa(3)\nexpect-form frmCancelacion\ntype txtMonto(1) 100\nkey Enter\n"
        "click btnAceptar\nexpect-message Desea cancelar el documento?\nanswer yes\nexpect-form frmEscogerMesa\n"
        "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n",
        "frmEscogerMesa");
    EXPECT_EQ(next.exitStatus, 0) << next.transcript << next.diagnostics;
    EXPECT_NE(station.find("FACTURAS-T", kUnpaidDocumentOf3), unpaid);
}

// A station that stopped writing refuses a form whose work is to write
// (a Z, an expense, a money count) before it opens: one box, the stopped
// station's message; nothing is asked, typed or printed (no closing report
// of a Z that cannot be recorded), and the options menu stays.
TEST(StoppedStation, AWritingFormIsRefusedBeforeItOpens) {
    const std::pair<const char*, const char*> buttons[] = {
        {"btnCorteTotal", "FRMCIERRECAJA"}, {"btnGastos", "FRMGASTOS"}, {"btnContarDinero", "FRMCONTARDINERO"}};
    for (const auto& [button, form] : buttons) {
        SCOPED_TRACE(button);
        StationFixture station;
        struct Restart {
            ~Restart() { platform::data::resumeWrites(); }
        } restart;
        platform::data::stopWrites("PRUEBA", "sincronizacion de prueba");
        // The login's own record is refused too, told once; the login goes on.
        const StationRun run = station.run(
            "clock 20261214 18300000\ntype txtClave 1234\nclick btnAceptar\nexpect-message " + stopped() +
            "\nanswer ok\nexpect-form frmEscogerMesa\nclick btnOpciones\nexpect-form frmOpcionesAdicionales\n"
            "click " + button + "\nexpect-message " + stopped() + "\nanswer ok\nexpect-form frmOpcionesAdicionales\n" +
            "click btnSalir\nexpect-form frmEscogerMesa\nclick btnSalir\nexpect-message Desea Salir del Sistema?\n"
            "answer yes\nexpect-message " + stopped() + "\nanswer ok\n");
        EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        EXPECT_THAT(run.transcript, Not(HasSubstr(std::string("open ") + form))) << run.transcript;
        EXPECT_EQ(boxesShown(run).size(), 4u) << run.transcript;  // login, the button, leaving (2)
        EXPECT_FALSE(std::filesystem::exists(station.workdir().path() / "REPORTES" / "CI-00000041.TXT"));
    }
}

}  // namespace
