// A station killed (SIGKILL) at each write of a void, and right after its
// commit: the files hold the whole void (the header "A", its movements "A",
// the items' and products' stock back) or none of it. The station runs the
// void from the options menu as a supervisor would, over the demo.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/station_fixture.h"
#include "tests/support/temp_workdir.h"

namespace {

using ostrel::testing::ChildProcess;
using ostrel::testing::StationFixture;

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

// Every record of the files a void writes, as the data tool dumps them.
std::string voidFiles(StationFixture& station) {
    std::string all;
    for (const char* file : {"FACTURAS-T", "OPERACIONES", "INVENTARIOS", "PRODUCTOS"}) {
        ChildProcess dump({(ostrel::testing::binaryDir() / "ostrel-data").string(), "--workdir",
                           station.workdir().path().string(), "dump", file},
                          {.quiet = true});
        all += std::string(file) + ":\n" + dump.readAll();
        dump.wait();
    }
    return all;
}

int runVoid(StationFixture& station, const std::string& environment) {
    const auto script = station.workdir().path() / "anular.script";
    std::ofstream(script) << kVoidScript;
    ChildProcess child({(ostrel::testing::binaryDir() / "ostrel").string(), "--workdir",
                        station.workdir().path().string(), "--station", "CAJA1", "--script", script.string()},
                       {.quiet = true, .environment = {environment, "QT_QPA_PLATFORM=offscreen"}});
    child.readAll();
    return child.wait();
}

class KilledVoid : public ::testing::TestWithParam<std::string> {};

TEST_P(KilledVoid, LeavesTheWholeVoidOrNothing) {
    StationFixture before;
    const std::string untouched = voidFiles(before);
    StationFixture whole;
    ASSERT_EQ(runVoid(whole, "OSTREL_TEST_NOTHING=1"), 0);
    const std::string voided = voidFiles(whole);
    ASSERT_NE(voided, untouched);

    StationFixture killed;
    EXPECT_EQ(runVoid(killed, GetParam()), -1) << "the station was not killed";
    const std::string after = voidFiles(killed);
    EXPECT_TRUE(after == untouched || after == voided) << after;
    EXPECT_EQ(after == voided, GetParam() == "OSTREL_KILL_AFTER_UNIT_COMMIT=1");
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, KilledVoid,
                         ::testing::Values("OSTREL_KILL_AT_UNIT_WRITE=1", "OSTREL_KILL_AT_UNIT_WRITE=2",
                                           "OSTREL_KILL_AT_UNIT_WRITE=4", "OSTREL_KILL_AT_UNIT_WRITE=6",
                                           "OSTREL_KILL_AFTER_UNIT_COMMIT=1"),
                         [](const auto& tested) {
                             std::string name = tested.param.substr(tested.param.find("KILL_") + 5);
                             for (char& c : name)
                                 if (c == '=') c = '_';
                             return name;
                         });

}  // namespace
