// Another station holds the desk's stored money count while the cashier
// saves it: the save stops at the hold, told once in the data layer's words
// (the file and the cause), with nothing written after it, and the same
// save goes through once the other station lets the record go.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "records/conteodinero.h"
#include "records/items/money_count.h"
#include "records/items/startup.h"
#include "records/record.h"
#include "tests/support/station_fixture.h"
#include "tests/support/two_stations.h"

namespace {

namespace items = records::items;
using records::ConteoDinero;

constexpr const char* kHeld = "Problemas al grabar CONTEODINERO: registro 01 bloqueado por otra estación (99)!";

class MoneyCountHeldElsewhere : public ostrel::testing::TwoStations<ostrel::testing::StationFixture> {
protected:
    MoneyCountHeldElsewhere() {
        // The shared items as the login leaves them for the supervisor at desk 01.
        stationA.item(items::kFechaSistema).set("20261214");
        stationA.item(items::kRegEmpPar).set(*stationA.find("EMPRESAS", "1"));
        stationA.item(items::kRegUsrPar).set(*stationA.find("USUARIOS", "1234"));
        stationA.item(items::kReg07Par).set(*stationA.find("CAJAS", "01"));
    }
    std::optional<std::string> stored() const { return stationA.find(ConteoDinero::file, "01"); }
};

// The file is there; false when it has not come within a minute.
bool fileAppears(const std::filesystem::path& path) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!std::filesystem::exists(path))
        if (std::chrono::steady_clock::now() > until) return false;
        else std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return true;
}

// The count as the box left it is taken once the cashier answered it (the
// script leaves a picture of the form then, and waits for the other station
// to let the record go before it saves again).
TEST_P(MoneyCountHeldElsewhere, TheSaveStopsAtTheHoldOnceWithNothingWrittenAndARetryGoesThrough) {
    const std::string before = *stored();
    ASSERT_EQ(stationB().lock(ConteoDinero::file, "01"), "00");
    const std::filesystem::path folder = stationA.workdir().path();
    std::optional<std::string> told;
    std::thread other([&] {
        if (fileAppears(folder / "TOLD.png")) told = stored();
        stationB().release();
        std::ofstream(folder / "RELEASED").put('1');
    });
    const auto run = stationA.run(
        "clock 20261214 21304500\n"
        "pick cmbCaja CAJA PRINCIPAL\nexpect-message Desea Borrar el Conteo de Dinero?\nanswer no\n"
        "type txtAdicional(4) 5\nclick btnAceptar\n"
        "expect-message " + std::string(kHeld) + "\nanswer ok\nexpect-form frmContarDinero\n"
        "snapshot TOLD.png\nwait-file RELEASED 60000\n"
        "click btnAceptar\nexpect-message Conteo actualizado correctamente!\nanswer ok\n"
        "expect-message Desea Imprimir el Conteo de Dinero?\nanswer no\nclick btnSalir\n",
        "frmContarDinero");
    if (!std::filesystem::exists(folder / "TOLD.png")) std::ofstream(folder / "TOLD.png").put('1');
    other.join();
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    std::vector<std::string> failures;
    for (const std::string& text : ostrel::testing::boxTexts(run))
        if (text.find("Problemas") != std::string::npos) failures.push_back(text);
    EXPECT_EQ(failures, std::vector<std::string>{kHeld}) << run.transcript;
    EXPECT_EQ(told, before);
    // The retry stored the food vouchers typed before the hold was told.
    ASSERT_TRUE(stored());
    EXPECT_EQ(records::Record<ConteoDinero>(*stored()).number(ConteoDinero::foodVouchers),
              (platform::values::Decimal{500, 2}));
}

INSTANTIATE_TEST_SUITE_P(Stations, MoneyCountHeldElsewhere, ostrel::testing::bothProcesses(),
                         ostrel::testing::processName);

}  // namespace
