// Two stations on one table: another station holds the table's lock record
// (in this process, and in a process of its own), the order screen and the
// payment form opened from the floor refuse the table with "Mesa bloqueada
// por otra estación!"; once that station is gone the table opens here.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/forms/order/order_fixture.h"
#include "tests/support/two_stations.h"

namespace {

using ordertest::OrderStation;
using ostrel::testing::StationProcess;
namespace items = records::items;

struct Screen {
    const char* name;
    const char* form;
    const char* leave;  // the script line that leaves it once it holds the table
};

class TableOpenOnAnotherStation
    : public ostrel::testing::TwoStations<OrderStation, std::tuple<Screen, StationProcess>> {};

TEST_P(TableOpenOnAnotherStation, IsRefusedUntilThatStationIsGone) {
    const Screen& screen = std::get<Screen>(GetParam());
    OrderStation& station = stationA;
    station.item(items::kOrigenCancelacion).set(items::OrigenCancelacion::fromFloor);
    ASSERT_EQ(stationB().lock("BLOQUEO", "0012"), "00");

    const auto refused = station.run("expect-message Mesa bloqueada por otra estación!\nanswer ok\n", screen.form);
    EXPECT_EQ(refused.exitStatus, 0) << refused.transcript << refused.diagnostics;

    stationB().end();
    const auto opened = station.run(std::string("expect-form ") + screen.form + "\n" + screen.leave + "\n", screen.form);
    EXPECT_EQ(opened.exitStatus, 0) << opened.transcript << opened.diagnostics;
    EXPECT_EQ(opened.transcript.find("message"), std::string::npos) << opened.transcript;
}

INSTANTIATE_TEST_SUITE_P(Screens, TableOpenOnAnotherStation,
                         ::testing::Combine(::testing::Values(Screen{"OrderScreen", "frmPedidos", "click BtnMesas"},
                                                              Screen{"PaymentFromTheFloor", "frmCancelacion",
                                                                     "click btnSalir"}),
                                            ostrel::testing::bothProcesses()),
                         [](const auto& instance) {
                             return std::string(std::get<Screen>(instance.param).name) + "_" +
                                    std::string(ostrel::testing::nameOf(std::get<StationProcess>(instance.param)));
                         });

}  // namespace
