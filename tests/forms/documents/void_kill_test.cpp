// A station killed (SIGKILL) at each write of a void, and right after its
// commit: the files hold the whole void (the header "A", its movements "A",
// the items' and products' stock back) or none of it. The station runs the
// void from the options menu as a supervisor would, over the demo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/station_kill.h"

namespace {

constexpr const char* kVoidScript = R"(clock 20261214 21304500
type txtClave 1234
click btnAceptar
expect-form frmEscogerMesa
click btnOpciones
expect-form frmOpcionesAdicionales
click btnAnularDocumento
expect-form frmConsultaDocumentos
choose ListViewDocumentos 1
click btnAnular
expect-form frmAutorizacion
type txtClave 1234
click btnAceptar
expect-message Desea anular documento?
answer yes
expect-message Documento anulado!
answer ok
key Esc
expect-form frmOpcionesAdicionales
click btnSalir
expect-form frmEscogerMesa
click btnSalir
expect-message Desea Salir del Sistema?
answer yes
)";

const std::vector<std::string> kVoidFiles = {"FACTURAS-T", "OPERACIONES", "INVENTARIOS", "PRODUCTOS"};

class KilledVoid : public ::testing::TestWithParam<std::string> {};

TEST_P(KilledVoid, LeavesTheWholeVoidOrNothing) {
    ostrel::testing::expectWholeOrNothing(kVoidScript, kVoidFiles, GetParam(),
                                          GetParam() == "OSTREL_KILL_AFTER_UNIT_COMMIT=1");
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, KilledVoid,
                         ::testing::Values("OSTREL_KILL_AT_UNIT_WRITE=1", "OSTREL_KILL_AT_UNIT_WRITE=2",
                                           "OSTREL_KILL_AT_UNIT_WRITE=4", "OSTREL_KILL_AT_UNIT_WRITE=6",
                                           "OSTREL_KILL_AFTER_UNIT_COMMIT=1"),
                         [](const auto& tested) { return ostrel::testing::killSettingName(tested.param); });

}  // namespace
