// A data file that fails to open while a table is being opened stops the
// opening with the file's message, told once: the table-lock file (the
// payment form never settles a table whose lock record was not made sure)
// and the documents file (a table with an unpaid document is never taken
// for a free one: no waiter picker, no order screen, no order line). Over the
// demo restaurant on the real station, logged in once; each file's open is
// found by failing the reads of the floor plan's run one at a time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "platform/data/fault_seams.h"
#include "tests/support/armed_faults.h"
#include "tests/support/station_fixture.h"
#include "tests/support/temp_workdir.h"

namespace {

using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;
using ::testing::HasSubstr;
using ::testing::Not;

#define OSTREL_LEAVE_FLOOR "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n"
constexpr const char* kLoginOnce = "clock 20261214 12000000\ntype txtClave 1234\nclick btnAceptar\n"
                                   "expect-form frmEscogerMesa\n" OSTREL_LEAVE_FLOOR;
// Table 0003 has an unpaid document: the payment form opens, and is left.
constexpr const char* kClickTable3 = "clock 20261214 12000000\nclick mesa(3)\nexpect-form frmCancelacion\n"
                                     "click btnSalir\nexpect-form frmEscogerMesa\n" OSTREL_LEAVE_FLOOR;
constexpr const char* kPayTable3 = "clock 20261214 12000000\nclick mesa(3)\nexpect-form frmCancelacion\n"
                                   "type txtMonto(1) 100\nkey Enter\nclick btnAceptar\n"
                                   "expect-message Desea cancelar el documento?\nanswer yes\n"
                                   "expect-form frmEscogerMesa\n" OSTREL_LEAVE_FLOOR;
#undef OSTREL_LEAVE_FLOOR
// Table 0003's unpaid document in the demo restaurant.
constexpr std::string_view kDocument3 = "0100000001";

class FailedReadOpens : public ::testing::Test {
protected:
    FailedReadOpens() {
        // The login leaves the station's items as the floor plan needs them.
        const auto login = station.run(kLoginOnce);
        EXPECT_EQ(login.exitStatus, 0) << login.transcript << login.diagnostics;
    }

    StationRun floor(const std::string& script) { return station.run(script, "frmEscogerMesa"); }

    // `script` on the floor plan with its `n`th read of a shared file failing.
    StationRun faulted(const std::string& script, int n) {
        ostrel::testing::ArmedReadFault readFault(static_cast<std::uint64_t>(n));
        auto run = floor(script);
        readFault.disarm();
        return run;
    }

    // The first read of `script` after read `after` whose failure is an
    // open of `file` (the data layer logs "log FILE (…): abrir: 92 …"); 0
    // when none is. Failing any read before it leaves the files as they were.
    int openOf(const std::string& script, std::string_view file, int after = 0) {
        const auto start = platform::data::readsSoFar();
        floor(script);
        const int reads = static_cast<int>(platform::data::readsSoFar() - start);
        for (int n = after + 1; n <= reads; ++n) {
            const auto run = faulted(script, n);
            std::istringstream lines(run.transcript + run.diagnostics);
            for (std::string line; std::getline(lines, line);)
                if (line.starts_with("log " + std::string(file) + " ") && line.find(": abrir: 92 ") != std::string::npos)
                    return n;
        }
        return 0;
    }

    // The lines of a run telling the stop that name `file` with the failed
    // open's status (the runtime records each stop it shows).
    static int toldTimes(const StationRun& run, std::string_view file) {
        int times = 0;
        std::istringstream lines(run.transcript);
        for (std::string line; std::getline(lines, line);)
            if ((line.find("Problemas al leer " + std::string(file) + ": ") != std::string::npos ||
                 line.find("problemas con DATA\\" + std::string(file) + ".DAT: ") != std::string::npos) &&
                line.find("(92)!") != std::string::npos)
                ++times;
        return times;
    }

