// frmAutorizacion driven headless as the start form, over a user file of its
// own: what the dialog leaves in the handshake items for each outcome, the
// keypad editing, and that the code never reaches the transcript.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/text/fit.h"
#include "records/items/authorization.h"
#include "tests/forms/authorization/user_records.h"
#include "tests/support/station_fixture.h"

namespace {

using platform::text::fit;

using authtest::user;
using ostrel::testing::StationFixture;
using records::Usuarios;
using namespace records::items;

class FrmAutorizacionTest : public ::testing::Test {
protected:
    FrmAutorizacionTest() : station({.demo = false}) {
        station.load(
            "USUARIOS",
            {
                user({.code = "4711", .name = "MARIA SUPERVISORA", .digits = {{Usuarios::rightCountMoney, '1'}}}),
                user({.code = "2222", .name = "PEDRO CAJERO"}),
                user({.code = "", .name = "CLAVE EN BLANCO", .digits = {{Usuarios::rightCountMoney, '1'}}}),
            });
    }

    // The asking form's side of the handshake, as it stands before the dialog opens.
    void ask(std::string_view operation) {
        station.item(kAutorizacion).set(kNo);
        station.item(kTipoAutorizacion).set(operation);
        station.item(kUsuarioQueAutoriza).set("USUARIO DE LA SESION");
        station.item(kExisteUsuario).set(" ");
    }
    ostrel::testing::StationRun dialog(std::string_view script) { return station.run(script, "frmAutorizacion"); }
    std::string item(const platform::items::ItemDecl& decl) { return station.item(decl).text(); }

    StationFixture station;
};

// One answer of the dialog: the script, the transcript when it matters, and
// the three handshake items afterwards.
struct Outcome {
    const char* name;
    const char* script;
    const char* transcript;  // empty: not compared
    const char* autorizacion;
    const char* usuarioQueAutoriza;
    const char* existeUsuario;
};

void PrintTo(const Outcome& o, std::ostream* os) { *os << o.name; }

class FrmAutorizacionOutcome : public FrmAutorizacionTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(FrmAutorizacionOutcome, LeavesTheHandshakeItems) {
    const Outcome& o = GetParam();
    ask("CONTAR DINERO");
    const auto run = dialog(o.script);
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    if (*o.transcript) {
        EXPECT_EQ(run.transcript, o.transcript);
    }
    EXPECT_EQ(item(kAutorizacion), o.autorizacion);
    EXPECT_EQ(item(kUsuarioQueAutoriza), fit(o.usuarioQueAutoriza, 30));
    EXPECT_EQ(item(kExisteUsuario), o.existeUsuario);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FrmAutorizacionOutcome,
    ::testing::Values(Outcome{"ASupervisorOnTheKeypadGrants",
                              "expect-form frmAutorizacion\n"
                              "click btnAcceso(4)\nclick btnAcceso(7)\nclick btnAcceso(1)\nclick btnAcceso(1)\n"
                              "expect-text txtClave 4711\n"
                              "click btnAceptar\n",
                              "open FRMAUTORIZACION\nclose FRMAUTORIZACION\n", "SI", "MARIA SUPERVISORA", "1"},
                      Outcome{"EnterInTheCodeBoxAnswersOnce",
                              "type txtClave 2222\nkey Enter\nexpect-message Usuario no autorizado!\nkey Enter\n",
                              "open FRMAUTORIZACION\n"
                              "message style=48 title=\"QV\" text=\"Usuario no autorizado!\" answer=1\n"
                              "close FRMAUTORIZACION\n",
                              "NO", "", "1"},
                      // An unknown code, and a blank one although a record with a blank key exists.
                      Outcome{"AnUnknownCodeIdentifiesNobody",
                              "type txtClave 9999\nclick btnAceptar\nexpect-message Usuario no existe!\nanswer ok\n",
                              "", "NO", "", "0"},
                      Outcome{"ABlankCodeIdentifiesNobody",
                              "click btnAceptar\nexpect-message Usuario no existe!\nanswer ok\n", "", "NO", "", "0"},
                      // Leaving without an answer changes no item.
                      Outcome{"LeavingByExit", "type txtClave 4711\nclick btnSalir\n", "", "NO", "USUARIO DE LA SESION",
                              " "},
                      Outcome{"LeavingByEsc", "type txtClave 4711\nkey Esc\n", "", "NO", "USUARIO DE LA SESION", " "},
                      Outcome{"LeavingByClosingTheWindow", "type txtClave 4711\nclose-window\n", "", "NO",
                              "USUARIO DE LA SESION", " "}),
    [](const ::testing::TestParamInfo<Outcome>& named) { return std::string(named.param.name); });

TEST_F(FrmAutorizacionTest, KeypadEditsTheCodeAtItsEnd) {
    ask("CONTAR DINERO");
    std::string script;
    for (int i = 0; i < 13; ++i) script += "click btnAcceso(" + std::to_string(i % 10 + 1) + ")\n";
    script += "expect-text txtClave 123456789012\n"
              "click btnBorrar\nexpect-text txtClave 12345678901\n"
              "click btnBorrarTodo\nexpect-text txtClave \"\"\n"
              "click btnBorrar\nexpect-text txtClave \"\"\n"
              // A code typed with an inner blank loses its last character, not the one at its count.
              "type txtClave \"4 71\"\nclick btnBorrar\nexpect-text txtClave \"4 7\"\n"
              "click btnBorrarTodo\nclick btnAcceso(4)\nclick btnAcceso(7)\nclick btnAcceso(1)\nclick btnAcceso(1)\n"
              "click btnAceptar\n";
    const auto run = dialog(script);
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_EQ(item(kAutorizacion), "SI");
}

// A script that types a code, and what it shows of the code: nothing.
struct CodeScript {
    const char* name;
    const char* script;
};

void PrintTo(const CodeScript& c, std::ostream* os) { *os << c.name; }

class FrmAutorizacionCode : public FrmAutorizacionTest, public ::testing::WithParamInterface<CodeScript> {};

TEST_P(FrmAutorizacionCode, NeverReachesTheTranscriptOrTheDiagnostics) {
    ask("GASTOS");
    const auto run = dialog(GetParam().script);
    for (const char* code : {"4711", "8642"}) {
        EXPECT_EQ(run.transcript.find(code), std::string::npos) << run.transcript;
        EXPECT_EQ(run.diagnostics.find(code), std::string::npos) << run.diagnostics;
    }
}

// A known code refused for the operation, an unknown one, and a failing line
// that prints what the box shows.
INSTANTIATE_TEST_SUITE_P(
    Scripts, FrmAutorizacionCode,
    ::testing::Values(CodeScript{"KnownButRefused", "type txtClave 4711\nclick btnAceptar\nanswer ok\n"},
                      CodeScript{"Unknown", "type txtClave 8642\nclick btnAceptar\nanswer ok\n"},
                      CodeScript{"FailingExpectation", "type txtClave 8642\nexpect-text txtClave 4711\n"}),
    [](const ::testing::TestParamInfo<CodeScript>& named) { return std::string(named.param.name); });

}  // namespace
