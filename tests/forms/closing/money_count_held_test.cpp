// Another station holds the desk's stored money count while the cashier
// saves it: the save stops at the hold, told once in the data layer's words
// (the file and the cause), with nothing written after it, and the same
// save goes through once the other station lets the record go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/conteodinero.h"
#include "records/record.h"
#include "tests/support/held_elsewhere.h"
#include "tests/support/kill_points.h"
#include "tests/support/station_fixture.h"
#include "tests/support/two_stations.h"

namespace {

using records::ConteoDinero;

constexpr const char* kHeld = "Problemas al grabar CONTEODINERO: registro 01 bloqueado por otra estación (99)!";

// From the login to the save of desk 01's stored count, food vouchers of 5 added.
constexpr const char* kToTheSave =
    "clock 20261214 21304500\ntype txtClave 1234\nclick btnAceptar\nexpect-form frmEscogerMesa\n"
    "click btnOpciones\nexpect-form frmOpcionesAdicionales\nclick btnContarDinero\nexpect-form frmContarDinero\n"
    "pick cmbCaja CAJA PRINCIPAL\nexpect-message Desea Borrar el Conteo de Dinero?\nanswer no\n"
    "type txtAdicional(4) 5\nclick btnAceptar\n";

// The same save again once the record is let go, then back to the floor plan.
constexpr const char* kRetryAndLeave =
    "click btnAceptar\nexpect-message Conteo actualizado correctamente!\nanswer ok\n"
    "expect-message Desea Imprimir el Conteo de Dinero?\nanswer no\n"
    "click btnSalir\nexpect-form frmOpcionesAdicionales\nclick btnSalir\nexpect-form frmEscogerMesa\n";

class MoneyCountHeldElsewhere : public ostrel::testing::TwoStations<ostrel::testing::StationFixture> {};

TEST_P(MoneyCountHeldElsewhere, TheSaveStopsAtTheHoldOnceWithNothingWrittenAndARetryGoesThrough) {
    const auto counts = [&] { return ostrel::testing::filesOf(stationA.data(), {ConteoDinero::file}); };
    const auto before = counts();
    ASSERT_EQ(stationB().lock(ConteoDinero::file, "01"), "00");
    const auto held = ostrel::testing::runWhileHeld(stationA, {kToTheSave, kHeld, "frmContarDinero", kRetryAndLeave},
                                                    counts, [&] { stationB().release(); });
    ASSERT_EQ(held.run.exitStatus, 0) << held.run.transcript << held.run.diagnostics;
    EXPECT_EQ(held.failures, std::vector<std::string>{kHeld}) << held.run.transcript;
    EXPECT_EQ(held.told, before);
    // The retry stored the food vouchers typed before the hold was told.
    const auto stored = stationA.find(ConteoDinero::file, "01");
    ASSERT_TRUE(stored);
    EXPECT_EQ(records::Record<ConteoDinero>(*stored).number(ConteoDinero::foodVouchers),
              (platform::values::Decimal{500, 2}));
}

INSTANTIATE_TEST_SUITE_P(Stations, MoneyCountHeldElsewhere, ostrel::testing::bothProcesses(),
                         ostrel::testing::processName);

}  // namespace
