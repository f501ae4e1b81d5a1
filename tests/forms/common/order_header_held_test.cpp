// Another station holds the order's header (PEDIDOS-T of the table) while
// the cashier runs an operation that rewrites it: the data layer raises the
// held record as the one failure value where it finds it, told once in one
// box that names the file, the record and the cause, and nothing of the
// operation is written.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "tests/support/held_elsewhere.h"
#include "tests/support/kill_points.h"
#include "tests/support/station_fixture.h"
#include "tests/support/two_stations.h"

namespace {

using ostrel::testing::StationProcess;

constexpr const char* kLogin =
    "clock 20261214 13000000\n"
    "type txtClave 1234\n"
    "click btnAceptar\n"
    "expect-form frmEscogerMesa\n"
    "type txtMesa 0002\nkey Enter\nexpect-form frmPedidos\n";

constexpr const char* kHeld = "Problemas al grabar PEDIDOS-T: registro 0002 bloqueado por otra estación (99)!";

struct HeldCase {
    const char* name;
    const char* steps;      // on the order screen of table 0002, the operation that rewrites its header
    const char* formAfter;  // where the cashier is once the box is answered
    const char* leaving;    // from there back to the floor plan
};

const HeldCase kCases[] = {
    {"LineEntry", "type txtProducto HAMB01\nkey Enter\n", "frmPedidos", "key F2\nexpect-form frmEscogerMesa\n"},
    {"Issue", "click btnFacturar\n", "frmPedidos", "key F2\nexpect-form frmEscogerMesa\n"},
};

void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.name; }

using Param = std::tuple<StationProcess, HeldCase>;

class OrderHeaderHeldElsewhere : public ostrel::testing::TwoStations<ostrel::testing::StationFixture, Param> {};

ostrel::testing::Files filesAHeldHeaderKeeps(const platform::data::DataContext& data) {
    return ostrel::testing::filesOf(data, {records::PedidosT::file, records::PedidosR::file, records::FacturasT::file,
                                           records::FacturasR::file});
}

// The files as the box left them are taken once the cashier answered it.
TEST_P(OrderHeaderHeldElsewhere, TheOperationStopsOnceInTheOneShapeWithNothingWritten) {
    const HeldCase& c = std::get<HeldCase>(GetParam());
    const auto before = filesAHeldHeaderKeeps(stationA.data());
    ASSERT_EQ(stationB().lock(records::PedidosT::file, "0002"), "00");
    const auto held = ostrel::testing::runWhileHeld(
        stationA, {std::string(kLogin) + c.steps, kHeld, c.formAfter, c.leaving},
        [&] { return filesAHeldHeaderKeeps(stationA.data()); }, [&] { stationB().release(); });
    ASSERT_EQ(held.run.exitStatus, 0) << held.run.transcript << held.run.diagnostics;
    EXPECT_EQ(held.failures, std::vector<std::string>{kHeld}) << held.run.transcript;
    EXPECT_EQ(held.told, before);
}

INSTANTIATE_TEST_SUITE_P(Operations, OrderHeaderHeldElsewhere,
                         ::testing::Combine(ostrel::testing::bothProcesses(), ::testing::ValuesIn(kCases)),
                         ostrel::testing::processCaseName<HeldCase>);

}  // namespace
