// A destination held by another station, in this process and in a process
// of its own: the move-table picker refuses it with "Mesa bloqueada por otra
// estación!" and moves nothing; once that station is gone (a child killed,
// or its connections closed) the same move goes through.
#include <gtest/gtest.h>

#include <string>

#include "forms/common/tables/table_hold.h"
#include "platform/text/fit.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "tests/forms/transfers/transfer_records.h"
#include "tests/support/station_fixture.h"
#include "tests/support/two_stations.h"

namespace {

using namespace records::items;
using namespace transferstest;
using platform::text::fit;

// Table 0001's order to be moved onto 0002's; 0002's lock record written.
class PickerStation : public ostrel::testing::StationFixture {
public:
    PickerStation() : StationFixture({.demo = false}) {
        load("AMBIENTES", {area("A", "SALON")});
        load("MESAS", {table("0001"), table("0002")});
        load("PEDIDOS-T", {order("0001", "007", 3000), order("0002", "003", 1000)});
        load("PEDIDOS-R", {line("0001", "12000000", 1, 3000, 1000)});
        item(kRegUsrPar).set(user('0'));
        item(kMesaLectura).set("0001");
        forms::common::TableHold hold(data());
        hold.take("0002");
    }
};

class DestinationOnAnotherStation : public ostrel::testing::TwoStations<PickerStation> {};

TEST_P(DestinationOnAnotherStation, IsRefusedUntilThatStationIsGone) {
    PickerStation& station = stationA;
    ASSERT_EQ(stationB().lock("BLOQUEO", "0002"), "00");
    const std::string move = "type txtMesa 0002\nkey Enter\n"
                             "expect-message Desea destino tiene un pedido, desea continuar con la mudanza?\n"
                             "answer yes\n"
                             "expect-message Desea mudar la mesa?\nanswer yes\n";

    const auto refused = station.run(move + "expect-message Mesa bloqueada por otra estación!\nanswer ok\n"
                                            "expect-form frmMudarMesa\nclick btnSalir\n",
                                     "frmMudarMesa");
    EXPECT_EQ(refused.exitStatus, 0) << refused.transcript << refused.diagnostics;
    EXPECT_TRUE(station.find("PEDIDOS-T", fit("0001", 20)));
    EXPECT_TRUE(station.find("PEDIDOS-R", fit("0001", 20) + "12000000"));

    stationB().end();
    const auto moved = station.run(move, "frmMudarMesa");
    EXPECT_EQ(moved.exitStatus, 0) << moved.transcript << moved.diagnostics;
    EXPECT_FALSE(station.find("PEDIDOS-T", fit("0001", 20)));
    EXPECT_TRUE(station.find("PEDIDOS-R", fit("0002", 20) + "12000000"));
}

INSTANTIATE_TEST_SUITE_P(Stations, DestinationOnAnotherStation, ostrel::testing::bothProcesses(),
                         ostrel::testing::processName);

}  // namespace