    StationFixture station;
};

TEST_F(FailedReadOpens, ALockFileThatFailsToOpenKeepsThePaymentFormShut) {
    // The lock file is a file of this machine; on a server the table's lock
    // is the server's own, and opening its table sends no statement to fail.
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "no lock file on a server";
    const int lockOpen = openOf(kClickTable3, "BLOQUEO");
    ASSERT_GT(lockOpen, 0);
    const auto unpaid = station.find("FACTURAS-T", kDocument3);
    ASSERT_TRUE(unpaid);

    const auto run = faulted(kClickTable3, lockOpen);
    EXPECT_EQ(toldTimes(run, "BLOQUEO"), 1) << run.transcript;
    EXPECT_THAT(run.transcript, Not(HasSubstr("open FRMCANCELACION"))) << run.transcript;
    EXPECT_EQ(station.find("FACTURAS-T", kDocument3), unpaid);

    // The fault gone, the same table is paid.
    const auto next = floor(kPayTable3);
    EXPECT_EQ(next.exitStatus, 0) << next.transcript << next.diagnostics;
    EXPECT_NE(station.find("FACTURAS-T", kDocument3), unpaid);
}

TEST_F(FailedReadOpens, ADocumentsFileThatFailsToOpenNeverTakesTheTableForAFreeOne) {
    // The floor plan reads the documents file to paint; the table's opening
    // opens it again after the lock file.
    const int documentsOpen = openOf(kClickTable3, "FACTURAS-T", openOf(kClickTable3, "BLOQUEO"));
    ASSERT_GT(documentsOpen, 0);
    const auto linesBefore = station.find("PEDIDOS-R", "");

    const auto run = faulted(kClickTable3, documentsOpen);
    EXPECT_EQ(toldTimes(run, "FACTURAS-T"), 1) << run.transcript;
    for (const char* form : {"open FRMCANCELACION", "open FRMESCOGERMESONERO", "open FRMPEDIDOS"})
        EXPECT_THAT(run.transcript, Not(HasSubstr(form))) << run.transcript;

    const auto next = floor(kClickTable3);
    EXPECT_EQ(next.exitStatus, 0) << next.transcript << next.diagnostics;
}

// A LOGIN file that fails to open as the login record is written is told
// once, in the one shape, and the login ends there (no floor opened after
// it); the code still in its box, the next try logs in and the session goes
// on sound: the table paid from the floor it opened is paid.
TEST_F(FailedReadOpens, AFailedLoginRecordEndsTheLoginAndTheNextTryGoesOnSound) {
    // On a server no read the seam can fail is an open of LOGIN (the log
    // shows none), so the open is looked for on this machine's files only.
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "no open of LOGIN to fail on a server";
    const std::string login = "clock 20261214 12000000\ntype txtClave 1234\nclick btnAceptar\n";
    const auto start = platform::data::readsSoFar();
    station.run(login + "expect-form frmEscogerMesa\n");
    const int reads = static_cast<int>(platform::data::readsSoFar() - start);
    int loginOpen = 0;
    for (int n = 1; n <= reads && loginOpen == 0; ++n) {
        ostrel::testing::ArmedReadFault readFault(static_cast<std::uint64_t>(n));
        const auto run = station.run(login + "expect-form frmEscogerMesa\n");
        readFault.disarm();
        std::istringstream lines(run.transcript + run.diagnostics);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("log LOGIN ") && line.find(": abrir: 92 ") != std::string::npos) loginOpen = n;
    }
    ASSERT_GT(loginOpen, 0);
    const auto unpaid = station.find("FACTURAS-T", kDocument3);
    ASSERT_TRUE(unpaid);

    ostrel::testing::ArmedReadFault readFault(static_cast<std::uint64_t>(loginOpen));
    const auto run = station.run(login +
                                 "expect-message Problemas al leer LOGIN: error de entrada/salida al leer (falla "
                                 "provocada) (92)!\nanswer ok\nexpect-form frmAcceso\nclick btnAceptar\n"
                                 "expect-form frmEscogerMesa\n" +
                                 std::string(kPayTable3));
    readFault.disarm();
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(toldTimes(run, "LOGIN"), 1) << run.transcript;
    EXPECT_NE(station.find("FACTURAS-T", kDocument3), unpaid) << run.transcript;
}

}  // namespace
