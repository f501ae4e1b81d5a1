// frmAutorizacion driven headless as the start form, over a user file of its
// own: what the dialog leaves in the handshake items for each outcome, the
// keypad editing, and that the code never reaches the transcript.
#include <gtest/gtest.h>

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

TEST_F(FrmAutorizacionTest, ASupervisorOnTheKeypadGrants) {
    ask("CONTAR DINERO");
    const auto run = dialog("expect-form frmAutorizacion\n"
                            "click btnAcceso(4)\nclick btnAcceso(7)\nclick btnAcceso(1)\nclick btnAcceso(1)\n"
                            "expect-text txtClave 4711\n"
                            "click btnAceptar\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_EQ(run.transcript, "open FRMAUTORIZACION\nclose FRMAUTORIZACION\n");
    EXPECT_EQ(item(kAutorizacion), "SI");
    EXPECT_EQ(item(kUsuarioQueAutoriza), fit("MARIA SUPERVISORA", 30));
    EXPECT_EQ(item(kExisteUsuario), "1");
}

TEST_F(FrmAutorizacionTest, EnterInTheCodeBoxAnswersOnce) {
    ask("CONTAR DINERO");
    const auto run = dialog("type txtClave 2222\nkey Enter\nexpect-message Usuario no autorizado!\nkey Enter\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_EQ(run.transcript, "open FRMAUTORIZACION\n"
                              "message style=48 title=\"QV\" text=\"Usuario no autorizado!\" answer=1\n"
                              "close FRMAUTORIZACION\n");
    EXPECT_EQ(item(kAutorizacion), "NO");
    EXPECT_EQ(item(kUsuarioQueAutoriza), fit("", 30));
    EXPECT_EQ(item(kExisteUsuario), "1");
}

TEST_F(FrmAutorizacionTest, CodesThatIdentifyNobodyAreAnsweredTheSame) {
    // An unknown code, and a blank one although a record with a blank key exists.
    for (const char* typing : {"type txtClave 9999\n", ""}) {
        SCOPED_TRACE(typing);
        ask("CONTAR DINERO");
        const auto run = dialog(std::string(typing) +
                                "click btnAceptar\nexpect-message Usuario no existe!\nanswer ok\n");
        ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
        EXPECT_EQ(item(kAutorizacion), "NO");
        EXPECT_EQ(item(kUsuarioQueAutoriza), fit("", 30));
        EXPECT_EQ(item(kExisteUsuario), "0");
    }
}

TEST_F(FrmAutorizacionTest, LeavingWithoutAnAnswerChangesNoItem) {
    for (const char* leave : {"click btnSalir\n", "key Esc\n", "close-window\n"}) {
        SCOPED_TRACE(leave);
        ask("CONTAR DINERO");
        const auto run = dialog(std::string("type txtClave 4711\n") + leave);
        ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
        EXPECT_EQ(item(kAutorizacion), "NO");
        EXPECT_EQ(item(kUsuarioQueAutoriza), fit("USUARIO DE LA SESION", 30));
        EXPECT_EQ(item(kExisteUsuario), " ");
    }
}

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

TEST_F(FrmAutorizacionTest, TheCodeNeverReachesTheTranscriptOrTheDiagnostics) {
    // A known code refused for the operation, an unknown one, and a failing
    // line that prints what the box shows.
    const char* scripts[] = {
        "type txtClave 4711\nclick btnAceptar\nanswer ok\n",
        "type txtClave 8642\nclick btnAceptar\nanswer ok\n",
        "type txtClave 8642\nexpect-text txtClave 4711\n",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        ask("GASTOS");
        const auto run = dialog(script);
        for (const char* code : {"4711", "8642"}) {
            EXPECT_EQ(run.transcript.find(code), std::string::npos) << run.transcript;
            EXPECT_EQ(run.diagnostics.find(code), std::string::npos) << run.diagnostics;
        }
    }
}

}  // namespace
