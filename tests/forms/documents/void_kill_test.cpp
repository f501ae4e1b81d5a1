// A station killed (SIGKILL) at each write of a void, and right after its
// commit: the files hold the whole void (the header "A", its movements "A",
// the items' and products' stock back) or none of it. The station runs the
// void from the options menu as a supervisor would, over the demo.
// The same void, from the open desk's browser and from the history's, with
// one of the run's reads failing, at every read: the files hold the whole
// void or none of it, the supervisor was told of a file's problem, and the
// next void of that row goes through, or is refused once the first took.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/folder_station.h"
#include "tests/support/read_faults.h"
#include "tests/support/station_kill.h"

namespace {

// A supervisor logs in and voids the first row of the browser that the
// options menu's `button` opens; `alreadyVoided`: the void is refused as
// that document's second.
std::string voidScript(const char* button, const char* browser, bool alreadyVoided) {
    const std::string voided = alreadyVoided ? "expect-message Documento ya está anulado!\n"
                                               "answer ok\n"
                                             : "expect-form frmAutorizacion\n"
                                               "type txtClave 1234\n"
                                               "click btnAceptar\n"
                                               "expect-message Desea anular documento?\n"
                                               "answer yes\n"
                                               "expect-message Documento anulado!\n"
                                               "answer ok\n";
    return std::string("clock 20261214 21304500\n"
                       "type txtClave 1234\n"
                       "click btnAceptar\n"
                       "expect-form frmEscogerMesa\n"
                       "click btnOpciones\n"
                       "expect-form frmOpcionesAdicionales\n"
                       "click ") +
           button + "\nexpect-form " + browser +
           "\n"
           "choose ListViewDocumentos 1\n"
           "click btnAnular\n" +
           voided +
           "key Esc\n"
           "expect-form frmOpcionesAdicionales\n"
           "click btnSalir\n"
           "expect-form frmEscogerMesa\n"
           "click btnSalir\n"
           "expect-message Desea Salir del Sistema?\n"
           "answer yes\n";
}

const std::string kVoidScript = voidScript("btnAnularDocumento", "frmConsultaDocumentos", false);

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

// The open desk's browser and the history's, each voiding its first row.
struct VoidCase {
    const char* name;
    const char* button;
    const char* browser;
    std::vector<std::string_view> files;
};

void PrintTo(const VoidCase& c, std::ostream* out) { *out << c.name; }

class FailedReadVoid : public ::testing::TestWithParam<VoidCase> {};

// The next void of the same row goes through, or is refused once the
// faulted one took.
TEST_P(FailedReadVoid, VoidsWholeOrNothingAndSaysSo) {
    const VoidCase& c = GetParam();
    ostrel::testing::failAtEveryRead({
        [](const platform::data::DataContext& data) { ostrel::testing::buildDemoIn(data); },
        [&](const platform::data::DataContext& data) {
            return ostrel::testing::toldOfProblem(
                ostrel::testing::runOver(data, voidScript(c.button, c.browser, false)));
        },
        c.files,
        [&](const platform::data::DataContext& data, bool whole) {
            const auto next = ostrel::testing::runOver(data, voidScript(c.button, c.browser, whole));
            EXPECT_EQ(next.exitStatus, 0) << next.transcript << next.diagnostics;
        },
    });
}

INSTANTIATE_TEST_SUITE_P(
    EveryRead, FailedReadVoid,
    ::testing::Values(VoidCase{"OpenDesk", "btnAnularDocumento", "frmConsultaDocumentos",
                               {"FACTURAS-T", "OPERACIONES", "INVENTARIOS", "PRODUCTOS"}},
                      VoidCase{"History", "btnAnularDocumentoHistorico", "frmConsultaDocumentosH",
                               {"HISTORICO-T", "OPERACIONES", "INVENTARIOS", "PRODUCTOS"}}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
