// The payment form opened from the floor plan holds its table against every
// other station process: another station choosing the table meanwhile is
// refused with "Mesa bloqueada por otra estación!", and is served once the
// form has gone by any way out (Salir, Esc, the close box, a stored payment,
// "Crédito") or its station has died. The holder is the real station
// executable running a script; this station is the test's own.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>

#include "tests/support/station_fixture.h"
#include "tests/support/two_stations.h"

namespace {

using ostrel::testing::StationFixture;

constexpr const char* kLogin =
    "clock 20261214 12000000\ntype txtClave 1234\nclick btnAceptar\nexpect-form frmEscogerMesa\n";
constexpr const char* kLeave = "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n";
// The demo's table with desk 01's unpaid document.
constexpr const char* kChooseTable3 = "type txtMesa 0003\nkey Enter\n";

struct WayOut {
    const char* name;
    const char* steps;   // on the payment form, after the go-ahead
    const char* served;  // what this station then finds on choosing the table
};

const WayOut kWays[] = {
    {"Salir", "click btnSalir\n", "expect-form frmCancelacion\nclick btnSalir\n"},
    {"Esc", "key Esc\n", "expect-form frmCancelacion\nclick btnSalir\n"},
    {"CloseBox", "close-window\n", "expect-form frmCancelacion\nclick btnSalir\n"},
    // Paid or sent to receivables, the table no longer waits for payment.
    {"Aceptar", "type txtMonto(1) 70\nclick btnAceptar\nexpect-message Desea cancelar el documento?\nanswer yes\n",
     "expect-form frmEscogerMesonero\nclick btnSalir\n"},
    {"Credito", "click btnCuentasPorCobrar\nexpect-message Desea enviar documento a cuentas por cobrar?\nanswer yes\n",
     "expect-form frmEscogerMesonero\nclick btnSalir\n"},
    {"Killed", nullptr, "expect-form frmCancelacion\nclick btnSalir\n"},
};

void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

class PaymentHeld
    : public ostrel::testing::TwoStations<StationFixture, std::tuple<WayOut, ostrel::testing::StationProcess>> {
protected:
    ostrel::testing::StationRun chooseTable(const std::string& then) {
        return stationA.run(std::string(kLogin) + kChooseTable3 + then + "expect-form frmEscogerMesa\n" + kLeave);
    }
};

TEST_P(PaymentHeld, TableIsRefusedElsewhereUntilTheFormHasGone) {
    const WayOut& way = std::get<WayOut>(GetParam());
    const std::string go = "SIGA_" + std::string(way.name);
    // ABIERTA.png is taken once the payment form waits for input: its
    // opening, and with it the table's lock, is done.
    std::string holder = std::string(kLogin) + kChooseTable3 + "expect-form frmCancelacion\nsnapshot ABIERTA.png\n";
    if (way.steps) holder += "wait-file " + go + " 60000\n" + way.steps + "expect-form frmEscogerMesa\n" + kLeave;
    else holder += "sleep 60000\n";
    stationB().startScript(holder);
    ASSERT_TRUE(stationB().waitForFile("ABIERTA.png")) << "the other station never had the payment form open";

    auto run = chooseTable("expect-message Mesa bloqueada por otra estación!\nanswer ok\n");
    EXPECT_EQ(run.exitStatus, 0) << way.name << run.diagnostics << run.transcript;

    if (way.steps) {
        std::ofstream(stationA.workdir().path() / go) << "1";
        EXPECT_EQ(stationB().waitForEnd(), 0) << way.name;
    } else {
        stationB().end();
    }
    run = chooseTable(way.served);
    EXPECT_EQ(run.exitStatus, 0) << way.name << run.diagnostics << run.transcript;
}

INSTANTIATE_TEST_SUITE_P(Ways, PaymentHeld,
                         ::testing::Combine(::testing::ValuesIn(kWays), ostrel::testing::childProcessOnly()),
                         [](const auto& instance) { return std::string(std::get<WayOut>(instance.param).name); });

}  // namespace
