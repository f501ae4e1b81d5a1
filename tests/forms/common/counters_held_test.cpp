// Another station holds the counters record past its wait while the cashier
// runs an operation that draws a number: the operation stops at the draw,
// told once in the data layer's words, with nothing written without its
// number (no order header numbered 00000000, no counter moved) and no
// second wait or box after it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "records/consecutivos.h"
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
    "expect-form frmEscogerMesa\n";

constexpr const char* kHeld = "Problemas al leer CONSECUTIVOS: registro 01 bloqueado por otra estación (99)!";

struct HeldCase {
    const char* name;
    const char* steps;       // from the floor plan to the operation that draws
    const char* formAfter;   // where the cashier is once the box is answered
    const char* leaving;     // from there back to the floor plan
    const char* notice = "";  // what the box tells before the failure (a step committed first)
    bool entersLines = false;  // the steps commit a line of their own first: only the counters are compared
};

const HeldCase kCases[] = {
    {"OpeningAFreeTable",
     "type txtMesa 0001\nkey Enter\nexpect-form frmEscogerMesonero\ntype txtMesonero 5\nkey Enter\n",
     "frmEscogerMesa", ""},
    {"KitchenSend", "type txtMesa 0002\nkey Enter\nexpect-form frmPedidos\ntype txtProducto HAMB01\nkey Enter\nkey F8\n",
     "frmPedidos", "key F2\nexpect-form frmEscogerMesa\n", "", true},
    {"Issue", "type txtMesa 0002\nkey Enter\nexpect-form frmPedidos\nclick btnFacturar\n", "frmPedidos",
     "key F2\nexpect-form frmEscogerMesa\n"},
    {"WholeOrderVoid",
     "type txtMesa 0002\nkey Enter\nexpect-form frmPedidos\nclick btnOpciones\nexpect-form frmOpcionesAdicionales\n"
     "click btnAnularPedido\nexpect-message Desea eliminar pedido?\nanswer yes\n",
     "frmPedidos", "key F2\nexpect-form frmEscogerMesa\n"},
    {"LineMoveToAFreeTable",
     "type txtMesa 0002\nkey Enter\nexpect-form frmPedidos\nkey Ctrl+F5\nexpect-form frmMudarProductoMesa\n"
     "type txtMesa 0001\nkey Enter\n",
     "frmMudarProductoMesa", "click btnSalir\nexpect-form frmEscogerMesa\n"},
    {"SplitIntoSeats",
     "type txtMesa 0002\nkey Enter\nexpect-form frmPedidos\nkey Ctrl+F4\nexpect-form frmSillas\nclick btnSilla(2)\n"
     , "frmPedidos", "key F2\nexpect-form frmEscogerMesa\n", "Sillas de la mesa 0002 grabadas; no se pudo seguir: "},
};

void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.name; }

using Param = std::tuple<StationProcess, HeldCase>;

class CountersHeldElsewhere : public ostrel::testing::TwoStations<ostrel::testing::StationFixture, Param> {};

// What an operation that draws may write: the order and its lines, the
// documents and the counters themselves.
ostrel::testing::Files orderFiles(const platform::data::DataContext& data, bool countersOnly) {
    if (countersOnly) return ostrel::testing::filesOf(data, {records::Consecutivos::file});
    return ostrel::testing::filesOf(data, {records::PedidosT::file, records::PedidosR::file, records::FacturasT::file,
                                           records::FacturasR::file, records::Consecutivos::file});
}

// The files as the box left them are taken once the cashier answered it.
TEST_P(CountersHeldElsewhere, TheOperationStopsAtTheDrawOnceWithNothingWrittenWithoutItsNumber) {
    const HeldCase& c = std::get<HeldCase>(GetParam());
    const auto before = orderFiles(stationA.data(), c.entersLines);
    ASSERT_EQ(stationB().lock(records::Consecutivos::file, "01"), "00");
    const std::string box = std::string(c.notice) + kHeld;
    const auto held = ostrel::testing::runWhileHeld(
        stationA, {std::string(kLogin) + c.steps, box, c.formAfter, c.leaving},
        [&] { return orderFiles(stationA.data(), c.entersLines); }, [&] { stationB().release(); });
    ASSERT_EQ(held.run.exitStatus, 0) << held.run.transcript << held.run.diagnostics;
    // One box tells it; the rest are the questions the script answers.
    EXPECT_EQ(held.failures, std::vector<std::string>{box}) << held.run.transcript;
    EXPECT_EQ(held.told, before);
}

INSTANTIATE_TEST_SUITE_P(Operations, CountersHeldElsewhere,
                         ::testing::Combine(ostrel::testing::bothProcesses(), ::testing::ValuesIn(kCases)),
                         ostrel::testing::processCaseName<HeldCase>);

}  // namespace
