// A station killed (SIGKILL) while it writes an expense, saves a money count
// or deletes a desk's count, at the unit's write and right after its commit:
// the files hold the whole operation or none of it. The station runs each
// from the options menu as a cashier would, over the demo.
// The same operations with one of the run's reads failing, at every read:
// the file is as before or as the whole operation leaves it, the cashier was
// told of a file's problem, and the operation then runs again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/folder_station.h"
#include "tests/support/read_faults.h"
#include "tests/support/station_kill.h"

namespace {

constexpr const char* kOptions = R"(clock 20261214 21304500
type txtClave 1234
click btnAceptar
expect-form frmEscogerMesa
click btnOpciones
expect-form frmOpcionesAdicionales
)";

constexpr const char* kLeave = R"(expect-form frmOpcionesAdicionales
click btnSalir
expect-form frmEscogerMesa
click btnSalir
expect-message Desea Salir del Sistema?
answer yes
)";

constexpr const char* kExpense = R"(click btnGastos
expect-form frmGastos
type txtConcepto HIELO
type txtMonto 25
click btnActualizar
click btnSalir
)";

constexpr const char* kCountSaved = R"(click btnContarDinero
expect-form frmContarDinero
pick cmbCaja CAJA PRINCIPAL
expect-message Desea Borrar el Conteo de Dinero?
answer no
clear txtCantidad(2)
type txtCantidad(2) 5
click btnAceptar
expect-message Conteo actualizado correctamente!
answer ok
expect-message Desea Imprimir el Conteo de Dinero?
answer no
click btnSalir
)";

constexpr const char* kCountDeleted = R"(click btnContarDinero
expect-form frmContarDinero
pick cmbCaja CAJA PRINCIPAL
expect-message Desea Borrar el Conteo de Dinero?
answer yes
click btnSalir
)";

struct Case {
    const char* name;
    const char* steps;
    const char* file;
    const char* setting;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class KilledDeskRecord : public ::testing::TestWithParam<Case> {};

TEST_P(KilledDeskRecord, LeavesTheWholeOperationOrNothing) {
    const Case& c = GetParam();
    const std::string setting = c.setting;
    ostrel::testing::expectWholeOrNothing(std::string(kOptions) + c.steps + kLeave, {c.file}, setting,
                                          setting == "OSTREL_KILL_AFTER_UNIT_COMMIT=1");
}

INSTANTIATE_TEST_SUITE_P(
    EveryPoint, KilledDeskRecord,
    ::testing::Values(Case{"ExpenseAtItsWrite", kExpense, "GASTOS", "OSTREL_KILL_AT_UNIT_WRITE=1"},
                      Case{"ExpenseAfterItsCommit", kExpense, "GASTOS", "OSTREL_KILL_AFTER_UNIT_COMMIT=1"},
                      Case{"CountSavedAtItsWrite", kCountSaved, "CONTEODINERO", "OSTREL_KILL_AT_UNIT_WRITE=1"},
                      Case{"CountSavedAfterItsCommit", kCountSaved, "CONTEODINERO", "OSTREL_KILL_AFTER_UNIT_COMMIT=1"},
                      Case{"CountDeletedAtItsWrite", kCountDeleted, "CONTEODINERO", "OSTREL_KILL_AT_UNIT_WRITE=1"},
                      Case{"CountDeletedAfterItsCommit", kCountDeleted, "CONTEODINERO",
                           "OSTREL_KILL_AFTER_UNIT_COMMIT=1"}),
    [](const auto& tested) { return ostrel::testing::caseName(tested.param.name); });

class FailedReadDeskRecord : public ::testing::TestWithParam<Case> {};

// Run again after the faulted run: an expense or a count saved once more; a
// count deleted again only when it is still there.
TEST_P(FailedReadDeskRecord, WritesTheWholeOperationOrNothingAndSaysSo) {
    const Case& c = GetParam();
    const std::string script = std::string(kOptions) + c.steps + kLeave;
    const bool deletes = c.steps == kCountDeleted;
    ostrel::testing::failAtEveryRead({
        [](const platform::data::DataContext& data) { ostrel::testing::buildDemoIn(data); },
        [&](const platform::data::DataContext& data) {
            return ostrel::testing::toldOfProblem(ostrel::testing::runOver(data, script));
        },
        {c.file},
        [&](const platform::data::DataContext& data, bool whole) {
            if (deletes && whole) return;
            const auto next = ostrel::testing::runOver(data, script);
            EXPECT_EQ(next.exitStatus, 0) << next.transcript << next.diagnostics;
        },
    });
}

INSTANTIATE_TEST_SUITE_P(EveryRead, FailedReadDeskRecord,
                         ::testing::Values(Case{"Expense", kExpense, "GASTOS", ""},
                                           Case{"CountSaved", kCountSaved, "CONTEODINERO", ""},
                                           Case{"CountDeleted", kCountDeleted, "CONTEODINERO", ""}),
                         [](const auto& tested) { return ostrel::testing::caseName(tested.param.name); });

}  // namespace
