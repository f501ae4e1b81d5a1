// A table paid from the floor plan with one read failing anywhere between
// the table's click and the payment's question (the pending documents' file
// and the table's lock file among them). A form the failed click opens runs
// under its failed operation: nothing is paid, and the failure is told,
// once, naming its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data/fault_seams.h"
#include "records/facturas_t.h"
#include "records/pedidos_r.h"
#include "tests/support/armed_faults.h"
#include "tests/support/folder_station.h"
#include "tests/support/kill_points.h"
#include "tests/support/read_faults.h"
#include "tests/support/station_fixture.h"
#include "tests/support/temp_workdir.h"

namespace {

using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;

constexpr const char* kLogin = "clock 20261214 12000000\ntype txtClave 5555\nclick btnAceptar\n"
                               "expect-form frmEscogerMesa\n";
constexpr const char* kPay = "click mesa(3)\n"
                             "expect-form frmCancelacion\n"
                             "type txtMonto(1) 100\n"
                             "key Enter\n"
                             "click btnAceptar\n"
                             "expect-message Desea cancelar el documento?\n";

void loadUsers(StationFixture& station) {
    std::ifstream in(std::filesystem::path(OSTREL_SOURCE_DIR) / "tests/e2e/system/payment/usuarios.txt");
    std::vector<std::string> users;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) users.push_back(line);
    station.load("USUARIOS", users);
}

int readsOf(const std::string& script) {
    StationFixture station;
    loadUsers(station);
    const auto start = platform::data::readsSoFar();
    station.run(script);
    return static_cast<int>(platform::data::readsSoFar() - start);
}

TEST(FailedReadTablePayment, APaymentUnderAFailedReadPaysNothingAndSaysWhy) {
    const int before = readsOf(kLogin);
    const int upToQuestion = readsOf(std::string(kLogin) + kPay + "answer no\n") - before;
    ASSERT_GT(upToQuestion, 0);
    for (const int n : ostrel::testing::everyReadButOnServer(upToQuestion)) {
        SCOPED_TRACE("read " + std::to_string(n) + " of " + std::to_string(upToQuestion) + " after the login");
        StationFixture station;
        loadUsers(station);
        const auto documents = ostrel::testing::allRecords(station.data(), records::FacturasT::file);
        ostrel::testing::ArmedReadFault readFault(static_cast<std::uint64_t>(before + n));
        // Whatever follows the failure, the cashier answers yes to go on paying.
        const StationRun run = station.run(std::string(kLogin) + kPay + "answer yes\n");
        readFault.disarm();
        const std::string failed = ostrel::testing::failedRead(run);
        ASSERT_NE(failed, "") << run.transcript << run.diagnostics;
        EXPECT_EQ(ostrel::testing::allRecords(station.data(), records::FacturasT::file), documents)
            << "paid after " << failed << " failed\n"
            << run.transcript;
        EXPECT_TRUE(ostrel::testing::toldOfProblem(run, failed)) << run.transcript << run.diagnostics;
        if (::testing::Test::HasFailure()) return;
    }
}


// The opens that fail under the table's click, each in a form the click
// opens (the waiter picker after the pending documents' file, the payment
// form after the lock file): one box tells it, the forms close, and the
// cashier is back on the floor plan with nothing written.
TEST(FailedReadTablePayment, AnOpenThatFailsUnderTheClickIsToldByOneBox) {
    const int before = readsOf(kLogin);
    const std::string script = std::string(kLogin) + "click mesa(3)\nanswer ok\nexpect-form frmEscogerMesa\n"
                                                     "click btnSalir\nexpect-message Desea Salir del Sistema?\n"
                                                     "answer yes\n";
    std::vector<std::string> opensFailed;
    for (int n = 1; n <= 12; ++n) {
        StationFixture station;
        loadUsers(station);
        const auto documents = ostrel::testing::allRecords(station.data(), records::FacturasT::file);
        const auto lines = ostrel::testing::allRecords(station.data(), records::PedidosR::file);
        ostrel::testing::ArmedReadFault readFault(static_cast<std::uint64_t>(before + n));
        const StationRun run = station.run(script);
        readFault.disarm();
        const std::string failed = ostrel::testing::failedRead(run);
        if ((failed != "FACTURAS-T" && failed != "BLOQUEO") || run.transcript.find(": abrir: 92") == std::string::npos)
            continue;
        SCOPED_TRACE("read " + std::to_string(n) + ": " + failed);
        opensFailed.push_back(failed);
        EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        EXPECT_TRUE(ostrel::testing::toldOfProblem(run, failed)) << run.transcript;
        EXPECT_EQ(ostrel::testing::allRecords(station.data(), records::FacturasT::file), documents);
        EXPECT_EQ(ostrel::testing::allRecords(station.data(), records::PedidosR::file), lines);
    }
    EXPECT_NE(std::find(opensFailed.begin(), opensFailed.end(), "FACTURAS-T"), opensFailed.end());
    // On a server a table's lock is the server's own: no lock file to open.
    if (ostrel::testing::testServer().empty()) {
        EXPECT_NE(std::find(opensFailed.begin(), opensFailed.end(), "BLOQUEO"), opensFailed.end());
    }
}

}  // namespace
